// The data export and import of a designed form.
#include "host/core_link.h"
#include "host/design/data_file.h"
#include "host/ui/edit_panel.h"
#include "platform/db/sql_text.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"

namespace kzo {
namespace {

// The progress callback hears of every this many rows.
constexpr int rowsPerStep = 1000;

// Without a callback the answer is no, so the work runs to its end.
bool stopAsked(const ProgressCallback& progress, const QString& text, qsizetype max,
               qsizetype position)
{
    bool stop = false;
    if (progress)
        progress(stop, text, int(max), int(position), 0);
    return stop;
}

} // namespace

// Writes a header, a line for each row in key order and a closing line. The count asked beforehand
// serves the progress only; the closing line carries the number of rows really written. A stop
// returns before the commit of the file.
void TEditFormItem::ExportData(const QString& file, const ProgressCallback& progress)
{
    const QString& table = checkedIdentifier(definition_.STABLE);
    Connection& db = hostConnection();
    const qsizetype total = db.queryValue("select count(*) from " + table).toInt();
    // Read as a stream: a table may be far larger than what fits in memory twice.
    Statement rows(db, QString("select * from %1 order by %2")
                           .arg(table, checkedIdentifier(definition_.SPRIMARYKEY)));
    rows.open();
    const Columns columns = *rows.columns();
    QStringList names;
    for (const Column& column : columns)
        names.append(column.name);

    AtomicFile out(file);
    out.write(dataFileHeader(table, names));
    std::vector<QString> encoded(columns.size());
    qsizetype number = 0;
    for (; rows.next(); ++number) {
        // With 2500 rows the callback is asked at 0, 1000 and 2000, and hears 2500 after the loop.
        if (number % rowsPerStep == 0 && stopAsked(progress, "Exporteren", total, number))
            return;
        for (int index = 0; index < columns.size(); ++index)
            encoded[index] = encodeDataValue(rows[index], columns[index].type);
        out.write(dataFileLine(encoded));
    }
    out.write(dataFileEnd(number));
    out.commit();
    // Tells the final position. The file is already committed, so a wish to stop is ignored here.
    stopAsked(progress, "Exporteren", number, number);
}

// Checks the file's table, columns and key before it touches a row. Rows of the table whose keys
// are not in the file stay as they are.
void TEditFormItem::ImportData(const QString& file, const ProgressCallback& progress)
{
    const QString& table = checkedIdentifier(definition_.STABLE);
    const QString& key = checkedIdentifier(definition_.SPRIMARYKEY);
    const QByteArray content = readFile(file);
    const DataFile data = parseDataFile(content);
    if (data.table.compare(table, Qt::CaseInsensitive) != 0)
        throw Error("Dit bestand bevat gegevens van tabel " + data.table + ", niet van " + table
                    + ".");
    Connection& db = hostConnection();
    const Columns columns = db.describe("select * from " + table);
    QList<Column> types;
    for (const QString& name : data.columns) {
        if (!columns.contains(name))
            throw Error("Tabel " + table + " heeft geen kolom " + name + ".");
        types.append(columns[name]);
    }
    if (!data.columns.contains(key, Qt::CaseInsensitive))
        throw Error("In het bestand ontbreekt de sleutel " + key + ".");
    // The column names of the file become part of the statement, so this must follow the check
    // that the table has each of them. Rows are matched on the key, which is why the file must
    // contain it.
    const QString sql = QString("update or insert into %1 (%2) values (%3) matching (%4)")
                            .arg(table, data.columns.join(", "),
                                 QStringList(data.columns.size(), "?").join(", "), key);

    // Every row is read before the first is written, and all are written in one transaction.
    Params params(types.size());
    const auto read = [&](std::size_t row) {
        const std::vector<QString> values = data.valuesOf(row);
        for (qsizetype index = 0; index < types.size(); ++index) {
            try {
                params[index] = decodeDataValue(values[index], types[index]);
            } catch (const Error& error) {
                throw damagedDataFile(data.firstRowLine + qsizetype(row),
                                      data.columns[index] + ": " + error.message());
            }
        }
    };
    // This pass only looks for errors. params holds a single row, so the second pass decodes each
    // row again just before writing it.
    for (std::size_t row = 0; row < data.rows.size(); ++row)
        read(row);
    Transaction transaction(db);
    for (std::size_t row = 0; row < data.rows.size(); ++row) {
        // Stopping returns without a commit, also after rows have been written.
        if (row % rowsPerStep == 0
            && stopAsked(progress, "Importeren", qsizetype(data.rows.size()), qsizetype(row)))
            return;
        read(row);
        db.execute(sql, params);
    }
    transaction.commit();
    stopAsked(progress, "Importeren", qsizetype(data.rows.size()), qsizetype(data.rows.size()));
}

} // namespace kzo
