// Small text operations that Qt lacks.
#pragma once

#include <QString>

#include <optional>

namespace kzo {

// Only '0' to '9'; QChar::isDigit also accepts the digits of other scripts.
inline bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

inline QString orElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

QString digitsOf(QString text);

// The text between the first opening marker and the closing marker that follows it.
std::optional<QString> textBetween(const QString& text, const QString& opening,
                                   const QString& closing);

// Lengths as the database counts them: a surrogate pair is one character.
qsizetype characterCount(QStringView text);
QString firstCharacters(const QString& text, qsizetype count);
// As many whole characters as fit in that many UTF-16 units.
QString firstUnits(const QString& text, qsizetype units);

// "Hoofdstraat 12a" gives "Hoofdstraat" and "12": the last run of digits and the text before it.
// A line without digits gives neither.
struct StreetAndNumber {
    QString street;
    QString number;
};
StreetAndNumber splitAtLastNumber(const QString& line);

} // namespace kzo
