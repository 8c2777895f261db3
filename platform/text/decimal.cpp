/*
 * Does exact arithmetic on a 64-bit count of units and a scale: 12.50 is 1250 at scale 2. Sums and
 * differences are taken at the larger of two scales and products at the sum of both, in 128 bits;
 * fromWide then brings the result back to 64 bits by giving up decimals, and throws when there are
 * none left to give. Rounding happens in divide alone, which unitsAt, fromWide and dividedBy
 * share.
 */
#include "platform/text/decimal.h"

#include "platform/error.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kzo {
namespace {

using Wide = __int128;

// With scales from 0 to 18, 64-bit units times a power of ten stay below 10^37, so unitsAt can
// multiply in 128 bits without an overflow check.
constexpr int maxScale = 18;

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

bool fits(Wide value)
{
    // The range is symmetric: the lowest int64 does not fit, so a value that fits also does with
    // its sign changed.
    return magnitude(value) <= std::numeric_limits<std::int64_t>::max();
}

[[noreturn]] void throwTooLarge()
{
    throw Error("Het getal is te groot.");
}

Wide divide(Wide dividend, Wide divisor, Rounding rounding)
{
    const Wide quotient = dividend / divisor;
    const Wide rest = magnitude(dividend % divisor);
    // Comparing the rest with what is missing to the next unit avoids doubling it, which could
    // overflow. For 25 / 10 both are 5: HalfUp gives 3, HalfEven keeps the even 2.
    const Wide toNext = magnitude(divisor) - rest;
    const bool halfGoesUp = rounding == Rounding::HalfUp || quotient % 2 != 0;
    if (rounding == Rounding::TowardZero || rest < toNext || (rest == toNext && !halfGoesUp))
        return quotient;
    // The sign comes from the operands, as the quotient may be 0: -7 / 10 must become -1.
    return quotient + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

Wide shiftedLeft(Wide value, int places)
{
    Wide result = 0;
    // Checked, because 18 places and a divisor of scale 18 can ask for a factor of 10^36, with
    // which 171 units already overflow.
    if (__builtin_mul_overflow(value, powerOfTen(places), &result))
        throwTooLarge();
    return result;
}

} // namespace

Decimal::Decimal(const QString& text)
{
    const auto parsed = parse(text);
    if (!parsed)
        throw Error("'" + text + "' is geen geldig getal.");
    *this = *parsed;
}

Decimal Decimal::fromScaled(std::int64_t units, int scale)
{
    Decimal number;
    number.units_ = units;
    number.scale_ = scale;
    return number;
}

Decimal Decimal::fromWide(Wide units, int scale)
{
    int surplus = std::max(0, scale - maxScale);
    // Divides the original units each time, so rounding happens once. In steps, 449 would become
    // 45 and then 5, instead of 4.
    const auto reduced = [&] { return divide(units, powerOfTen(surplus), Rounding::HalfUp); };
    if (surplus == 0 && fits(units))
        return fromScaled(std::int64_t(units), scale);
    while (!fits(reduced()))
        ++surplus;
    // More digits dropped than there were decimals means that the whole part itself does not fit.
    if (surplus > scale)
        throwTooLarge();
    return fromScaled(std::int64_t(reduced()), scale - surplus);
}

Decimal Decimal::fromDouble(double value)
{
    // Written as a negation so that NaN, for which each comparison is false, is refused too.
    if (!(std::abs(value) < 9e18))
        throwTooLarge();
    // Fifteen digits are all that a double holds for certain.
    const int wholeDigits = value == 0 ? 1 : int(std::floor(std::log10(std::abs(value)))) + 1;
    // 1234.5 has 4 whole digits and gets 11 decimals; 0.00123 counts as -2 whole digits and gets
    // 17.
    return Decimal(QString::number(value, 'f', std::clamp(15 - wholeDigits, 0, maxScale)));
}

std::optional<Decimal> Decimal::parse(QStringView text, QChar separator)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    Wide units = 0;
    int scale = 0;
    bool inFraction = false;
    bool hasDigit = false;
    for (const QChar character : text) {
        if (character == separator && !inFraction) {
            inFraction = true;
            continue;
        }
        if (character < u'0' || character > u'9')
            return std::nullopt;
        hasDigit = true;
        // One decimal beyond maxScale is kept, for fromWide to round on; later ones are only
        // checked to be digits.
        if (scale > maxScale)
            continue;
        units = units * 10 + (character.unicode() - u'0');
        scale += inFraction;
        // Testing at each whole digit keeps units far from overflow. The spare 1 leaves room for a
        // fraction that rounds up, as in 9223372036854775806.5, so fromWide does not throw here.
        if (!inFraction && !fits(units + 1))
            return std::nullopt;
    }
    // Refuses "", "-" and "."; "5." and ".5" pass.
    if (!hasDigit)
        return std::nullopt;
    return fromWide(negative ? -units : units, scale);
}

Decimal::Wide Decimal::unitsAt(int scale, Rounding rounding) const
{
    if (scale >= scale_)
        return units_ * powerOfTen(scale - scale_);
    return divide(units_, powerOfTen(scale_ - scale), rounding);
}

Decimal Decimal::rounded(int places, Rounding rounding) const
{
    // Never adds decimals: 1.5 rounded to 3 places keeps scale 1.
    return places >= scale_ ? *this : fromWide(unitsAt(places, rounding), places);
}

Decimal Decimal::dividedBy(Decimal divisor, int places, Rounding rounding) const
{
    if (divisor.isZero())
        throw Error("Er kan niet door nul worden gedeeld.");
    // The power of ten that brings the quotient to the scale asked for. For 1 / 0.3 in 2 places it
    // is 2 + 1 - 0 = 3, and 1000 / 3 gives 333, or 3.33. A negative shift enlarges the divisor
    // instead, so nothing is rounded beforehand.
    const int shift = places + divisor.scale_ - scale_;
    return fromWide(divide(shiftedLeft(units_, std::max(shift, 0)),
                           shiftedLeft(divisor.units_, std::max(-shift, 0)), rounding),
                    places);
}

std::int64_t Decimal::scaled(int places, Rounding rounding) const
{
    const Wide units = unitsAt(places, rounding);
    if (!fits(units))
        throwTooLarge();
    return std::int64_t(units);
}

double Decimal::toDouble() const
{
    return double(units_) / double(powerOfTen(scale_));
}

QString Decimal::toPlainText(QChar separator) const
{
    int places = scale_;
    // 12500 at scale 3 loses two zeros and is written with one decimal, "12.5"; zero ends at no
    // decimals.
    for (auto units = units_; places > 0 && units % 10 == 0; units /= 10)
        --places;
    return toFixedText(places, separator);
}

QString Decimal::toFixedText(int places, QChar separator) const
{
    QString text;
    appendFixedText(text, places, separator);
    return text;
}

void Decimal::appendFixedText(QString& text, int places, QChar separator) const
{
    const Decimal number = rounded(places);
    // The digits from the last one back, the decimals made up to places, at least one whole.
    QVarLengthArray<QChar, 48> reversed;
    for (int zero = number.scale_; zero < places; ++zero)
        reversed.append(u'0');
    auto units = std::uint64_t(magnitude(number.units_));
    // Runs on after the units are used up until a whole digit stands: 5 units in 2 places give
    // "0.05".
    for (; units > 0 || reversed.size() <= places; units /= 10) {
        if (places > 0 && reversed.size() == places)
            reversed.append(separator);
        reversed.append(QChar(char16_t(u'0' + units % 10)));
    }
    // Looks at the rounded number, so -0.001 in 2 places is "0.00" without a sign.
    if (number.units_ < 0)
        reversed.append(u'-');
    std::reverse(reversed.begin(), reversed.end());
    text.append(reversed.data(), reversed.size());
}

Decimal operator+(Decimal left, Decimal right)
{
    const int scale = std::max(left.scale_, right.scale_);
    return Decimal::fromWide(left.unitsAt(scale) + right.unitsAt(scale), scale);
}

Decimal operator-(Decimal left, Decimal right)
{
    const int scale = std::max(left.scale_, right.scale_);
    return Decimal::fromWide(left.unitsAt(scale) - right.unitsAt(scale), scale);
}

Decimal operator*(Decimal left, Decimal right)
{
    return Decimal::fromWide(Wide(left.units_) * right.units_, left.scale_ + right.scale_);
}

std::strong_ordering operator<=>(Decimal left, Decimal right)
{
    const int scale = std::max(left.scale_, right.scale_);
    // Compares values, not forms: 1.5 equals 1.50.
    return left.unitsAt(scale) <=> right.unitsAt(scale);
}

} // namespace kzo
