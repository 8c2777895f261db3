// The countries' codes for the EU VAT listing, kept in the column ICLCODE of the host's COUNTRIES:
// an EU member state's VAT country code, "NL" at home and "BEU" outside the EU.
#pragma once

#include <QStringList>

namespace kzo::accountancy {

struct EuCode {
    const char* code;
    const char* name; // in Dutch
};
extern const EuCode euCodes[29];

// By the English names of the host's countries.
QString listingCodeOf(const QString& countryName);
// One update per known name.
QStringList countryCodeStatements();

// Adds the column when it is missing, and then fills it; a statement that fails is passed by.
void addCountryCodes();

// The host numbers its countries without a generator; a country added by hand takes the next key.
int nextCountryId();

} // namespace kzo::accountancy
