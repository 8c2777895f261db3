#include "webshop/feeds/feed_text.h"

namespace kzo::feeds {

QString CleanExportText(const QString& text, QChar separator)
{
    QString clean = text;
    clean.replace(separator, u' ');
    clean.remove(u'\n');
    clean.replace(u'\r', u' ');
    return clean;
}

QString StripHtmlTags(QString text)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype opening = text.indexOf(u'<', from);
        if (opening < 0)
            return text;
        const qsizetype closing = text.indexOf(u'>', opening);
        if (closing < 0)
            return text;
        text.remove(opening, closing - opening + 1);
        from = opening;
    }
}

} // namespace kzo::feeds
