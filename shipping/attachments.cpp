/*
 * Stores labels and error texts as files, each with a row in MULTIMEDIA that refers to the
 * document. The public functions differ only in how they write the content; file() gives them a
 * common course, in which the row is inserted, the folder made, the file written and then the
 * transaction committed. registerLabels() registers the packages first and then files each image
 * in a transaction of its own.
 */
#include "shipping/attachments.h"

#include "host/core_link.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "shipping/registration.h"

#include <QFileInfo>

namespace kzo::shipping {
namespace {

// Adds the row and makes the folders; gives the path for the file.
QString addAttachment(const Shipment& shipment, const Attachment& attachment)
{
    // Drawn before the insert, because the file's name may need the key as well as the row.
    const int key = coreLink().GetNewIdStr("GEN_MULTIM_ID");
    const QDateTime now = shipment.desktop.now();
    const QString ending =
        attachment.nameEnding.isEmpty() ? u'_' + QString::number(key) : attachment.nameEnding;
    // The quoted d is a literal letter: on 5 March 2024 at 14:07:09, key 123 and ".pdf" give
    // "2024\03\d05140709_123.pdf". The row keeps this form; only the path for the disk goes
    // through diskPath().
    const QString relativePath =
        now.toString(R"(yyyy\MM\'d'ddHHmmss)") + ending + attachment.extension;
    coreLink().ExecSql("insert into MULTIMEDIA (WMMID, STYPE, SGROUP, WREFID, SDESCRIPTION, SPATH,"
                       " SORGFILENAME, DFILEDATE, DSYSDATE)"
                       " values (?, 'DOC', ?, ?, ?, ?, ?, current_timestamp, current_timestamp)",
                       {key, attachment.group, shipment.document.id,
                        "SU PDF " + formatDate(now.date()) + u' ' + formatTime(now.time()),
                        "file:" + relativePath, attachment.originalName});
    const QString path = coreLink().GetLocalSaveDir() + "files/" + diskPath(relativePath);
    makeFolder(QFileInfo(path).path());
    return path;
}

void DecodeBase64ToFile(const QString& base64, const QString& path)
{
    // Line breaks and blanks are taken out first, because the strict option fails on any character
    // outside the Base64 alphabet.
    const auto decoded = QByteArray::fromBase64Encoding(base64.simplified().remove(u' ').toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // An empty text decodes without an error, so the empty result needs its own test.
    if (!decoded || decoded.decoded.isEmpty())
        throw Error("De zending is aangemeld, maar het label van de vervoerder is onleesbaar.");
    writeFile(path, decoded.decoded);
}

// No row may be left pointing at a file that was never written.
void file(const Shipment& shipment, const Attachment& attachment,
          const std::function<void(const QString& path)>& write)
{
    // If write throws, commit() is never reached.
    Transaction transaction(hostConnection());
    write(addAttachment(shipment, attachment));
    transaction.commit();
}

} // namespace

void fileBytes(const Shipment& shipment, const Attachment& attachment, const QByteArray& bytes)
{
    file(shipment, attachment, [&](const QString& path) { writeFile(path, bytes); });
}

void fileBase64(const Shipment& shipment, const Attachment& attachment, const QString& base64)
{
    file(shipment, attachment, [&](const QString& path) { DecodeBase64ToFile(base64, path); });
}

void fileErrorText(const Shipment& shipment, const QString& group, const QString& text,
                   const QString& originalName)
{
    file(shipment, {group, ".txt", originalName},
         [&](const QString& path) { writeLines(path, splitLines(text)); });
}

void registerLabels(const Shipment& shipment, const QList<Label>& labels, const QString& extension)
{
    for (const Label& label : labels) {
        registerPackage(shipment.document.number, shipment.desktop.now(),
                        {.shipmentCode = label.barcode.trimmed(),
                         .postalBarcode = shipment.parcel.text("SPOSTALCODE").trimmed()});
    }
    // The first image that cannot be decoded ends the loop with an error: earlier images stay
    // filed, later ones are not tried.
    for (const Label& label : labels)
        fileBase64(shipment, {"SENDIMG", extension, label.barcode}, label.imageBase64);
}

} // namespace kzo::shipping
