/*
 * Fills the tags of an RTF template and writes the result into a new folder. generateReport first
 * has the key figures computed, then lists the entries, query files before values, and hands them
 * to a Filler. The Filler works through that list over the whole text, putting a value, a chart's
 * picture or query results in place of each tag; because of the order, text that a query brings in
 * can still hold tags of values. Figures, charts and query files share one LedgerReading, which is
 * dropped whenever a query file may have changed the ledger.
 */
#include "accountancy/report_generator.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/table_routines.h"
#include "platform/db/statement.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/ansi.h"
#include "platform/text/lines.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QUrl>

namespace kzo::accountancy {
namespace {

constexpr char separator[] = "@@GO@@";

QString templatesFolder()
{
    return coreLink().GetLocalBaseDir() + "templates/";
}

QString queriesFolder()
{
    return templatesFolder() + "SQL/";
}

// The closing signs are part of the tag, so the search for TY_ACTIVA does not hit a longer name
// that begins the same way.
QString startTag(const QString& name)
{
    return "<@" + name + "@>";
}

QString endTag(const QString& name)
{
    return ">@" + name + "@<";
}

QString figureText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

QString pictureField(const QString& file)
{
    // Each backslash of the name becomes four, because RTF reads two as one and the field code
    // does so once more. The doubled ones before the switches are halved by RTF only.
    return R"({\field{\*\fldinst{INCLUDEPICTURE ")" + QString(file).replace("\\", "\\\\\\\\")
           + R"(" MERGEFORMAT \\d \\w3000 \\h4500 \\pm1 \\px0 \\py0 \\pw0}}})";
}

// The field names the picture beside the document, which a word processor reads when it updates
// the field. Its result holds the picture too, for readers that show fields as they stand.
QString pictureWithResult(const QString& field, const QString& path)
{
    // An inch is 1440 twips or 0.0254 metre, so 378 pixels at 3780 dots per metre, a tenth of a
    // metre, give 5669 twips. A resolution of 0 counts as 1 to keep the division valid.
    constexpr double twipsPerMetre = 1440 / 0.0254;
    const QImage picture(path);
    QBuffer png;
    picture.save(&png, "PNG");
    const auto twips = [&](int pixels, int dotsPerMetre) {
        return QString::number(qRound(pixels * twipsPerMetre / std::max(dotsPerMetre, 1)));
    };
    // The last brace of the field closes its outer group. It is taken off so that the result lands
    // inside that group, and the final brace added here closes it again.
    return field.chopped(1) + "{\\fldrslt{\\pict\\pngblip\\picw" + QString::number(picture.width())
           + "\\pich" + QString::number(picture.height()) + "\\picwgoal"
           + twips(picture.width(), picture.dotsPerMeterX()) + "\\pichgoal"
           + twips(picture.height(), picture.dotsPerMeterY()) + " "
           + QString::fromLatin1(png.data().toHex()) + "}}}";
}

QList<Bookmark> queryBookmarks()
{
    QList<Bookmark> bookmarks;
    // runQueryFile adds .txt to this name again, so only the last extension may be cut off.
    for (const QString& path : filesMatching(queriesFolder(), "*.txt"))
        bookmarks.append({QFileInfo(path).completeBaseName(), "@"});
    return bookmarks;
}

QList<Bookmark> valueBookmarks(const Period& period, const KeyFigures& figures)
{
    QList<Bookmark> bookmarks;
    for (const auto& [name, file] : reportImages)
        bookmarks.append({name, pictureField(file)});
    // The year is that of the first day: a period from July 2023 to June 2024 gives 2023 and 2022.
    bookmarks.append({"TY_YEAR", QString::number(period.from.year())});
    bookmarks.append({"LY_YEAR", QString::number(period.from.year() - 1)});
    // Each stem yields three entries: STOCK gives TY_STOCK, LY_STOCK and DIV_STOCK.
    for (const auto& [stem, field] : figureFields) {
        bookmarks.append({QString("TY_") + stem, figureText(figures.ResultsThisyear.*field)});
        bookmarks.append({QString("LY_") + stem, figureText(figures.ResultsLastyear.*field)});
        bookmarks.append({QString("DIV_") + stem, figureText(figures.ResultsDiv.*field)});
    }
    return bookmarks;
}

NameValues queryParameters(const Period& period)
{
    TDMQXCoreLink& link = coreLink();
    return NameValues(
        joinLines({"FROMDATE=" + TDatabaseTableRoutines::GetFirebirdsSqlForDate(period.from),
                   "TODATE=" + TDatabaseTableRoutines::GetFirebirdsSqlForDate(period.to),
                   "PROFLOSS=" + QString::number(link.ProfitLossAccountId()),
                   "DEB=" + QString::number(link.DebtorsAccountId()),
                   "CRED=" + QString::number(link.CreditorsAccountId())}));
}

// A value fills its tag whole: its line breaks become blanks.
QString oneLine(const QString& text)
{
    return splitLines(text).join(u' ');
}

// The record's values, made safe for RTF, with the code and name of its account when it has one.
NameValues rowParameters(const Row& row)
{
    QStringList lines;
    const NameValues values = TDatabaseTableRoutines::GetDatasetAsParamString(row);
    for (const QString& line : values.lines()) {
        // The first equals sign ends the name, so a value may hold others. A line without one is
        // escaped whole.
        const qsizetype equals = line.indexOf(u'=');
        lines.append(line.left(equals + 1) + rtfText(line.mid(equals + 1)));
    }
    if (row.columns().contains("WACCOUNTID")) {
        const int account = row["WACCOUNTID"].toInt();
        // oneLine matters here: a line break in the code or description would start a new entry
        // once the lines are joined.
        lines.append("SACCOUNTCODE="
                     + rtfText(oneLine(TDataBaseRoutines::GetAccountCode(account))));
        lines.append("SDESCRIPTION="
                     + rtfText(oneLine(TDataBaseRoutines::GetAccountDescription(account))));
    }
    return NameValues(joinLines(lines));
}

QString firstFieldText(const Rows& rows)
{
    if (rows.empty())
        return {};
    const Column& column = rows.front().columns()[0];
    const Value& value = rows.front()[0];
    // Whole numbers keep their own text, so a count of 12 stays 12, while a numeric with decimals
    // gets the two-decimal form of the key figures.
    const bool isAmount = column.type == ColumnType::Float
                          || (column.type == ColumnType::Numeric && column.scale > 0);
    if (isAmount && !value.isNull())
        return figureText(value.toDouble());
    return rtfText(value.toText());
}

// Runs every block of the file but the last, which is the query that it gives. Text after the last
// separator is ignored. What a block runs may change the ledger, which is then read again: each
// block but the last, and the last when it is no select but, say, an insert that returns a row.
Rows runQueryFile(const QString& name, const NameValues& parameters, LedgerReading& ledger)
{
    QString text = readTextFile(queriesFolder() + name + ".txt");
    // A file without a separator becomes a single block, which the loop then treats as the last.
    if (!text.contains(separator))
        text += separator;
    QString query;
    for (qsizetype at; (at = text.indexOf(separator)) >= 0;) {
        const QString block = text.left(at);
        // One character more than the separator goes, the line break when the next block starts on
        // a new line.
        text.remove(0, at + qsizetype(std::size(separator) - 1) + 1);
        query = TDatabaseTableRoutines::ReplaceParams(block, parameters);
        // A separator still ahead means that this block is not the last, so it runs now. The last
        // one only stays in query, to be opened below.
        if (text.contains(separator)) {
            hostConnection().execute(query);
            ledger.forget();
        }
    }
    Statement opened(hostConnection(), query);
    Rows rows = opened.query();
    if (!opened.isSelect())
        ledger.forget();
    return rows;
}

// Edits the text in place and moves a position along with each insertion. It holds references to
// the charts and the ledger, which must outlive it.
class Filler {
public:
    Filler(QString text, const Period& period, ReportCharts& charts, LedgerReading& ledger,
           QString folder)
        : text_(std::move(text)), charts_(charts), ledger_(ledger), folder_(std::move(folder)),
          parameters_(queryParameters(period))
    {
    }

    // What is inserted for an entry is not searched again for that entry, so this always ends.
    void fill(const QList<Bookmark>& bookmarks)
    {
        for (const Bookmark& bookmark : bookmarks) {
            const QString tag = startTag(bookmark.name);
            // The search resumes behind the insertion: a tag at 100 replaced by 7 characters
            // continues at 107.
            for (qsizetype at = 0; (at = text_.indexOf(tag, at)) >= 0;) {
                text_.remove(at, tag.size());
                at = fillAt(at, bookmark);
            }
        }
    }

    const QString& text() const { return text_; }

private:
    // Gives where the inserted text ends.
    qsizetype fillAt(qsizetype at, const Bookmark& bookmark)
    {
        for (int image = 0; image < int(std::size(reportImages)); ++image) {
            if (bookmark.name != reportImages[image].name)
                continue;
            const QString path = folder_ + reportImages[image].file;
            // The picture is saved for each tag, and before the lookup, since pictureWithResult
            // reads the file from disk.
            charts_.savePicture(image, path, ledger_);
            // The chart is drawn from the same figures each time, so its picture is encoded once.
            auto picture = pictures_.find(image);
            if (picture == pictures_.end())
                picture = pictures_.insert(image, pictureWithResult(bookmark.value, path));
            return insert(at, *picture);
        }
        if (!bookmark.isQuery())
            return insert(at, bookmark.value);
        // The file's statements run anew for each place where its start tag stands, whether or not
        // an end tag follows.
        const Rows rows = runQueryFile(bookmark.name, parameters_, ledger_);
        const QString end = endTag(bookmark.name);
        const qsizetype ends = text_.indexOf(end, at);
        // Without an end tag the query stands for one value, the first field of its first row.
        if (ends < 0)
            return insert(at, firstFieldText(rows));
        const QString rowTemplate = text_.mid(at, ends - at);
        // The template and its end tag go first, then one filled copy per row is inserted, each
        // behind the one before. With no rows the whole stretch disappears.
        text_.remove(at, ends - at + end.size());
        for (const Row& row : rows)
            at = insert(at, TDatabaseTableRoutines::ReplaceParams(rowTemplate, rowParameters(row)));
        return at;
    }

    qsizetype insert(qsizetype at, const QString& value)
    {
        text_.insert(at, value);
        return at + value.size();
    }

    QString text_;
    ReportCharts& charts_;
    LedgerReading& ledger_;
    QString folder_;
    NameValues parameters_;
    QHash<int, QString> pictures_; // the filled field of each image
};

} // namespace

QStringList reportTemplates()
{
    QStringList names;
    for (const QString& path : filesMatching(templatesFolder(), "*.rtf"))
        names.append(QFileInfo(path).completeBaseName());
    return names;
}

QString rtfText(const QString& text)
{
    QString rtf;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            rtf += u'\\' + QString(character);
        else if (isAnsi(character))
            rtf += character;
        else
            rtf += "\\u" + QString::number(qint16(character.unicode())) + "?";
    }
    return rtf;
}

QString generateReport(const ReportRequest& request, ReportCharts& charts)
{
    const QString folder =
        coreLink().GetLocalSaveDir() + "Output" + desktop().now().toString("yyyyMMddhhmmss") + "/";
    const QString text = fromAnsi(readFile(templatesFolder() + request.templateName + ".rtf"));
    // The figures and charts sum one reading of the ledger.
    LedgerReading ledger(request.period);
    const KeyFigures& figures = charts.computeRatios(ledger);

    QList<Bookmark> bookmarks = queryBookmarks();
    // The folder is made only now, after the template was read and the figures computed, so that a
    // failure in either leaves nothing behind.
    makeFolder(folder);
    bookmarks += valueBookmarks(request.period, figures);
    if (request.listBookmarks) {
        QStringList lines;
        // Pictures are not made yet, so a chart's line shows just the field that names its file.
        for (const Bookmark& bookmark : bookmarks)
            lines.append(bookmark.name + " = " + startTag(bookmark.name) + "  = "
                         + (bookmark.isQuery() ? endTag(bookmark.name) : bookmark.value));
        charts.showBookmarks(lines);
    }

    Filler filler(text, request.period, charts, ledger, folder);
    filler.fill(bookmarks);
    AtomicFile document(folder + "Jaarrekening.rtf");
    // Characters from query results that the ANSI set lacks are already escapes by now, through
    // rtfText.
    document.write(toAnsi(filler.text()));
    document.commit();
    desktop().open(QUrl::fromLocalFile(folder));
    return folder;
}

} // namespace kzo::accountancy
