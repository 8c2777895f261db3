// Texts as the feed files take them: no separator or line break may shift a column.
#pragma once

#include <QString>

namespace kzo::feeds {

// The separator and a carriage return become blanks; line feeds go.
QString CleanExportText(const QString& text, QChar separator);
// Appends the cleaned text, cut to its first characters as firstCharacters cuts when a count is
// given: a line is built without a text of its own for each field.
void appendCleanText(QString& line, QStringView text, QChar separator, qsizetype characters = -1);
// Takes out every stretch from a "<" to the first ">" after it. A ">" before any "<", and a "<"
// with no ">" after it, stay.
QString StripHtmlTags(QString text);

} // namespace kzo::feeds
