#include "shipping/links/feedback_files.h"

#include "host/core_link.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/lines.h"
#include "shipping/registration.h"

#include <QFile>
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

QList<Feedback> readDhl(QString text)
{
    constexpr int documentField = 14;
    constexpr int codeField = 27;
    const QStringList fields = splitAtBreaks(text.replace(u'|', crlf));
    return {{fields.value(documentField),
             fields.size() > codeField + 1 ? fields[codeField] : QString()}};
}

QList<Feedback> readDpd(QString text)
{
    const QStringList lines = splitAtBreaks(text);
    const QStringList fields = lines.value(1).split(u';');
    const bool closed = lines.size() > 2;
    return {{fields.front(), closed && fields.size() > 1 ? fields.back() : ""}};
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

// Gives a report line per code.
QStringList importFile(const Reader& reader, const QString& path)
{
    QStringList report;
    Transaction transaction(hostConnection());
    for (const auto& [number, code] : reader.read(readTextFile(path))) {
        if (number.trimmed().isEmpty() || code.trimmed().isEmpty())
            continue;
        registerPackage(number, {}, {.shipmentCode = code, .barcode = code});
        report.append(number + " = " + code);
    }
    // The name and the rows change together, or the file would be read twice or never.
    const QString done = freePath(withExtension(path, ".old"));
    renameFile(path, done);
    QScopeGuard restoreName([&] { QFile::rename(done, path); });
    transaction.commit();
    restoreName.dismiss();
    return report;
}

} // namespace

QList<Feedback> readFeedback(FeedbackLayout layout, const QString& text)
{
    return readerFor(layout).read(text);
}

QString importFeedback(FeedbackLayout layout, const QString& folder)
{
    const Reader reader = readerFor(layout);
    QStringList report;
    if (!folder.trimmed().isEmpty()) {
        for (const QString& path : filesMatching(folder, reader.wildcard))
            report += importFile(reader, path);
    }
    return "Proccessed " + QString::number(report.size()) + " records" + crlf + report.join(crlf);
}

} // namespace kzo::shipping
