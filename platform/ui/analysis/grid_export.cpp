/*
 * Turns an analysis into the bytes of one of four formats and writes them to a file. forEachLine
 * walks the headings, records and footers, leaves out the hidden columns and hands each line to
 * the writer that the format supplies. Positions in a line count the shown columns only, so
 * whoever goes back to the grid must translate them through shownColumns, as asExcel does.
 */
#include "platform/ui/analysis/grid_export.h"

#include "platform/io/files.h"
#include "platform/text/ansi.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "platform/text/xml.h"
#include "platform/ui/analysis/xls_workbook.h"

#include <QRegularExpression>

namespace kzo {
namespace {

using Kind = Analysis::Line::Kind;

// A line of the file. A heading has one cell; the last footer is that of the whole grid.
struct ExportLine {
    Kind kind;
    int depth;
    // For records and footers, texts and values run parallel, with one entry per shown column.
    QStringList texts;
    QList<Value> values;
    // Points to the group being written, so a writer must not keep it after its call. It is null
    // for headings and records.
    const Analysis::Group* sums = nullptr; // of a footer
};
using LineWriter = std::function<void(const ExportLine&)>;

// Gives the numbers the grid itself uses: of three columns with the middle one hidden, 0 and 2.
QList<int> shownColumns(const Analysis& grid)
{
    QList<int> shown;
    for (int column = 0; column < grid.columns().size(); ++column) {
        if (!grid.columns()[column].isHidden)
            shown.append(column);
    }
    return shown;
}

QStringList titlesOf(const Analysis& grid)
{
    QStringList titles;
    for (const int column : shownColumns(grid))
        titles.append(grid.columns()[column].title);
    return titles;
}

void forEachLine(const Analysis& grid, const LineWriter& write)
{
    const QList<int> columns = shownColumns(grid);
    const auto writeFooter = [&](const Analysis::Group& group, int depth) {
        ExportLine line{Kind::Footer, depth, {}, {}, &group};
        for (const int column : columns) {
            const QString sum = grid.sumText(group, column);
            line.texts.append(sum);
            // A column without a sum keeps its place, with an empty text and a null value.
            line.values.append(sum.isEmpty() ? Value() : sum);
        }
        write(line);
    };
    for (const auto& [kind, depth, number] : grid.lines()) {
        if (kind == Kind::Heading) {
            write({kind, depth, {grid.group(number).caption}, {grid.group(number).caption}});
        } else if (kind == Kind::Footer) {
            // One deeper than the line says, so that asXml puts the footer inside its group. A
            // heading at depth 0 leaves one group open, and its footer, passed on with depth 1,
            // does not close it. The grand total has depth 0 and follows after all groups are
            // closed.
            writeFooter(grid.group(number), depth + 1);
        } else {
            ExportLine line{kind, depth};
            for (const int column : columns) {
                line.texts.append(grid.text(number, column));
                line.values.append(grid.value(number, column));
            }
            write(line);
        }
    }
    if (grid.hasSums())
        writeFooter(grid.total(), 0);
}

// Programs read the XML, so it does not follow the regional settings.
QString neutralText(const Value& value)
{
    if (value.isNumber())
        return value.toDecimal().toPlainText();
    if (value.holds<QDate>())
        return value.toDate().toString(Qt::ISODate);
    if (value.holds<QTime>())
        return value.toTime().toString(Qt::ISODate);
    // Joins the two forms above with a T, the time being written like 14:30:00.
    if (value.holds<Value::Timestamp>())
        return neutralText(value.toDate()) + u'T' + neutralText(value.toTime());
    return value.toText();
}

QByteArray asXml(const Analysis& grid)
{
    const QStringList titles = titlesOf(grid);
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<grid>\r\n";
    int openGroups = 0;
    // Closes the innermost groups until the given number is left open. With three open, a heading
    // at depth 1 closes two and then opens its own.
    const auto closeGroupsTo = [&](int depth) {
        for (; openGroups > depth; --openGroups)
            xml += "</group>\r\n";
    };
    forEachLine(grid, [&](const ExportLine& line) {
        closeGroupsTo(line.depth);
        if (line.kind == Kind::Heading) {
            xml += "<group title=\"" + xmlEscaped(line.texts.first()) + "\">\r\n";
            ++openGroups;
            return;
        }
        const QString element = line.kind == Kind::Record ? "row" : "footer";
        xml += u'<' + element + u'>';
        for (int column = 0; column < titles.size(); ++column) {
            xml += "<cell column=\"" + xmlEscaped(titles[column]) + "\">"
                   + xmlEscaped(neutralText(line.values[column])) + "</cell>";
        }
        xml += "</" + element + ">\r\n";
    });
    // Without a grand total no line has closed the last groups yet.
    closeGroupsTo(0);
    return (xml + "</grid>\r\n").toUtf8();
}

QByteArray asHtml(const Analysis& grid)
{
    const QStringList titles = titlesOf(grid);
    QString rows = "<tr>";
    for (const QString& title : titles)
        rows += "<th>" + xmlEscaped(title) + "</th>";
    rows += "</tr>\n";
    forEachLine(grid, [&](const ExportLine& line) {
        rows += line.kind == Kind::Footer ? "<tr class=\"footer\">" : "<tr>";
        // A heading has a single text, so this runs once for it and the one cell spans all
        // columns.
        for (int column = 0; column < line.texts.size(); ++column) {
            if (line.kind == Kind::Heading)
                rows += QString("<td class=\"group\" colspan=\"%1\">").arg(titles.size());
            else
                rows += line.values[column].isNumber() ? "<td class=\"number\">" : "<td>";
            rows += xmlEscaped(line.texts[column]) + "</td>";
        }
        rows += "</tr>\n";
    });
    // The rows are the argument and not the template, so a %1 inside a cell's text stays as it is.
    return readResource("platform/ui/analysis/grid_export.html").arg(rows).toUtf8();
}

// Excel's number formats are written as in English; the office suite shows them in its own.
QString decimalsFormat(int places)
{
    // Two places give 0.00 and none gives 0.
    return places > 0 ? "0." + QString(places, u'0') : "0";
}

QString quotedFormat(const QString& text)
{
    // A quote cannot stand inside a quoted part, so the part is closed, an escaped quote follows
    // and a new part opens: 5" becomes "5"\""".
    return u'"' + QString(text).replace("\"", "\"\\\"\"") + u'"';
}

QString dateFormat()
{
    // Qt writes the month as M and minutes as m, while Excel uses m for the month: dd-MM-yyyy
    // becomes dd-mm-yyyy.
    return shortDatePattern().replace(u'M', u'm');
}

// The cell as the grid shows it: with the same decimals, and a check box as a ticked or empty box.
XlsWorkbook::Cell excelCell(const Analysis& grid, int column, const Value& value,
                            const QString& text)
{
    constexpr char timeFormat[] = "hh:mm:ss";
    const QString ticked(u'\u2611'), unticked(u'\u2610');
    // The cell holds 1 or 0. The format's sections are for positive, negative and zero numbers, so
    // 1 shows the ticked box and 0 the empty one. The last member makes the column width count one
    // character.
    if (grid.columns()[column].showAs == ShowAs::CheckBox)
        return {int(isTrue(text)), quotedFormat(ticked) + ";;" + quotedFormat(unticked), ticked};
    if (value.isNumber()) {
        // Without a number of places the format stays empty, and the workbook falls back on its
        // General format.
        const std::optional<int> places = grid.placesShown(column);
        return {value, places ? decimalsFormat(*places) : QString(), text};
    }
    if (value.holds<QTime>())
        return {value, timeFormat, text};
    // A timestamp at exactly midnight is shown as a date alone.
    if (value.holds<QDate>() || (value.holds<Value::Timestamp>() && value.toTime() == QTime(0, 0)))
        return {value, dateFormat(), text};
    if (value.holds<Value::Timestamp>())
        return {value, dateFormat() + u' ' + timeFormat, text};
    return {value, {}, text};
}

QByteArray asExcel(const Analysis& grid)
{
    using enum XlsWorkbook::Weight;
    const QList<int> columns = shownColumns(grid);
    XlsWorkbook workbook(titlesOf(grid));
    forEachLine(grid, [&](const ExportLine& line) {
        // The caption is the only value, so it lands in the first column.
        if (line.kind == Kind::Heading)
            return workbook.addRow(line.values, Bold);
        QList<XlsWorkbook::Cell> cells;
        for (int shown = 0; shown < columns.size(); ++shown) {
            // A sum is written as a number with its label in the format, so Excel can still
            // calculate with it. A column without a label gets an empty cell, which keeps the
            // later ones in their columns.
            const AnalysisColumn& column = grid.columns()[columns[shown]];
            if (line.kind == Kind::Record)
                cells.append(
                    excelCell(grid, columns[shown], line.values[shown], line.texts[shown]));
            else if (!column.sumLabel.isEmpty())
                cells.append({line.sums->sums.value(columns[shown]),
                              quotedFormat(column.sumLabel) + decimalsFormat(column.sumPlaces),
                              line.texts[shown]});
            else
                cells.append(XlsWorkbook::Cell{});
        }
        workbook.addFormattedRow(cells, line.kind == Kind::Record ? Normal : Bold);
    });
    return workbook.toBytes();
}

QString textLine(QStringList cells)
{
    static const QRegularExpression special("[\t\r\n\"]");
    // Only a cell with a tab, line break or quote is put in quotes, with its own quotes doubled:
    // 5" becomes "5""".
    for (QString& cell : cells) {
        if (cell.contains(special))
            cell = u'"' + cell.replace("\"", "\"\"") + u'"';
    }
    return cells.join(u'\t') + crlf;
}

QByteArray asText(const Analysis& grid)
{
    QString text = textLine(titlesOf(grid));
    forEachLine(grid, [&](const ExportLine& line) { text += textLine(line.texts); });
    return toAnsi(text);
}

} // namespace

void exportGrid(const Analysis& grid, ExportFormat format, const QString& path)
{
    // The bytes are complete before writeFile is called, so an error while making them leaves the
    // file at this path untouched.
    switch (format) {
    case ExportFormat::Xml:
        return writeFile(path, asXml(grid));
    case ExportFormat::Html:
        return writeFile(path, asHtml(grid));
    case ExportFormat::Excel:
        return writeFile(path, asExcel(grid));
    case ExportFormat::Text:
        return writeFile(path, asText(grid));
    }
}

} // namespace kzo
