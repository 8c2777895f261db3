/*
 * Splits text into lines, joins them again, and keeps a list of name=value lines in the order they
 * came.
 */
#include "platform/text/lines.h"

namespace kzo {

QStringList splitLines(const QString& text)
{
    // CR LF goes first: replacing a lone CR before it would turn one break into two.
    QStringList lines = QString(text).replace(crlf, "\n").replace(u'\r', u'\n').split(u'\n');
    // split gives at least one part, so back() exists. An empty text ends as an empty list.
    if (lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

QString joinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join(crlf) + crlf;
}

qsizetype NameValues::indexOf(const QString& name) const
{
    // With the "=" included, "Na" does not match "Naam=x".
    const QString start = name + u'=';
    for (qsizetype index = 0; index < lines_.size(); ++index) {
        if (lines_[index].startsWith(start, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

std::optional<QString> NameValues::find(const QString& name) const
{
    const auto index = indexOf(name);
    if (index < 0)
        return std::nullopt;
    return lines_[index].mid(name.size() + 1);
}

void NameValues::set(const QString& name, const QString& value)
{
    const auto index = indexOf(name);
    if (value.isEmpty()) {
        if (index >= 0)
            lines_.removeAt(index);
    } else if (index < 0) {
        lines_.append(name + u'=' + value);
    } else {
        lines_[index] = name + u'=' + value;
    }
}

} // namespace kzo
