#include "shipping/links/feedback_files.h"

#include "host/core_link.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/ansi.h"
#include "platform/text/lines.h"
#include "shipping/registration.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace kzo::shipping {
namespace {

// Unlike splitLines, keeps what follows the last break, even when that is nothing.
QStringList splitAtBreaks(const QString& text)
{
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    return text.split(lineBreak);
}

// The carriers' programs end the file with the code, with or without a break after it.
QList<Feedback> readDhl(QString text)
{
    constexpr int documentField = 14;
    constexpr int codeField = 27;
    const QStringList fields = splitAtBreaks(text.replace(u'|', crlf));
    if (fields.size() <= codeField)
        return {};
    return {{fields[documentField], fields[codeField]}};
}

QList<Feedback> readDpd(QString text)
{
    const QStringList lines = splitAtBreaks(text);
    if (lines.size() < 2 || !lines[1].contains(u';'))
        return {};
    const QStringList fields = lines[1].split(u';');
    return {{fields.front(), fields.back()}};
}

QList<Feedback> readPacks(QString text)
{
    constexpr int documentField = 7;
    QList<Feedback> codes;
    for (const QString& line : splitLines(text).mid(1)) {
        // The document number counts only when a tab closes it.
        const QStringList fields = line.split(u'\t');
        if (fields.size() > documentField + 1)
            codes.append({fields[documentField], fields.front()});
    }
    return codes;
}

struct Reader {
    const char* wildcard;
    QList<Feedback> (*read)(QString text);
};

Reader readerFor(FeedbackLayout layout)
{
    if (layout == FeedbackLayout::Dhl)
        return {"*.out", readDhl};
    return layout == FeedbackLayout::Dpd ? Reader{"*.csv", readDpd} : Reader{"*.txt", readPacks};
}

bool holdsControlCharacter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A control character shows as "?", so that the report stays readable.
QString readable(QString text)
{
    std::ranges::replace_if(
        text, [](QChar c) { return c.category() == QChar::Other_Control; }, u'?');
    return text;
}

struct Imported {
    int count = 0;
    QStringList report; // a line per code, registered or not
};

Imported importFile(const Reader& reader, const QString& path)
{
    Imported imported;
    // A file that breaks the encoding its mark names is left as it is, for the user to look at.
    const QByteArray bytes = readFile(path);
    const std::optional<QString> text = decodeMarkedText(bytes);
    if (!text) {
        imported.report.append(QFileInfo(path).fileName() + "  niet ingelezen: het bestand zegt "
                               + *byteOrderMarkOf(bytes) + " te zijn, maar is dat niet");
        return imported;
    }
    Transaction transaction(hostConnection());
    for (const Feedback& feedback : reader.read(*text)) {
        const QString number = feedback.documentNumber.trimmed();
        const QString code = feedback.code.trimmed();
        if (number.isEmpty() || code.isEmpty())
            continue;
        if (holdsControlCharacter(number) || holdsControlCharacter(code)) {
            imported.report.append(readable(number) + " = " + readable(code)
                                   + "  niet geregistreerd: bevat een stuurteken");
            continue;
        }
        registerPackage(number, {}, {.shipmentCode = code, .barcode = code});
        imported.report.append(number + " = " + code);
        ++imported.count;
    }
    // The name and the rows change together, or the file would be read twice or never.
    const QString done = freePath(withExtension(path, ".old"));
    renameFile(path, done);
    QScopeGuard restoreName([&] { QFile::rename(done, path); });
    transaction.commit();
    restoreName.dismiss();
    return imported;
}

} // namespace

QList<Feedback> readFeedback(FeedbackLayout layout, const QString& text)
{
    return readerFor(layout).read(text);
}

QString importFeedback(FeedbackLayout layout, const QString& folder)
{
    const Reader reader = readerFor(layout);
    Imported all;
    if (!folder.trimmed().isEmpty()) {
        for (const QString& path : filesMatching(folder, reader.wildcard)) {
            const Imported imported = importFile(reader, path);
            all.count += imported.count;
            all.report += imported.report;
        }
    }
    return "Proccessed " + QString::number(all.count) + " records" + crlf + all.report.join(crlf);
}

} // namespace kzo::shipping
