/*
 * Converts values to what a column can hold, and looks up the columns and values of a row by index
 * or by name. Names are kept in upper case and resolved to an index first. A row without values
 * still answers, with nulls and if need be with an empty set of columns.
 */
#include "platform/db/row.h"

#include "platform/error.h"
#include "platform/text/strings.h"

namespace kzo {

bool Column::isNumber() const
{
    using enum ColumnType;
    return type == SmallInt || type == Integer || type == BigInt || type == Numeric
           || type == Float;
}

Value Column::fitted(const Value& value) const
{
    const bool holdsText = type == ColumnType::Text || type == ColumnType::Memo;
    // A field left blank in an editor thus becomes null for a number or date, while a text column
    // keeps the blanks.
    if (value.isNull() || (!holdsText && value.holds<QString>() && value.toText().trimmed() == ""))
        return {};
    switch (type) {
    case ColumnType::Text:
        return firstCharacters(value.toText(), size);
    case ColumnType::Memo:
        return value.toText();
    case ColumnType::Blob:
        return value.toBytes();
    case ColumnType::SmallInt:
    case ColumnType::Integer:
    case ColumnType::BigInt:
        return value.toInt64();
    case ColumnType::Boolean:
        return value.toBool();
    case ColumnType::Numeric:
        return value.toDecimal().rounded(scale);
    case ColumnType::Float:
        return Value(value.toDouble());
    case ColumnType::Date:
        return value.toDate();
    case ColumnType::Time:
        return value.toTime();
    case ColumnType::Timestamp:
        return value.toTimestamp();
    }
    return value;
}

Columns::Columns(std::vector<Column> columns) : columns_(std::move(columns))
{
    // Backwards, because insert replaces an earlier entry: with ID, NAME, ID the key "ID" first
    // gets 2 and then 0.
    for (int index = size() - 1; index >= 0; --index)
        indexes_.insert(columns_[index].name.toUpper(), index);
}

int Columns::indexOf(const QString& name) const
{
    // The keys are in upper case, so a name already written that way is found without making a
    // converted copy.
    auto found = indexes_.find(name);
    if (found == indexes_.end())
        found = indexes_.find(name.toUpper());
    if (found == indexes_.end())
        throw Error("Veld '" + name + "' is niet gevonden.");
    return *found;
}

Row::Row(std::shared_ptr<const Columns> columns, std::vector<Value> values)
    : columns_(std::move(columns)), values_(std::move(values))
{
}

const Columns& Row::columns() const
{
    static const Columns none;
    return columns_ ? *columns_ : none;
}

const Value& Row::operator[](int index) const
{
    static const Value null;
    // Without values any index gives null, even one out of range; with values, at() throws for it.
    return values_.empty() ? null : values_.at(index);
}

const Value& Row::operator[](const QString& name) const
{
    // A row that has columns but no values still refuses an unknown name. Without columns the name
    // cannot be checked.
    return (*this)[columns_ ? columns_->indexOf(name) : 0];
}

} // namespace kzo
