#include "platform/text/ansi.h"

#include <QStringDecoder>

#include <algorithm>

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

// Without the last character when the bytes end before it does.
QByteArrayView withoutSplitEnd(QByteArrayView bytes)
{
    constexpr int longestSequence = 4;
    for (qsizetype start = bytes.size() - 1; start >= 0 && start >= bytes.size() - longestSequence;
         --start) {
        const auto lead = uchar(bytes[start]);
        if ((lead & 0xc0) == 0x80)
            continue; // a continuation byte
        const qsizetype length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        return bytes.size() - start < length ? bytes.first(start) : bytes;
    }
    return bytes;
}

// Some programs and systems write an accent as a mark after its letter ("e" and U+0301); the code
// page has the composed letter. Empty when the text holds no such mark.
std::optional<QString> composedForm(QStringView text)
{
    const bool hasMark = std::ranges::any_of(
        text, [](QChar unit) { return unit.unicode() >= 0x300 && unit.isMark(); });
    if (!hasMark)
        return std::nullopt;
    return text.toString().normalized(QString::NormalizationForm_C);
}

// Every surrogate stands in a pair.
bool isWellFormed(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isLowSurrogate())
            return false;
        if (text[at].isHighSurrogate() && !(++at < text.size() && text[at].isLowSurrogate()))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? std::nullopt : std::optional(text);
}

bool isAnsi(QChar character)
{
    return byteOf(character) >= 0;
}

QByteArray toAnsi(QStringView text)
{
    QByteArray bytes;
    appendAnsi(bytes, text);
    return bytes;
}

void appendAnsi(QByteArray& bytes, QStringView text)
{
    const std::optional<QString> composed = composedForm(text);
    if (composed)
        text = *composed;
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* next = bytes.data() + start;
    for (const QChar unit : text) {
        if (unit.unicode() < blockStart) {
            *next++ = char(unit.unicode());
        } else if (!unit.isLowSurrogate()) {
            const int byte = byteOf(unit);
            *next++ = byte < 0 ? '?' : char(byte);
        }
    }
    bytes.truncate(next - bytes.constData());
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

QString storedText(QByteArrayView bytes)
{
    // QString::fromUtf8 is the quicker, and differs only in dropping the mark.
    if (!bytes.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(bytes);
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless
                              | QStringDecoder::Flag::ConvertInitialBom)(bytes);
}

QString decodeText(const QByteArray& bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*encoding).decode(bytes);
    return fromAnsi(bytes);
}

std::optional<QString> byteOrderMarkOf(QByteArrayView bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        return std::nullopt;
    switch (*encoding) {
    case QStringConverter::Utf8:
        return "UTF-8";
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return "UTF-16";
    default:
        return "UTF-32";
    }
}

std::optional<QString> decodeMarkedText(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        return fromAnsi(bytes);
    QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    // Qt's UTF-16 decoder passes a lone surrogate and an odd last byte without an error.
    const QString mark = *byteOrderMarkOf(bytes);
    const qsizetype unit = mark == "UTF-8" ? 1 : mark == "UTF-16" ? 2 : 4;
    if (decoder.hasError() || bytes.size() % unit != 0 || !isWellFormed(text))
        return std::nullopt;
    return text;
}

QString decodeCharset(const QByteArray& bytes, const QString& charset)
{
    // As in browsers, Latin-1 means its superset: servers that declare it do send euro signs.
    static const QStringList ansiNames{"iso-8859-1", "latin1", "windows-1252", "cp1252"};
    if (ansiNames.contains(charset, Qt::CaseInsensitive))
        return fromAnsi(bytes);
    if (QStringDecoder named(qPrintable(charset)); !charset.isEmpty() && named.isValid())
        return named(bytes);
    if (const auto text = fromUtf8(bytes))
        return *text;
    // An answer cut short may end inside a character. What stands before it tells UTF-8 only when
    // it holds more than ASCII, which then takes fewer characters than bytes.
    const QByteArrayView whole = withoutSplitEnd(bytes);
    if (const auto text = fromUtf8(whole); text && text->size() < whole.size())
        return *text;
    return decodeText(bytes);
}

} // namespace kzo
