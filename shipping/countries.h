// A parcel names its country in words; the carriers want codes. Each link has its own way of
// matching the name.
#pragma once

#include <QString>

namespace kzo::shipping {

inline const QString homeCountry = "Nederland";

// In any case, but not with blanks around it.
bool isHomeCountry(const QString& name);

// The country that a parcel's text names: by its name in any case, or, when the text fills the
// parcel's column, the one country whose name begins with it. An empty text gives the home
// country, or failing that the first country; a name that no country has is an error that names
// it, and so is the beginning of more than one.
int GetCountryOrDefault(const QString& name);
QString iso2OrDefault(const QString& name);
// An empty code is the error that both label services report alike.
const QString& checkedIso2(const QString& code, const QString& name);

struct Country {
    QString name;
    QString iso2;
    QString iso3;
};
// As GetCountryOrDefault finds it; all empty for an empty text.
Country findCountry(const QString& name);
// Whether the beginning of a country's name that was cut to fit still names that country.
bool namesCountry(const QString& cut, const QString& name);
// By the name as it stands, or the one country whose name begins with a text that may have been
// cut; empty when there is none.
QString iso2ByExactName(const QString& name);
// As GetCountryOrDefault finds it; empty for an empty text.
QString numericCountryCode(const QString& name);

int addressFormatOf(const QString& name);

} // namespace kzo::shipping
