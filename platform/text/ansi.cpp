#include "platform/text/ansi.h"

#include <QStringDecoder>

#include <string_view>

namespace kzo {
namespace {

// The code page equals Latin-1 but for these 32 positions; five of them are unassigned.
constexpr int blockStart = 0x80;
constexpr std::u16string_view block = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ";
static_assert(block.size() == 32);

bool isInBlock(int code)
{
    return code >= blockStart && code < blockStart + int(block.size());
}

int byteOf(QChar character)
{
    if (character.unicode() <= 0xff && !isInBlock(character.unicode()))
        return character.unicode();
    const auto position = block.find(character.unicode());
    return position == block.npos ? -1 : blockStart + int(position);
}

} // namespace

bool isAnsi(QChar character)
{
    return byteOf(character) >= 0;
}

QByteArray toAnsi(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar unit : text) {
        if (const int byte = byteOf(unit); !unit.isLowSurrogate())
            bytes.append(byte < 0 ? '?' : char(byte));
    }
    return bytes;
}

QString fromAnsi(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (isInBlock(character.unicode()))
            character = block[character.unicode() - blockStart];
    }
    return text;
}

QString decodeText(const QByteArray& bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*encoding).decode(bytes);
    return fromAnsi(bytes);
}

QString decodeCharset(const QByteArray& bytes, const QString& charset)
{
    // As in browsers, Latin-1 means its superset: servers that declare it do send euro signs.
    static const QStringList ansiNames{"iso-8859-1", "latin1", "windows-1252", "cp1252"};
    if (ansiNames.contains(charset, Qt::CaseInsensitive))
        return fromAnsi(bytes);
    if (QStringDecoder named(qPrintable(charset)); !charset.isEmpty() && named.isValid())
        return named(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? decodeText(bytes) : text;
}

} // namespace kzo
