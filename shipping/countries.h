// A parcel names its country in words; the carriers want codes. Each link has its own way of
// matching the name.
#pragma once

#include <QString>

namespace kzo::shipping {

inline const QString homeCountry = "Nederland";

// In any case, but not with blanks around it.
bool isHomeCountry(const QString& name);

// An unknown name gives the home country, or failing that the first country.
int GetCountryOrDefault(const QString& name);
QString iso2OrDefault(const QString& name);
// An empty code is the error that both label services report alike.
const QString& checkedIso2(const QString& code, const QString& name);

struct Country {
    QString name;
    QString iso2;
    QString iso3;
};
// By the trimmed name in any case; all empty when there is none.
Country findCountry(const QString& name);
// These are empty when there is none.
QString iso2ByExactName(const QString& name);
QString numericCountryCode(const QString& name);

int addressFormatOf(const QString& name);

} // namespace kzo::shipping
