#include "shipping/countries.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"

namespace kzo::shipping {
namespace {

// The cast lets a text that is longer than any name simply not match.
Row countryWhere(const QString& nameExpression, const QString& name)
{
    return hostConnection().queryRow(
        "select * from COUNTRIES where " + nameExpression + " = cast(? as varchar(1000))", {name});
}

// Of the country by that name, else of the home country, else of the first one.
Value ofCountryOrDefault(const QString& column, const QString& name)
{
    for (const QString& candidate : {name, homeCountry}) {
        if (const Row country = countryWhere("COUNTRIES_NAME", candidate))
            return country[column];
    }
    return hostConnection().queryValue("select " + column + " from COUNTRIES");
}

} // namespace

bool isHomeCountry(const QString& name)
{
    return name.compare(homeCountry, Qt::CaseInsensitive) == 0;
}

int GetCountryOrDefault(const QString& name)
{
    return ofCountryOrDefault("COUNTRIES_ID", name).toInt();
}

QString iso2OrDefault(const QString& name)
{
    return TDataBaseRoutines::GetCountryISO2(GetCountryOrDefault(name));
}

const QString& checkedIso2(const QString& code, const QString& name)
{
    if (code.trimmed().isEmpty())
        throw Error("Country code ISO 2 not found for " + name + " please add this first!.");
    return code;
}

Country findCountry(const QString& name)
{
    const Row row = countryWhere("lower(trim(COUNTRIES_NAME))", name.trimmed().toLower());
    return {row["COUNTRIES_NAME"].toText(), row["COUNTRIES_ISO_CODE_2"].toText(),
            row["COUNTRIES_ISO_CODE_3"].toText()};
}

QString iso2ByExactName(const QString& name)
{
    return countryWhere("COUNTRIES_NAME", name)["COUNTRIES_ISO_CODE_2"].toText();
}

QString numericCountryCode(const QString& name)
{
    return countryWhere("upper(COUNTRIES_NAME)", name.toUpper())["SNUMERIC"].toText();
}

int addressFormatOf(const QString& name)
{
    return ofCountryOrDefault("ADDRESS_FORMAT_ID", name).toInt();
}

} // namespace kzo::shipping
