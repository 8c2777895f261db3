/*
 * Splits a typed VAT number into country and number, asks VIES through a port made for this one
 * call, and labels the answer for display.
 */
#include "addresscheck/vat_check.h"

#include "addresscheck/vat_service.h"
#include "platform/text/formats.h"
#include "platform/text/strings.h"

namespace kzo::addresscheck {

QStringList CheckOnTaxID(const QString& taxNumber, const QString& baseFolder)
{
    constexpr int countryLength = 2;
    constexpr int numberLength = 20;
    const QString country = firstCharacters(taxNumber, countryLength);
    // Typed as "nl123456789B01", the request carries "NL" and "123456789B01".
    const checkVat request{
        .countryCode = country.toUpper(),
        .vatNumber = firstCharacters(taxNumber.mid(country.size()), numberLength).toUpper()};
    const auto answer = GetcheckVatPortType(Description::Skip, baseFolder).checkVat(request);
    return {"Taxid:" + taxNumber, "Valide:" + flagText(answer.valid), "Name:" + answer.name_,
            "Address:" + answer.address};
}

} // namespace kzo::addresscheck
