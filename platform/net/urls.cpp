/*
 * Builds query strings by percent-encoding names and values and appending them to an address.
 */
#include "platform/net/urls.h"

#include <QUrl>

namespace kzo {

QString urlEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString withQuery(const QString& address, const QList<std::pair<QString, QString>>& values)
{
    QString url = address;
    // An address that already has a query is extended: "a?x=1" becomes "a?x=1&y=2".
    for (const auto& [name, value] : values)
        url += (url.contains(u'?') ? u'&' : u'?') + urlEncoded(name) + u'=' + urlEncoded(value);
    return url;
}

} // namespace kzo
