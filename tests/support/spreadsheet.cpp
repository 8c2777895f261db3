/*
 * Hands the file to a Python script that reads it with xlrd and prints the sheets as JSON, which
 * is turned into string lists here.
 */
#include "tests/support/spreadsheet.h"

#include "platform/error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace kzo {
namespace {

// Numbers keep six significant digits, so 1234567 reads "#1.23457e+06"; dates are not padded, as
// in "@2024-3-7 14:5:9". An empty cell leaves nothing between its bars.
constexpr char reader[] = R"(
import json, sys, xlrd

def format_of(cell):
    shown = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
    return '' if not formats or shown == 'General' else '[%s]' % shown

def text(cell):
    if cell.ctype == xlrd.XL_CELL_DATE:
        return '@%d-%d-%d %d:%d:%d' % xlrd.xldate_as_tuple(cell.value, 0) + format_of(cell)
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return '#%g' % cell.value + format_of(cell)
    return cell.value

formats = sys.argv[2] == 'shown'
book = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr, formatting_info=True)
assert book.biff_version == 80
print(json.dumps([['|'.join(map(text, row)) for row in s.get_rows()] for s in book.sheets()]))
)";

} // namespace

QList<QStringList> readSpreadsheet(const QString& path, CellFormats formats)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", reader, path, formats == CellFormats::Shown ? "shown" : "left"});
    python.waitForFinished(-1);
    // Stderr gets xlrd's log as well as Python's errors, so a mere warning about the file throws
    // too.
    if (const QByteArray complaint = python.readAllStandardError(); !complaint.isEmpty())
        throw Error(complaint);
    QList<QStringList> sheets;
    for (const QJsonValue sheet : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        sheets.append(sheet.toVariant().toStringList());
    return sheets;
}

} // namespace kzo
