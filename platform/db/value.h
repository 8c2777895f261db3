// One value of a column or parameter. Null converts to 0, false or empty; a text that is not what
// is asked for is an error, never 0.
#pragma once

#include "platform/text/decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

namespace kzo {

class Value {
public:
    // A moment on the wall clock, free of time zones as the database's timestamps are.
    struct Timestamp {
        QDate date;
        QTime time;
        bool operator==(const Timestamp&) const = default;
    };

    Value() = default;
    Value(std::integral auto number) : data_(std::int64_t(number)) {}
    template <typename Enum>
    Value(Enum code) requires std::is_enum_v<Enum> : data_(std::int64_t(code))
    {
    }
    Value(Decimal number) : data_(number) {}
    explicit Value(double number) : data_(number) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString(text)) {}
    Value(QByteArray bytes) : data_(std::move(bytes)) {}
    Value(Timestamp moment) : data_(moment) {}
    // An invalid date or time is null.
    Value(QDate date);
    Value(QTime time);
    Value(const QDateTime& moment);

    bool isNull() const { return holds<std::monostate>(); }
    bool isNumber() const { return holds<std::int64_t>() || holds<Decimal>() || holds<double>(); }
    template <typename Type>
    bool holds() const
    {
        return std::holds_alternative<Type>(data_);
    }

    // Numbers and dates are written and read as the regional settings have them.
    QString toText() const;
    Decimal toDecimal() const;
    double toDouble() const;
    std::int64_t toInt64() const;
    int toInt() const;
    bool toBool() const { return !toDecimal().isZero(); }
    Timestamp toTimestamp() const;
    QDate toDate() const { return toTimestamp().date; }
    QTime toTime() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    // Numbers compare by value whatever their kind.
    bool operator==(const Value& other) const;
    // The order of a sorted column: null first, texts without regard to case.
    bool sortsBefore(const Value& other) const;

private:
    std::variant<std::monostate, std::int64_t, Decimal, double, QString, QByteArray, QDate, QTime,
                 Timestamp>
        data_;
};

} // namespace kzo
