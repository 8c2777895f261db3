// Building web addresses from values that may hold any character.
#pragma once

#include <QList>
#include <QString>

namespace kzo {

// Percent-encodes the UTF-8 bytes of everything but letters, digits and "-._~".
QString urlEncoded(const QString& text);

// "address?name=value&name=value", in the given order and with the values encoded.
QString withQuery(const QString& address, const QList<std::pair<QString, QString>>& values);

} // namespace kzo
