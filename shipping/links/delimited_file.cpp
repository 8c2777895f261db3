/*
 * Turns records of header and value pairs into lines of text, one header line followed by a line
 * per record.
 */
#include "shipping/links/delimited_file.h"

#include "platform/text/lines.h"

namespace kzo::shipping {
namespace {

// The member pointer picks headers or values, so both get the same cleaning and the same number of
// columns.
QString lineOf(const FileRecord& record, QString FileColumn::*part, QChar separator)
{
    QStringList texts;
    for (const FileColumn& column : record) {
        QString text = column.*part;
        // The pair goes first, so that it leaves one blank and not two.
        texts.append(text.replace(crlf, " ")
                         .replace(u'\r', u' ')
                         .replace(u'\n', u' ')
                         .replace(separator, u' '));
    }
    return texts.join(separator);
}

} // namespace

QStringList delimitedLines(const QList<FileRecord>& records, QChar separator)
{
    // There must be at least one record, as front() of an empty list is undefined.
    QStringList lines{lineOf(records.front(), &FileColumn::header, separator)};
    for (const FileRecord& record : records)
        lines.append(lineOf(record, &FileColumn::value, separator));
    return lines;
}

QString plainNumber(const Value& value)
{
    // Null and zero stay apart: null gives no text, zero gives "0".
    return value.isNull() ? QString() : value.toDecimal().toPlainText();
}

} // namespace kzo::shipping
