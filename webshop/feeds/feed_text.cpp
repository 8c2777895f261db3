#include "webshop/feeds/feed_text.h"

#include <algorithm>

namespace kzo::feeds {

QString CleanExportText(const QString& text, QChar separator)
{
    const auto isBreaking = [separator](QChar unit) {
        return unit == separator || unit == u'\n' || unit == u'\r';
    };
    // Most texts hold none of these, and are written as they are, without a copy.
    if (std::ranges::none_of(text, isBreaking))
        return text;
    QString clean;
    appendCleanText(clean, text, separator);
    return clean;
}

void appendCleanText(QString& line, QStringView text, QChar separator, qsizetype characters)
{
    const qsizetype start = line.size();
    line.resize(start + text.size());
    QChar* next = line.data() + start;
    // A high surrogate and the unit after it count as one character.
    bool isSecondUnit = false;
    for (const QChar unit : text) {
        if (unit == u'\n')
            continue;
        const QChar clean = unit == separator || unit == u'\r' ? QChar(u' ') : unit;
        if (isSecondUnit) {
            isSecondUnit = false;
        } else {
            if (characters-- == 0)
                break;
            isSecondUnit = clean.isHighSurrogate();
        }
        *next++ = clean;
    }
    line.truncate(next - line.constData());
}

QString StripHtmlTags(QString text)
{
    const qsizetype firstOpening = text.indexOf(u'<');
    if (firstOpening < 0)
        return text;
    // What follows a removed tag is searched on, so one pass from the start does it.
    QString stripped = text.left(firstOpening);
    for (qsizetype at = firstOpening; at < text.size();) {
        const qsizetype opening = text.indexOf(u'<', at);
        const qsizetype closing = opening < 0 ? -1 : text.indexOf(u'>', opening);
        if (closing < 0) {
            stripped.append(QStringView(text).mid(at));
            break;
        }
        stripped.append(QStringView(text).mid(at, opening - at));
        at = closing + 1;
    }
    return stripped;
}

} // namespace kzo::feeds
