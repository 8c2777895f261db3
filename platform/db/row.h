// The columns of a result, and one row of it.
#pragma once

#include "platform/db/value.h"

#include <QHash>

#include <memory>
#include <vector>

namespace kzo {

enum class ColumnType {
    Text,
    SmallInt,
    Integer,
    BigInt,
    Numeric,
    Float,
    Boolean,
    Date,
    Time,
    Timestamp,
    Memo,
    Blob
};

struct Column {
    QString name;  // in the result
    QString table; // where it is stored; both are empty for an expression
    QString field;
    ColumnType type = ColumnType::Text;
    int size = 0;        // of a text, in characters
    int scale = 0;       // number of decimals
    int storedBytes = 0; // of a number: 2, 4 or 8, and 4 for a single float; 0 when not known

    bool isNumber() const;
    // The value as this column would hold it. Text is cut to the column's size, as in an editor;
    // a blank text in any other kind of column is null.
    Value fitted(const Value& value) const;
};

// Names match in any case; of two columns with one name the first wins.
class Columns {
public:
    Columns() = default;
    explicit Columns(std::vector<Column> columns);

    int size() const { return int(columns_.size()); }
    auto begin() const { return columns_.begin(); }
    auto end() const { return columns_.end(); }
    const Column& operator[](int index) const { return columns_[index]; }
    const Column& operator[](const QString& name) const { return columns_[indexOf(name)]; }

    bool contains(const QString& name) const { return indexes_.contains(name.toUpper()); }
    // A column that is not there is an error.
    int indexOf(const QString& name) const;

private:
    std::vector<Column> columns_;
    QHash<QString, int> indexes_;
};

// A row without values stands for "not found"; all its columns read as null.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const Columns> columns, std::vector<Value> values);

    explicit operator bool() const { return !values_.empty(); }
    const Columns& columns() const;
    const Value& operator[](int index) const;
    const Value& operator[](const QString& name) const;

private:
    std::shared_ptr<const Columns> columns_;
    std::vector<Value> values_;
};

using Rows = std::vector<Row>;

// Values for a statement's "?" and ":name" parameters in order; a repeated name counts once.
using Params = std::vector<Value>;

struct Field {
    QString column;
    Value value;
};
using Fields = std::vector<Field>;

} // namespace kzo
