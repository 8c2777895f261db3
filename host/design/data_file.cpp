/*
 * Turns column values into text and back, and frames rows of such text as a file of lines. A
 * writer sends the header, a line per row and the end line with the row count. On the way back the
 * frame is checked first and the rows are kept as slices of the content. A row is split on its
 * tabs when it is asked for, and its values then still need decoding against their columns. Tabs
 * and line breaks serve as separators, so texts are escaped before they go into a line.
 */
#include "host/design/data_file.h"

#include "platform/error.h"
#include "platform/text/ansi.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kzo {
namespace {

// Compared with the whole first line, so a carriage return or blank after it makes the file
// unrecognised.
constexpr char signature[] = "KZO-DATA 1";
// Cannot clash with a text: a text that reads \N has its backslash doubled on the way out, and N
// is not a letter of the table below.
const QString nullText = QStringLiteral("\\N");

// A character that a text cannot hold as it is in a line, and the letter that stands for it after a
// backslash.
struct Escape {
    char16_t character;
    char16_t letter;
};
// Searched by character when writing and by letter when reading, so both columns must stay free of
// duplicates. The backslash has to be among them, or a text with a backslash and a t would come
// back as a tab.
constexpr Escape escapes[] = {{u'\\', u'\\'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'}};

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const auto* escape = std::ranges::find(escapes, c.unicode(), &Escape::character);
        if (escape == std::end(escapes)) {
            out += c;
        } else {
            out += u'\\';
            out += QChar(escape->letter);
        }
    }
    return out;
}

QString unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'\\') {
            out += text[at];
            continue;
        }
        // Steps on to the letter, so that a pair is used up in one round. Two backslashes and a t
        // give one backslash and a t, not a backslash and a tab.
        if (++at == text.size())
            throw Error("een tekst eindigt op een losse \\");
        const auto* escape = std::ranges::find(escapes, text[at].unicode(), &Escape::letter);
        if (escape == std::end(escapes))
            throw Error(QString("onbekend teken na \\: %1").arg(text[at]));
        out += QChar(escape->character);
    }
    return out;
}

// Does not return, which lets the callers use the parsed value after their test without a second
// branch.
[[noreturn]] void unreadable(const QString& text)
{
    throw Error("\"" + text + "\" is geen geldige waarde");
}

// A scaled number is kept as a whole one of two, four or eight bytes, which bounds its range.
bool fitsItsStorage(std::int64_t units, const Column& column)
{
    // The units are the number without its decimal point: at a scale of 2, 327.67 is 32767 and
    // still fits two bytes, while 327.68 does not. Eight bytes need no test, as the units are
    // already a 64-bit number.
    switch (column.storedBytes) {
    case sizeof(std::int16_t):
        return std::in_range<std::int16_t>(units);
    case sizeof(std::int32_t):
        return std::in_range<std::int32_t>(units);
    default:
        return true;
    }
}

} // namespace

QString encodeDataValue(const Value& value, ColumnType type)
{
    // Comes before the switch, so that no conversion below has to deal with null.
    if (value.isNull())
        return nullText;
    switch (type) {
    case ColumnType::SmallInt:
    case ColumnType::Integer:
    case ColumnType::BigInt:
    case ColumnType::Boolean:
        return QString::number(value.toInt64());
    case ColumnType::Numeric:
        return value.toDecimal().toPlainText();
    case ColumnType::Float:
        // Seventeen significant digits are enough to read the very same double back.
        return QString::number(value.toDouble(), 'g', 17);
    case ColumnType::Date:
        return value.toDate().toString(Qt::ISODate);
    case ColumnType::Time:
        return value.toTime().toString(Qt::ISODateWithMs);
    case ColumnType::Timestamp: {
        // As stored: a local QDateTime would lose the hour that the clock skips in spring.
        const auto [date, time] = value.toTimestamp();
        return date.toString(Qt::ISODate) + u'T' + time.toString(Qt::ISODateWithMs);
    }
    case ColumnType::Blob:
        return QString::fromLatin1(value.toBytes().toBase64());
    case ColumnType::Text:
    case ColumnType::Memo:
        return escaped(value.toText());
    }
    return escaped(value.toText());
}

Value decodeDataValue(const QString& text, const Column& column)
{
    if (text == nullText)
        return {};
    bool ok = true;
    // Shares ok with the Float case. A number beyond 64 bits already fails in toLongLong, so for
    // BigInt the bounds exclude nothing more.
    const auto whole = [&](std::int64_t lowest, std::int64_t highest) {
        const qint64 number = text.toLongLong(&ok);
        if (!ok || number < lowest || number > highest)
            unreadable(text);
        return Value(number);
    };
    switch (column.type) {
    case ColumnType::SmallInt:
        return whole(std::numeric_limits<std::int16_t>::min(),
                     std::numeric_limits<std::int16_t>::max());
    case ColumnType::Integer:
        return whole(std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max());
    case ColumnType::BigInt:
        return whole(std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::int64_t>::max());
    case ColumnType::Boolean:
        return whole(0, 1);
    case ColumnType::Numeric: {
        // The column would round what it cannot keep.
        const auto number = Decimal::parse(text);
        // With a scale of 2, 1.25 passes and 1.255 is refused, because rounding changes it.
        if (!number || number->rounded(column.scale) != *number)
            unreadable(text);
        // An Error raised while scaling, and the one that unreadable throws inside this block,
        // both end in the catch and come out as the same message about the text.
        try {
            if (!fitsItsStorage(number->scaled(column.scale), column))
                unreadable(text);
        } catch (const Error&) {
            unreadable(text);
        }
        return *number;
    }
    case ColumnType::Float: {
        const double number = text.toDouble(&ok);
        const bool isSingle = column.storedBytes == sizeof(float);
        if (!ok || !std::isfinite(number)
            || (isSingle && std::abs(number) > std::numeric_limits<float>::max()))
            unreadable(text);
        return Value(number);
    }
    case ColumnType::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // Qt reads some dates more loosely than it writes them. Writing the date back and
        // comparing leaves one spelling for each day.
        if (!date.isValid() || date.toString(Qt::ISODate) != text)
            unreadable(text);
        return date;
    }
    case ColumnType::Time: {
        const QTime time = QTime::fromString(text, Qt::ISODateWithMs);
        if (!time.isValid())
            unreadable(text);
        return time;
    }
    case ColumnType::Timestamp: {
        // A wall-clock moment, without a zone, as the export writes it.
        static const QRegularExpression moment(
            R"(^(\d{4}-\d\d-\d\d)T(\d\d:\d\d(:\d\d(\.\d{1,3})?)?)$)");
        const QRegularExpressionMatch parts = moment.match(text);
        // Without a match the captures are empty and give an invalid date and time, so the single
        // condition below covers both a wrong form and an impossible moment such as month 13.
        const QDate date = QDate::fromString(parts.captured(1), Qt::ISODate);
        const QTime time = QTime::fromString(parts.captured(2), Qt::ISODateWithMs);
        if (!parts.hasMatch() || !date.isValid() || !time.isValid())
            unreadable(text);
        return Value::Timestamp{date, time};
    }
    case ColumnType::Blob: {
        const QByteArray encoded = text.toLatin1();
        const auto bytes =
            QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        // Only the form that the export writes: padded, and nothing that decodes two ways.
        if (!bytes || (*bytes).toBase64() != encoded)
            unreadable(text);
        return *bytes;
    }
    case ColumnType::Text:
    case ColumnType::Memo:
        break;
    }
    // The two text types arrive here. The length is taken after unescaping and in whole code
    // points, so an escaped tab counts as one character, and so does one that takes two UTF-16
    // units. A size of 0 sets no limit, nor does a Memo have one.
    const QString unescapedText = unescaped(text);
    if (column.type == ColumnType::Text && column.size > 0
        && unescapedText.toUcs4().size() > column.size)
        throw Error(QString("\"%1\" is langer dan %2 tekens").arg(unescapedText).arg(column.size));
    return unescapedText;
}

QByteArray dataFileHeader(const QString& table, const QStringList& columns)
{
    return QString("%1\nTABLE\t%2\nCOLUMNS\t%3\n")
        .arg(signature, table, columns.join(u'\t'))
        .toUtf8();
}

// Expects values that encodeDataValue has made: a raw tab or line break would be read back as a
// separator.
QByteArray dataFileLine(const std::vector<QString>& encoded)
{
    QByteArray line;
    for (const QString& value : encoded) {
        if (!line.isEmpty())
            line += '\t';
        line += value.toUtf8();
    }
    return line + '\n';
}

QByteArray dataFileEnd(qsizetype rowCount)
{
    return "END\t" + QByteArray::number(rowCount) + '\n';
}

// Makes the error but leaves the throwing to the caller. Lines count from 1.
Error damagedDataFile(qsizetype line, const QString& what)
{
    return Error(QString("Het gegevensbestand is beschadigd (regel %1): %2.").arg(line).arg(what));
}

std::vector<QString> DataFile::valuesOf(std::size_t row) const
{
    const QString line = storedText(rows[row]);
    std::vector<QString> values;
    values.reserve(columns.size());
    for (const QStringView value : QStringView(line).split(u'\t'))
        values.push_back(value.toString());
    if (qsizetype(values.size()) != columns.size())
        throw damagedDataFile(firstRowLine + qsizetype(row), "het aantal waarden klopt niet");
    return values;
}

DataFile parseDataFile(const QByteArray& content)
{
    std::vector<QByteArrayView> lines;
    for (qsizetype start = 0; start < content.size();) {
        const qsizetype end = content.indexOf('\n', start);
        // Each line must be closed by a line break, which finds a file cut off within a line; one
        // cut off between two lines lacks its END. The current line is not in the list yet, hence
        // the 1 added to its number.
        if (end < 0)
            throw damagedDataFile(qsizetype(lines.size()) + 1,
                                  "de laatste regel is niet afgemaakt");
        const QByteArrayView line = QByteArrayView(content).sliced(start, end - start);
        // Stateless makes a character that is broken off at the end of the line an error, instead
        // of a remainder kept for a following call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoding takes place in this conversion to QString, so it must come before hasError,
        // although the text itself is not used.
        const QString decoded = utf8(line);
        if (utf8.hasError())
            throw damagedDataFile(qsizetype(lines.size()) + 1, "de tekst is geen geldige UTF-8");
        lines.push_back(line);
        start = end + 1;
    }
    // Three header lines and the end line are the least, for a file without rows. The size is
    // tested first, because the indexes below rely on it.
    if (lines.size() < 4 || lines[0] != signature)
        throw damagedDataFile(1, "dit is geen gegevensbestand van een formulier");
    // Takes an index from 0 and gives what follows the tag and its tab.
    const auto tagged = [&](std::size_t index, QByteArrayView tag) {
        const QString line = QString::fromUtf8(lines[index]);
        if (!line.startsWith(QString::fromLatin1(tag) + u'\t'))
            throw damagedDataFile(qsizetype(index) + 1,
                                  "\"" + QString::fromLatin1(tag) + "\" ontbreekt");
        return line.mid(tag.size() + 1);
    };
    DataFile file{tagged(1, "TABLE"), tagged(2, "COLUMNS").split(u'\t')};
    const std::size_t last = lines.size() - 1;
    bool ok = false;
    const qsizetype count = tagged(last, "END").toLongLong(&ok);
    // With two rows there are six lines, so last is 5 and the count must be 5 - 3 = 2.
    if (!ok || count != qsizetype(last) - 3)
        throw damagedDataFile(qsizetype(last) + 1, "het aantal rijen klopt niet");
    file.rows.assign(lines.begin() + 3, lines.begin() + qsizetype(last));
    return file;
}

} // namespace kzo
