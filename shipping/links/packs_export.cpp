/*
 * Exports the unsent Packs parcels to one tab-separated file and marks them sent in the same
 * transaction. A parcel that does not fit or is refused is left out, stays unsent and is named in
 * the report. The file is written before the commit and removed if the commit fails, so that file
 * and marks agree.
 */
#include "shipping/links/packs_export.h"

#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/lines.h"
#include "shipping/carriers.h"
#include "shipping/countries.h"
#include "shipping/links/delimited_file.h"
#include "shipping/recipient.h"

#include <QFile>
#include <QScopeGuard>

namespace kzo::shipping {
namespace {

// The quantity is fixed at "1", because exportPacks repeats the record for each shipment of the
// parcel. The surcharge is taken from the second to the sixth character of the product code.
FileRecord packsRecord(const Row& parcel, bool withEmail)
{
    using Documents = TDataBaseDocumentRoutines;
    const auto text = [&](const char* column) { return parcel[column].toText(); };
    const int document = parcel["WDOCID"].toInt();
    const QString telephone =
        TDatabaseDebtorCreditorRoutines::GetTelnr(Documents::GetDocAccountId(document));
    return {{"ont_naam", text("SNAMEADRESS1")},
            {"ont_straat", text("SSTREETNAME")},
            {"ont_huisnr", text("SHOUSNR") + text("SHOUSNREXTRA")},
            {"ont_postcode", text("SPOSTALCODE")},
            {"ont_plaats", text("SCITY")},
            {"ont_land", findCountry(text("SCOUNTRY")).iso3},
            {"aantal", "1"},
            {"zegel", "A"},
            {"email", withEmail ? Documents::GetDocOrDefEmail(document) : ""},
            {"referentie", Documents::GetDocExtReference(document)},
            {"ont_tav", text("SNAMEADRESS2") + u' ' + telephone},
            {"toeslag", text("SPRODUCTCCODE").mid(1, 5).trimmed()}};
}

} // namespace

void exportPacks(const QString& folder, bool withEmail, Desktop& desktop)
{
    // One moment serves both the sent date of all parcels and the file name.
    const QDateTime now = desktop.now();
    Connection& connection = hostConnection();
    Transaction transaction(connection);
    QList<FileRecord> packages;
    // Nobody has said that a text cut to fit may go as it is: those parcels wait.
    QStringList leftOut;
    for (const Row& parcel : connection.query(
             "select PARCEL.* from PARCEL join DOCHEAD on DOCHEAD.WDOCID = PARCEL.WDOCID"
             " where BSENDPARCEL = ? and PARCEL.DDATE is null order by DOCHEAD.SDOCNO",
             {Carrier::Packs})) {
        const Document document = loadDocument(parcel["WDOCID"].toInt());
        if (const QString misfits = misfitReport(parcel, document); !misfits.isEmpty()) {
            leftOut.append("Niet geexporteerd: " + document.number + crlf + misfits);
            continue;
        }
        FileRecord record;
        // A refusal skips the update below, so the parcel keeps its empty date and comes up again
        // in the next export. Errors of other kinds end the whole export.
        try {
            record = packsRecord(parcel, withEmail);
        } catch (const Error& refused) {
            leftOut.append("Niet geexporteerd: " + document.number + crlf + refused.message());
            continue;
        }
        // A count of 3 gives three equal rows. A count of zero gives none, but the parcel is still
        // marked sent.
        if (const int count = parcel["FNROFSHIPMENTS"].toInt(); count > 0)
            packages += QList<FileRecord>(count, record);
        connection.update("PARCEL", {{"DDATE", now}}, {"WPARCEL_ID", parcel["WPARCEL_ID"]});
    }
    const QString leftOutReport = leftOut.join(crlf);
    if (packages.isEmpty()) {
        // Parcels without rows may have been marked, so there can be something to commit even
        // without a file.
        transaction.commit();
        if (!leftOut.isEmpty())
            desktop.tell(leftOutReport, MessageType::Warning);
        return;
    }
    // The folder matters only once there are rows. Throwing here leaves the marks uncommitted.
    if (folder.trimmed().isEmpty())
        throw Error("De map voor Packs-bestanden is nog niet ingesteld.");

    const QString path =
        freePath(folderPath(folder) + "Packs-Exp" + now.toString("yyMMddHHmm") + ".txt");
    writeLines(path, delimitedLines(packages, u'\t'));
    // Parcels that stay unsent would otherwise be exported twice.
    QScopeGuard withdrawFile([&] { QFile::remove(path); });
    transaction.commit();
    // From here on the parcels count as sent, so the file must stay, even if telling the user
    // fails.
    withdrawFile.dismiss();
    QString report = "Opgeslagen bestand " + path + "  " + QString::number(packages.size())
                     + " rijen geexporteerd!";
    if (!leftOut.isEmpty())
        report += crlf + leftOutReport;
    desktop.tell(report, leftOut.isEmpty() ? MessageType::Information : MessageType::Warning);
}

} // namespace kzo::shipping
