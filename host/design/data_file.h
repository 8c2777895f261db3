// The data file of a designed form: the rows of its table as UTF-8 text, one a line, each value in
// a form that does not depend on the regional settings. The last line counts the rows, so a file
// that was cut short is known as damaged.
//
//     KZO-DATA 1
//     TABLE	WXCONTACT
//     COLUMNS	WXCONTACT_ID	WACCOUNTID	SNAME
//     1	12	Jan\tde Vries
//     END	1
#pragma once

#include "platform/db/row.h"
#include "platform/error.h"

namespace kzo {

// Null is "\N"; a tab, line break or backslash in a text is escaped; bytes are Base64.
QString encodeDataValue(const Value& value, ColumnType type);
// Throws when the text cannot be a value of the column as it stands: out of the type's range, a
// number with more decimals than it keeps, a text longer than it holds.
Value decodeDataValue(const QString& text, const Column& column);

// A view on the content of a file, which must outlive it.
struct DataFile {
    QString table;
    QStringList columns;
    std::vector<QByteArrayView> rows; // encoded, as they stand in the file
    int firstRowLine = 4;

    // The encoded values of a row; a wrong number of them is an error.
    std::vector<QString> valuesOf(std::size_t row) const;
};

QByteArray dataFileHeader(const QString& table, const QStringList& columns);
QByteArray dataFileLine(const std::vector<QString>& encoded);
QByteArray dataFileEnd(qsizetype rowCount);
// A fault in the file's frame, or a line that is not UTF-8, is an error that tells the line; the
// values are checked when they are read.
DataFile parseDataFile(const QByteArray& content);
Error damagedDataFile(qsizetype line, const QString& what);

} // namespace kzo
