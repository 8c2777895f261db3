/*
 * Fills template tags, escapes text for JSON and for XML or HTML, raises serial numbers and takes
 * accents off letters. Each method works on its own copy and returns the result, and no state is
 * kept between calls.
 */
#include "host/routines/string_routines.h"

#include "platform/text/strings.h"

#include <QRegularExpression>

namespace kzo {
namespace {

bool isAllowedInXml(char32_t code)
{
    // XML 1.0 has no place for other control characters, not even as a numeric reference, so
    // htmlencode writes a blank for them.
    return code == '\t' || code == '\n' || code == '\r'
           || (code >= ' ' && !QChar::isNonCharacter(code));
}

QChar plainLetter(QChar letter)
{
    // These have no decomposition.
    constexpr QStringView stroked = u"ØøŁłĐđÐðĦħıŦŧ";
    // Paired with the text above by position, so both must keep the same length and order.
    constexpr QStringView plain = u"OoLlDdDdHhiTt";
    if (const auto index = stroked.indexOf(letter); index >= 0)
        return plain[index];
    // Decomposition puts the base letter first, so é gives e. A letter whose base is not ASCII,
    // such as the Cyrillic й, stays as it was.
    const QChar base = QString(letter).normalized(QString::NormalizationForm_D).front();
    return base.unicode() < 0x80 && base.isLetter() ? base : letter;
}

} // namespace

QString TDataBaseStringRoutines::ReplaceTags(const QString& text, const TagValues& valueOf)
{
    // A name cannot contain any of the marks, so in "<@a<@b@>" only "<@b@>" is a tag.
    static const QRegularExpression tag("<@([^<>@]+)@>");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += valueOf(match.captured(1)).value_or(match.captured());
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

QString TDataBaseStringRoutines::ReplaceTag(const QString& text, const QString& name,
                                            const QString& value)
{
    // Ignores the case of the name, whereas ReplaceTags hands the name over as written and leaves
    // that to valueOf.
    return QString(text).replace("<@" + name + "@>", value, Qt::CaseInsensitive);
}

QString TDataBaseStringRoutines::jsonencode(const QString& text)
{
    QString result;
    for (const QChar character : text) {
        if (character == u'"' || character == u'\\')
            result += QString(u'\\') + character;
        else if (character < u' ')
            result += QString("\\u%1").arg(int(character.unicode()), 4, 16, QChar(u'0'));
        else
            result += character;
    }
    return result;
}

QString TDataBaseStringRoutines::htmlencode(const QString& text)
{
    QString result;
    // Escaping comes first, so the ampersands of the references added below are not escaped again.
    // Going by code point gives one reference for a character that takes two UTF-16 units: U+1F600
    // becomes &#128512;.
    for (const char32_t code : text.toHtmlEscaped().toUcs4()) {
        if (!isAllowedInXml(code))
            result += u' ';
        else if (code > '~' || code == '\'')
            result += "&#" + QString::number(code) + u';';
        else
            result += QChar(code);
    }
    return result;
}

QString TDataBaseStringRoutines::IncrementString(const QString& text, int step)
{
    QString result = text;
    auto at = result.size();
    // Text behind the last number is skipped here and kept: "A9B" raised by 1 gives "A10B".
    while (at > 0 && !isDigit(result[at - 1]))
        --at;
    if (at == 0)
        return text + QString::number(step);
    // Digit by digit: a barcode's number can be longer than any integer.
    int carry = step;
    // The step starts as the carry. "F095" raised by 12 gives 5 + 12 = 17, so 7 carry 1, then 0
    // carry 1, then 1: "F107". A carry that is left when the digits run out is inserted before
    // them.
    for (; carry > 0 && at > 0 && isDigit(result[at - 1]); --at) {
        const int sum = result[at - 1].digitValue() + carry;
        result[at - 1] = QChar(u'0' + sum % 10);
        carry = sum / 10;
    }
    return carry > 0 ? result.insert(at, QString::number(carry)) : result;
}

QString TDataBaseStringRoutines::StripNumericAndSpace(QString text)
{
    return text.removeIf([](QChar character) { return isDigit(character) || character == u' '; });
}

QString TWebTransArray::transliterate(const QString& text)
{
    QString result = text;
    for (QChar& character : result)
        character = plainLetter(character);
    return result;
}

} // namespace kzo
