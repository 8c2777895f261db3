/*
 * Splits address lines into street, number, addition, postcode and city, and replaces empty or
 * variant country names. SplitStreetAndNumber() picks one way of splitting: a format with a fixed
 * place for the number goes first, then the American way, then the Dutch or the foreign one by
 * country. Parts that are not found stay empty, which Address::isComplete() reports for postcode
 * and number.
 */
#include "shipping/address.h"

#include "platform/text/strings.h"
#include "shipping/countries.h"

namespace kzo::shipping {
namespace {

// "Hoofdstraat 12-14b"
void splitNumberLast(Address& address, const QString& line)
{
    // Searches from the right. In "Hoofdstraat 12-14b" the last digit puts end at 17, and the run
    // of digits, blanks and hyphens before it puts start at 11: street "Hoofdstraat", number
    // "12-14", addition "b". Without any digit the whole line is the street.
    const QString text = line.trimmed();
    auto end = text.size();
    while (end > 0 && !isDigit(text[end - 1]))
        --end;
    if (end == 0) {
        address.street = text;
        return;
    }
    auto start = end;
    while (start > 0
           && (isDigit(text[start - 1]) || text[start - 1] == u' ' || text[start - 1] == u'-'))
        --start;
    address.street = text.left(start).trimmed();
    address.number = text.mid(start, end - start).trimmed();
    address.addition = text.mid(end).trimmed();
}

// "221 Baker Street"
void splitNumberFirst(Address& address, const QString& line)
{
    const QString text = line.trimmed();
    // Counts the leading digits: 3 for "221 Baker Street". A line of digits alone serves as both
    // number and street; a line that begins with something else gets no number.
    const auto digits = std::ranges::find_if_not(text, isDigit) - text.begin();
    address.number = text.left(digits);
    address.street = digits == text.size() ? text : text.mid(digits).trimmed();
}

// "1234 AB Amsterdam"
void splitDutch(Address& address, const AddressLines& lines)
{
    constexpr int digits = 4;
    constexpr int postcodeSize = 7;
    constexpr int longestCity = 100;
    // Without a digit there is no postcode, and street and number stay empty too.
    if (digitsOf(lines.postcode).isEmpty())
        return;
    QString postcode = firstCharacters(lines.postcode, postcodeSize);
    // Must come before the blank is taken out, because the size of the postcode is what tells
    // where the city begins.
    if (lines.cityFollowsPostcode)
        address.city = firstCharacters(lines.postcode.mid(postcode.size()), longestCity).trimmed();
    // "1234 AB" becomes "1234AB". From "1234AB Amsterdam" the first seven characters end in a
    // blank, which trimmed() removes below.
    if (postcode.indexOf(u' ') == digits)
        postcode.remove(digits, 1);
    address.postcode = postcode.trimmed();
    splitNumberLast(address, lines.street);
}

// "B-1000 Brussel"
void splitForeign(Address& address, const AddressLines& lines)
{
    address.postcode = digitsOf(lines.postcode);
    if (lines.cityFollowsPostcode)
        address.city = QString(lines.postcode).removeIf(isDigit).trimmed();
    splitNumberLast(address, lines.street);
}

// The postcode keeps its blank: it parts the state from the code.
void splitAmerican(Address& address, const AddressLines& lines)
{
    address.postcode = lines.postcode.trimmed();
    if (!address.postcode.isEmpty())
        splitNumberFirst(address, lines.street);
}

} // namespace

// The names are compared exactly, capitals included: "NL" becomes the home country, but "nl" is
// returned as it is.
QString countryOrHome(const QString& name, bool fromUsa)
{
    if (fromUsa)
        return name.isEmpty() || name == "US" || name == "United states" ? "USA" : name;
    return name.isEmpty() || name == "Netherlands" || name == "NL" ? homeCountry : name;
}

Address SplitStreetAndNumber(const AddressLines& lines, AddressFormat format, bool fromUsa)
{
    Address address{.city = lines.city.trimmed(), .country = lines.country.trimmed()};
    if (format == AddressFormat::NumberLast || format == AddressFormat::NumberFirst) {
        // These two formats take every blank out of the postcode: "SW1A 1AA" becomes "SW1A1AA".
        address.postcode = lines.postcode.trimmed().remove(u' ');
        (format == AddressFormat::NumberLast ? splitNumberLast : splitNumberFirst)(address,
                                                                                   lines.street);
    } else if (fromUsa) {
        splitAmerican(address, lines);
    } else if (isHomeCountry(lines.country)) {
        splitDutch(address, lines);
    } else {
        splitForeign(address, lines);
    }
    // Done once for all the ways of splitting: "1234ab" ends as "1234AB".
    address.postcode = address.postcode.toUpper();
    return address;
}

} // namespace kzo::shipping
