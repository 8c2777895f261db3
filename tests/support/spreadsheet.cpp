#include "tests/support/spreadsheet.h"

#include "platform/error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace kzo {
namespace {

constexpr char reader[] = R"(
import json, sys, xlrd

def text(cell):
    if cell.ctype == xlrd.XL_CELL_DATE:
        return '@%d-%d-%d %d:%d:%d' % xlrd.xldate_as_tuple(cell.value, 0)
    return '#%g' % cell.value if cell.ctype == xlrd.XL_CELL_NUMBER else cell.value

book = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr)
assert book.biff_version == 80
print(json.dumps([['|'.join(map(text, row)) for row in s.get_rows()] for s in book.sheets()]))
)";

} // namespace

QList<QStringList> readSpreadsheet(const QString& path)
{
    QProcess python;
    python.start("/usr/bin/python3", {"-c", reader, path});
    python.waitForFinished(-1);
    if (const QByteArray complaint = python.readAllStandardError(); !complaint.isEmpty())
        throw Error(complaint);
    QList<QStringList> sheets;
    for (const QJsonValue sheet : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        sheets.append(sheet.toVariant().toStringList());
    return sheets;
}

} // namespace kzo
