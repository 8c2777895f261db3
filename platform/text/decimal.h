// An exact decimal number: amounts, weights and quantities keep this type from column to file.
#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace kzo {

enum class Rounding {
    HalfUp, // halves go away from zero
    HalfEven,
    TowardZero,
};

// Holds 18 significant digits. A result that needs more loses decimals; one whose whole part does
// not fit is an error.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : units_(whole) {}
    // From the plain form, "-12.50"; anything else is an error.
    explicit Decimal(const QString& text);

    static Decimal fromScaled(std::int64_t units, int scale);
    static Decimal fromDouble(double value);
    static std::optional<Decimal> parse(QStringView text, QChar separator = u'.');

    Decimal rounded(int places, Rounding rounding = Rounding::HalfUp) const;
    Decimal dividedBy(Decimal divisor, int places, Rounding rounding = Rounding::HalfUp) const;
    // This number times ten to the power of places, as a whole number: scaled(2) gives cents.
    std::int64_t scaled(int places, Rounding rounding = Rounding::HalfUp) const;
    std::int64_t toWhole(Rounding rounding) const { return scaled(0, rounding); }
    double toDouble() const;

    // The shortest form, "12.5".
    QString toPlainText(QChar separator = u'.') const;
    // With exactly this many decimals, "12.50".
    QString toFixedText(int places, QChar separator = u'.') const;
    void appendFixedText(QString& text, int places, QChar separator = u'.') const;

    bool isZero() const { return units_ == 0; }
    Decimal abs() const { return units_ < 0 ? -*this : *this; }

    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    friend std::strong_ordering operator<=>(Decimal left, Decimal right);
    friend bool operator==(Decimal left, Decimal right) { return (left <=> right) == 0; }

private:
    using Wide = __int128;

    static Decimal fromWide(Wide units, int scale);
    Wide unitsAt(int scale, Rounding rounding = Rounding::HalfUp) const;

    std::int64_t units_ = 0;
    int scale_ = 0;
};

} // namespace kzo
