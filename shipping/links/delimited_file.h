// The files of the carriers' own programs: a header line and data lines, without any quoting.
#pragma once

#include "platform/db/value.h"

#include <QList>

namespace kzo::shipping {

struct FileColumn {
    QString header;
    QString value;
};
using FileRecord = QList<FileColumn>;

// The header comes from the first record. The separator and line breaks inside a value become
// blanks, so that the columns cannot shift.
QStringList delimitedLines(const QList<FileRecord>& records, QChar separator);

// With a decimal point; empty for null.
QString plainNumber(const Value& value);

} // namespace kzo::shipping
