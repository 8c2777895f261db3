// Windows-1252, the "ANSI" code page of the programs that exchange files with ours.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kzo {

bool isAnsi(QChar character);
// A character outside the code page becomes "?".
QByteArray toAnsi(QStringView text);
// The same, after the bytes that stand there.
void appendAnsi(QByteArray& bytes, QStringView text);
QString fromAnsi(QByteArrayView bytes);

// ANSI, unless the bytes begin with a UTF-8 or UTF-16 byte-order mark.
QString decodeText(const QByteArray& bytes);
// The Unicode encoding that a byte-order mark at the start names: "UTF-8", "UTF-16" or "UTF-32".
std::optional<QString> byteOrderMarkOf(QByteArrayView bytes);
// As decodeText, but nothing when the bytes break the encoding that their mark names: a reader
// must not take replacement characters for the letters that stood there.
std::optional<QString> decodeMarkedText(const QByteArray& bytes);
// By the named charset, such as "ISO-8859-1". Without a name that we know: UTF-8 when the bytes
// are valid as such, or would be but for a character that they end inside; else ANSI.
QString decodeCharset(const QByteArray& bytes, const QString& charset);
// Nothing when the bytes are no valid UTF-8.
std::optional<QString> fromUtf8(QByteArrayView bytes);
// Keeps a leading U+FEFF, which QString::fromUtf8 drops: stored text comes back as it went in.
QString storedText(QByteArrayView bytes);

} // namespace kzo
