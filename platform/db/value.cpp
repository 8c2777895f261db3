/*
 * Converts the one value that a Value holds to the type asked for, and compares two of them.
 * toDecimal() and toTimestamp() are the hubs: the other number and date conversions go through
 * them unless the wanted kind is already held. A kind without a direct route is written by
 * toText() and parsed again.
 */
#include "platform/db/value.h"

#include "platform/error.h"
#include "platform/text/ansi.h"
#include "platform/text/formats.h"

#include <utility>

namespace kzo {

Value::Value(QDate date)
{
    if (date.isValid())
        data_ = date;
}

Value::Value(QTime time)
{
    if (time.isValid())
        data_ = time;
}

Value::Value(const QDateTime& moment)
{
    // Keeps the date and clock time that the QDateTime shows and drops its zone: 14:00 UTC is
    // stored as 14:00.
    if (moment.isValid())
        data_ = Timestamp{moment.date(), moment.time()};
}

QString Value::toText() const
{
    if (const auto* text = std::get_if<QString>(&data_))
        return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&data_))
        return QString::number(*whole);
    if (isNumber())
        return formatNumber(toDecimal());
    if (const auto* bytes = std::get_if<QByteArray>(&data_))
        return storedText(*bytes);
    if (const auto* time = std::get_if<QTime>(&data_))
        return formatTime(*time);
    if (isNull())
        return {};
    // Only QDate and Timestamp get this far, and toTimestamp() answers both without calling
    // toText(). A new kind in the variant needs its own branch above, or the two would call each
    // other without end.
    const auto [date, time] = toTimestamp();
    return formatDateTime(date, time);
}

Decimal Value::toDecimal() const
{
    if (const auto* number = std::get_if<Decimal>(&data_))
        return *number;
    if (const auto* whole = std::get_if<std::int64_t>(&data_))
        return *whole;
    if (const auto* number = std::get_if<double>(&data_))
        return Decimal::fromDouble(*number);
    return isNull() ? Decimal() : parseNumber(toText());
}

double Value::toDouble() const
{
    const auto* number = std::get_if<double>(&data_);
    return number ? *number : toDecimal().toDouble();
}

std::int64_t Value::toInt64() const
{
    const auto* whole = std::get_if<std::int64_t>(&data_);
    // A fraction is rounded, so 2.5 gives 3. A whole number skips Decimal.
    return whole ? *whole : toDecimal().toWhole(Rounding::HalfUp);
}

int Value::toInt() const
{
    const auto whole = toInt64();
    // 3000000000 is refused here instead of wrapping to another number.
    if (!std::in_range<int>(whole))
        throw Error("Het getal " + toText() + " is te groot.");
    return int(whole);
}

Value::Timestamp Value::toTimestamp() const
{
    if (const auto* moment = std::get_if<Timestamp>(&data_))
        return *moment;
    if (const auto* date = std::get_if<QDate>(&data_))
        return {*date, QTime(0, 0)};
    // Both parts are then invalid, which the QDate and QTime constructors turn back into null.
    if (isNull())
        return {};
    const QDateTime moment = parseDateTime(toText());
    return {moment.date(), moment.time()};
}

QTime Value::toTime() const
{
    if (const auto* time = std::get_if<QTime>(&data_))
        return *time;
    // A text is read as a time by itself; a date goes through toTimestamp() and gives midnight.
    return holds<QString>() ? parseTime(toText()) : toTimestamp().time;
}

QDateTime Value::toDateTime() const
{
    const auto [date, time] = toTimestamp();
    return {date, time};
}

QByteArray Value::toBytes() const
{
    const auto* bytes = std::get_if<QByteArray>(&data_);
    return bytes ? *bytes : toText().toUtf8();
}

bool Value::operator==(const Value& other) const
{
    // Only numbers are compared across kinds. A QDate and a Timestamp at midnight of that day are
    // unequal, while two nulls are equal.
    if (data_.index() != other.data_.index() && isNumber() && other.isNumber())
        return toDecimal() == other.toDecimal();
    return data_ == other.data_;
}

bool Value::sortsBefore(const Value& other) const
{
    // Null sorts before 5, 5 not before null, and null not before null, as a strict order for
    // sorting requires.
    if (isNull() || other.isNull())
        return !other.isNull();
    if (holds<double>() && other.isNumber())
        return toDouble() < other.toDouble();
    if (isNumber() && other.isNumber())
        return toDecimal() < other.toDecimal();
    // Other mixed kinds follow the order of the variant's alternatives, so numbers come before
    // texts and reordering the variant changes the sorting.
    if (data_.index() != other.data_.index())
        return data_.index() < other.data_.index();
    if (holds<QDate>() || holds<Timestamp>()) {
        const Timestamp left = toTimestamp();
        const Timestamp right = other.toTimestamp();
        return std::pair(left.date, left.time) < std::pair(right.date, right.time);
    }
    return toText().compare(other.toText(), Qt::CaseInsensitive) < 0;
}

} // namespace kzo
