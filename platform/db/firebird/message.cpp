/*
 * Carries values between Value and the flat buffer in which Firebird receives a statement's
 * parameters and delivers its rows. The constructor turns the engine's description into a Column
 * and a Slot for each value, under the same index; read and write then choose the conversion by
 * the slot's SQL type. A null is told by a separate indicator, not by the data. Blobs do not
 * travel in the buffer: it holds their id, and the contents go through the attachment's current
 * transaction. Failing engine calls come out as DatabaseError through status().
 */
#include "platform/db/firebird/message.h"

#include "platform/text/ansi.h"
#include "platform/text/strings.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace kzo::firebird {
namespace {

using Firebird::IBlob;
using Firebird::IMessageMetadata;

// ISC_DATE counts days from this one, QDate counts Julian days: 1 January 1970 is Julian day
// 2440588 and so ISC_DATE 40587.
constexpr qint64 julianDayOfDayZero = 2400001; // 17 November 1858
constexpr unsigned ticksPerMillisecond = 10;
// The size of readBlob's buffer and the largest piece that writeBlob hands over at once.
constexpr unsigned segmentSize = 32768;
constexpr unsigned unicodeFss = 3;
constexpr unsigned utf8 = 4;

// NUMERIC and DECIMAL are stored as whole numbers with a scale. A NUMERIC(9,0) has scale 0, and
// only its subtype sets it apart from a plain INTEGER. Types without a case here count as Text,
// but read still refuses them by their SQL type.
ColumnType typeOf(unsigned sqlType, int subType, int scale)
{
    const bool isNumeric = scale != 0 || subType != 0;
    switch (sqlType) {
    case SQL_SHORT:
        return isNumeric ? ColumnType::Numeric : ColumnType::SmallInt;
    case SQL_LONG:
        return isNumeric ? ColumnType::Numeric : ColumnType::Integer;
    case SQL_INT64:
        return isNumeric ? ColumnType::Numeric : ColumnType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ColumnType::Float;
    case SQL_BOOLEAN:
        return ColumnType::Boolean;
    case SQL_TYPE_DATE:
        return ColumnType::Date;
    case SQL_TYPE_TIME:
        return ColumnType::Time;
    case SQL_TIMESTAMP:
        return ColumnType::Timestamp;
    case SQL_BLOB:
        return subType == isc_blob_text ? ColumnType::Memo : ColumnType::Blob;
    default:
        return ColumnType::Text;
    }
}

Column describe(IMessageMetadata& metadata, unsigned index)
{
    // Firebird gives the scale as a power of ten, so -2 means two decimals.
    const int scale = -metadata.getScale(status(), index);
    Column column{.name = metadata.getAlias(status(), index),
                  .table = metadata.getRelation(status(), index),
                  .field = metadata.getField(status(), index),
                  .type = typeOf(metadata.getType(status(), index),
                                 metadata.getSubType(status(), index), scale)};
    if (column.type == ColumnType::Numeric)
        column.scale = scale;
    // A double precision column is left out and keeps 0.
    if (const unsigned type = metadata.getType(status(), index);
        type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64 || type == SQL_FLOAT)
        column.storedBytes = int(metadata.getLength(status(), index));
    if (column.type == ColumnType::Text) {
        // The low byte is the character set, the rest is the collation. The length is in bytes: a
        // VARCHAR(20) in UTF-8 reports 80, which gives a size of 20.
        const unsigned charset = metadata.getCharSet(status(), index) & 0xff;
        const unsigned bytesPerCharacter = charset == utf8 ? 4 : charset == unicodeFss ? 3 : 1;
        column.size = int(metadata.getLength(status(), index) / bytesPerCharacter);
    }
    return column;
}

// Every text travels with its length.
Handle<IMessageMetadata> simplified(IMessageMetadata& described)
{
    const Handle<Firebird::IMetadataBuilder> builder(described.getBuilder(status()));
    for (unsigned index = 0; index < described.getCount(status()); ++index) {
        if (described.getType(status(), index) == SQL_TEXT)
            builder->setType(status(), index, SQL_VARYING);
    }
    // A varying text has a length in front of it, so the builder lays out the buffer anew. Offsets
    // must come from this result and not from the original description.
    return Handle<IMessageMetadata>(builder->getMetadata(status()));
}

QDate dateFrom(ISC_DATE day)
{
    return QDate::fromJulianDay(day + julianDayOfDayZero);
}

ISC_DATE dayOf(QDate date)
{
    return ISC_DATE(date.toJulianDay() - julianDayOfDayZero);
}

// Ticks are tenths of a millisecond and QTime goes no finer, so the rest is dropped: 12345 ticks
// become 1234 ms, and would be written back as 12340.
QTime timeFrom(ISC_TIME ticks)
{
    return QTime::fromMSecsSinceStartOfDay(int(ticks / ticksPerMillisecond));
}

ISC_TIME ticksOf(QTime time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * ticksPerMillisecond;
}

// The whole number that is stored for a value: 12.34 in a column with scale 2 becomes 1234.
template <typename Type>
Type unitsOf(const Value& value, const Column& column)
{
    // A whole number goes as it is: a Decimal cannot hold the smallest BIGINT.
    const auto units = value.holds<std::int64_t>() && column.scale == 0
                           ? value.toInt64()
                           : value.toDecimal().scaled(column.scale);
    // The check is on the stored units, so the scale counts: 400.00 with scale 2 is 40000, which
    // does not fit a SMALLINT.
    if (!std::in_range<Type>(units))
        throw DatabaseError("Het getal " + value.toText() + " is te groot voor zijn kolom.");
    return Type(units);
}

QByteArray readBlob(ISC_QUAD id, Attachment& attachment)
{
    Handle<IBlob> blob(
        attachment.handle().openBlob(status(), attachment.transaction(), &id, 0, nullptr));
    // Not a default QByteArray, which would be null: an empty blob is a value too.
    QByteArray bytes("");
    std::array<char, segmentSize> segment;
    unsigned length = 0;
    // A segment larger than the buffer comes in several calls with another result code. Each
    // delivers bytes to keep, so only the end of the data stops the loop.
    while (blob->getSegment(status(), segmentSize, segment.data(), &length)
           != Firebird::IStatus::RESULT_NO_DATA) {
        bytes.append(segment.data(), length);
    }
    finish(blob, &IBlob::close);
    return bytes;
}

// Stores the bytes as a new blob in the current transaction and returns the id that goes into the
// buffer. Empty bytes still make a blob, one without segments.
ISC_QUAD writeBlob(const QByteArray& bytes, Attachment& attachment)
{
    ISC_QUAD id;
    Handle<IBlob> blob(
        attachment.handle().createBlob(status(), attachment.transaction(), &id, 0, nullptr));
    // 70000 bytes go as 32768, 32768 and 4464.
    for (qsizetype at = 0; at < bytes.size(); at += segmentSize) {
        const auto length = std::min<qsizetype>(segmentSize, bytes.size() - at);
        blob->putSegment(status(), unsigned(length), bytes.data() + at);
    }
    // An explicit close, so that its failure is reported before the id is used; the handle alone
    // would only release the interface.
    finish(blob, &IBlob::close);
    return id;
}

} // namespace

Message::Message(IMessageMetadata* described)
{
    // Owned from the first line on, so that the description is also released when a later call
    // throws.
    const Handle<IMessageMetadata> original(described);
    metadata_ = simplified(*original);
    std::vector<Column> columns;
    for (unsigned index = 0; index < original->getCount(status()); ++index) {
        columns.push_back(describe(*original, index));
        // The layout comes from the simplified description, which the buffer follows. Only the
        // original still knows which texts were CHAR.
        slots_.push_back({.sqlType = metadata_->getType(status(), index),
                          .length = metadata_->getLength(status(), index),
                          .offset = metadata_->getOffset(status(), index),
                          .nullOffset = metadata_->getNullOffset(status(), index),
                          .isPadded = original->getType(status(), index) == SQL_TEXT});
    }
    // Shared, so that rows can keep their columns after this message is gone.
    columns_ = std::make_shared<Columns>(std::move(columns));
    buffer_.resize(metadata_->getMessageLength(status()));
}

// Copies instead of casting the pointer, since a char buffer promises no alignment for the type.
// The type must be the one that belongs to the slot.
template <typename Type>
Type Message::get(unsigned offset) const
{
    Type value;
    std::memcpy(&value, &buffer_[offset], sizeof value);
    return value;
}

// The type of the argument decides how many bytes are written. That is why callers convert to the
// exact Firebird type first.
template <typename Type>
void Message::put(unsigned offset, Type value)
{
    std::memcpy(&buffer_[offset], &value, sizeof value);
}

// A varying text is a two-byte length followed by its bytes. The blanks with which a CHAR is
// filled up are taken off, so "ab   " from a CHAR(5) reads as "ab"; a VARCHAR keeps its own
// trailing blanks.
Value Message::readText(const Slot& slot) const
{
    const char* text = buffer_.data() + slot.offset + sizeof(ISC_USHORT);
    qsizetype length = get<ISC_USHORT>(slot.offset);
    while (slot.isPadded && length > 0 && text[length - 1] == ' ')
        --length;
    return storedText(QByteArrayView(text, length));
}

void Message::writeText(const Slot& slot, const Column& column, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Both limits are needed. A VARCHAR(3) in UTF-8 has room for 12 bytes, so "abcd" fits the slot
    // but not the column; the byte limit keeps the copy below inside the slot.
    if (characterCount(text) > column.size || bytes.size() > slot.length) {
        // A parameter has no column name, so the text itself tells which value it was; a long one
        // by its start.
        constexpr qsizetype shown = 80;
        const qsizetype count = characterCount(text);
        // All three go in with one call of arg, so a "%2" inside the user's text is not replaced.
        throw DatabaseError(QString("De tekst \"%1\" van %2 tekens past niet in een kolom van %3.")
                                .arg(count > shown ? firstCharacters(text, shown) + u'…' : text,
                                     QString::number(count), QString::number(column.size)));
    }
    // Bytes of an earlier, longer text may remain behind the new one; the length keeps them out.
    put(slot.offset, ISC_USHORT(bytes.size()));
    std::ranges::copy(bytes, buffer_.begin() + slot.offset + sizeof(ISC_USHORT));
}

Value Message::read(int index, Attachment& attachment) const
{
    // Checks the index for the columns as well, which have as many entries and are not checked
    // below.
    const Slot& slot = slots_.at(index);
    if (get<ISC_SHORT>(slot.nullOffset) != 0)
        return {};
    const Column& column = (*columns_)[index];
    // Without decimals the value stays a whole number; otherwise 1234 with scale 2 becomes the
    // Decimal 12.34.
    const auto number = [&](std::int64_t units) {
        return column.scale == 0 ? Value(units) : Value(Decimal::fromScaled(units, column.scale));
    };
    switch (slot.sqlType) {
    case SQL_VARYING:
        return readText(slot);
    case SQL_SHORT:
        return number(get<ISC_SHORT>(slot.offset));
    case SQL_LONG:
        return number(get<ISC_LONG>(slot.offset));
    case SQL_INT64:
        return number(get<ISC_INT64>(slot.offset));
    case SQL_FLOAT:
        return Value(double(get<float>(slot.offset)));
    case SQL_DOUBLE:
        return Value(get<double>(slot.offset));
    case SQL_BOOLEAN:
        return get<FB_BOOLEAN>(slot.offset) != 0;
    case SQL_TYPE_DATE:
        return dateFrom(get<ISC_DATE>(slot.offset));
    case SQL_TYPE_TIME:
        return timeFrom(get<ISC_TIME>(slot.offset));
    case SQL_TIMESTAMP: {
        const auto [day, ticks] = get<ISC_TIMESTAMP>(slot.offset);
        return Value::Timestamp{dateFrom(day), timeFrom(ticks)};
    }
    // The buffer holds only the id, so the contents are fetched here, while the transaction can
    // still be used. A memo goes through fitted, which turns the bytes into text.
    case SQL_BLOB:
        return column.type == ColumnType::Memo
                   ? column.fitted(readBlob(get<ISC_QUAD>(slot.offset), attachment))
                   : readBlob(get<ISC_QUAD>(slot.offset), attachment);
    default:
        throw DatabaseError("Kolom " + column.name + " is van een soort die niet wordt gelezen.");
    }
}

void Message::write(int index, const Value& value, Attachment& attachment)
{
    const Slot& slot = slots_.at(index);
    // Written for a value too, or a null from an earlier use of the buffer would remain. With a
    // null the data itself is left as it was.
    put(slot.nullOffset, ISC_SHORT(value.isNull() ? -1 : 0));
    if (value.isNull())
        return;
    const Column& column = (*columns_)[index];
    switch (slot.sqlType) {
    case SQL_VARYING:
        return writeText(slot, column, value.toText());
    case SQL_SHORT:
        return put(slot.offset, unitsOf<ISC_SHORT>(value, column));
    case SQL_LONG:
        return put(slot.offset, unitsOf<ISC_LONG>(value, column));
    case SQL_INT64:
        return put(slot.offset, unitsOf<ISC_INT64>(value, column));
    case SQL_FLOAT: {
        const double number = value.toDouble();
        // A finite number such as 1e39 has no place in a float and is refused. Infinity and NaN
        // pass, as a float can hold them.
        if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
            throw DatabaseError("Het getal " + value.toText() + " is te groot voor zijn kolom.");
        return put(slot.offset, float(number));
    }
    case SQL_DOUBLE:
        return put(slot.offset, value.toDouble());
    case SQL_BOOLEAN:
        return put(slot.offset, FB_BOOLEAN(value.toBool()));
    case SQL_TYPE_DATE:
        return put(slot.offset, dayOf(value.toDate()));
    case SQL_TYPE_TIME:
        return put(slot.offset, ticksOf(value.toTime()));
    case SQL_TIMESTAMP: {
        const auto [date, time] = value.toTimestamp();
        return put(slot.offset, ISC_TIMESTAMP{dayOf(date), ticksOf(time)});
    }
    // The blob is created at once, in the transaction that is current now; the statement that uses
    // its id must run in that same one.
    case SQL_BLOB:
        return put(slot.offset, writeBlob(value.toBytes(), attachment));
    case SQL_NULL: // "? is null" needs no value
        return;
    default:
        throw DatabaseError("Een parameter is van een soort die niet wordt geschreven.");
    }
}

} // namespace kzo::firebird
