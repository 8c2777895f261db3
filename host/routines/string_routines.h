// Text routines for templates and serial numbers.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kzo {

struct TDataBaseStringRoutines {
    // A tag is a name between "<@" and "@>". The text is walked once, so a value is never searched
    // for tags itself; a tag without a value stays as it is.
    using TagValues = std::function<std::optional<QString>(const QString& name)>;
    static QString ReplaceTags(const QString& text, const TagValues& valueOf);
    static QString ReplaceTag(const QString& text, const QString& name, const QString& value);

    // For use between the quotes of a JSON string.
    static QString jsonencode(const QString& text);
    // Gives plain ASCII that is safe in XML or HTML of any encoding.
    static QString htmlencode(const QString& text);

    // Raises the last number in the text and keeps its width: "F009" gives "F010", "99" gives
    // "100". A text without digits gets the step appended.
    static QString IncrementString(const QString& text, int step);
    static QString StripNumericAndSpace(QString text);
};

// Latin letters with accents, and their plain counterparts.
struct TWebTransArray {
    static QString transliterate(const QString& text);
};

} // namespace kzo
