/*
 * Picks digits, marked parts and leading pieces out of texts, and measures and cuts them without
 * splitting a surrogate pair.
 */
#include "platform/text/strings.h"

#include <algorithm>

namespace kzo {

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return !isDigit(character); });
}

std::optional<QString> textBetween(const QString& text, const QString& opening,
                                   const QString& closing)
{
    const auto marker = text.indexOf(opening);
    if (marker < 0)
        return std::nullopt;
    // The search resumes behind the opening marker, so both markers may be the same text.
    const auto start = marker + opening.size();
    const auto end = text.indexOf(closing, start);
    if (end < 0)
        return std::nullopt;
    return text.mid(start, end - start);
}

qsizetype characterCount(QStringView text)
{
    return std::ranges::count_if(text, [](QChar unit) { return !unit.isLowSurrogate(); });
}

QString firstCharacters(const QString& text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    qsizetype end = 0;
    // An emoji followed by "ab", cut to 2 characters, gives end 2 and then 3 units.
    for (; count > 0 && end < text.size(); --count)
        end += text[end].isHighSurrogate() ? 2 : 1;
    return text.left(end);
}

QString firstUnits(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    // If the first unit to be dropped is a low surrogate, its high half just before the cut goes
    // too.
    return text.left(units > 0 && text[units].isLowSurrogate() ? units - 1 : units);
}

StreetAndNumber splitAtLastNumber(const QString& line)
{
    // "Hoofdstraat 12a" gives end 14 and start 12; without digits both reach 0.
    auto end = line.size();
    while (end > 0 && !isDigit(line[end - 1]))
        --end;
    auto start = end;
    while (start > 0 && isDigit(line[start - 1]))
        --start;
    return {line.left(start).trimmed(), line.mid(start, end - start)};
}

} // namespace kzo
