#include "shipping/countries.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "platform/text/strings.h"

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

// The parcel holds fewer characters of a country's name than the host allows.
int parcelCountrySize()
{
    return coreLink().GetFieldLength("PARCEL", "SCOUNTRY");
}

// A text that fills the parcel's column may have been cut: the countries whose names begin with
// it, at most two.
Rows countriesBeginningWith(const QString& text, Qt::CaseSensitivity sensitivity)
{
    if (characterCount(text) < parcelCountrySize())
        return {};
    return sensitivity == Qt::CaseSensitive
               ? hostConnection().query(
                   "select first 2 * from COUNTRIES where COUNTRIES_NAME starting with ?", {text})
               : hostConnection().query("select first 2 * from COUNTRIES"
                                        " where lower(COUNTRIES_NAME) starting with ?",
                                        {text.trimmed().toLower()});
}

// By the name as it stands, then in any case, then as the one country whose name begins with it.
Row countryNamedBy(const QString& text)
{
    if (const Row exact = countryWhere("COUNTRIES_NAME", text))
        return exact;
    if (const Row anyCase = countryWhere("lower(trim(COUNTRIES_NAME))", text.trimmed().toLower()))
        return anyCase;
    const Rows beginning = countriesBeginningWith(text, Qt::CaseInsensitive);
    if (beginning.size() == 1)
        return beginning.front();
    throw Error(beginning.empty()
                    ? "Het pakket is niet verzonden, want het land \"" + text.trimmed()
                          + "\" is niet bekend."
                    : "Het pakket is niet verzonden, want meer dan een land begint met \""
                          + text.trimmed() + "\".");
}

// The country that a parcel is sent to; an empty text is the home country, or failing that the
// first country.
Row destination(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        if (const Row home = countryWhere("COUNTRIES_NAME", homeCountry))
            return home;
        return hostConnection().queryRow("select * from COUNTRIES");
    }
    return countryNamedBy(text);
}

} // namespace

bool isHomeCountry(const QString& name)
{
    return name.compare(homeCountry, Qt::CaseInsensitive) == 0;
}

int GetCountryOrDefault(const QString& name)
{
    return destination(name)["COUNTRIES_ID"].toInt();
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
    if (name.trimmed().isEmpty())
        return {};
    const Row row = countryNamedBy(name);
    return {row["COUNTRIES_NAME"].toText(), row["COUNTRIES_ISO_CODE_2"].toText(),
            row["COUNTRIES_ISO_CODE_3"].toText()};
}

bool namesCountry(const QString& cut, const QString& name)
{
    try {
        return !cut.trimmed().isEmpty()
               && countryNamedBy(cut)["COUNTRIES_NAME"].toText() == name.trimmed();
    } catch (const Error&) {
        return false;
    }
}

QString iso2ByExactName(const QString& name)
{
    if (const Row exact = countryWhere("COUNTRIES_NAME", name))
        return exact["COUNTRIES_ISO_CODE_2"].toText();
    const Rows beginning = countriesBeginningWith(name, Qt::CaseSensitive);
    return beginning.size() == 1 ? beginning.front()["COUNTRIES_ISO_CODE_2"].toText() : QString();
}

QString numericCountryCode(const QString& name)
{
    if (name.trimmed().isEmpty())
        return {};
    return countryNamedBy(name)["SNUMERIC"].toText();
}

int addressFormatOf(const QString& name)
{
    return ofCountryOrDefault("ADDRESS_FORMAT_ID", name).toInt();
}

} // namespace kzo::shipping
