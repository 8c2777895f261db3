/*
 * Gives the host's countries an EU VAT listing code by matching their English names. The fill
 * turns a resource list of names into update statements, so a country has to be in that list for
 * its row to be touched. addCountryCodes adds the column before it runs them, and does neither
 * once the column exists.
 */
#include "accountancy/country_codes.h"

#include "host/core_link.h"
#include "host/routines/table_routines.h"
#include "platform/db/script.h"
#include "platform/io/files.h"
#include "platform/text/lines.h"

namespace kzo::accountancy {

// The length is fixed both here and in the header's declaration, so a new entry means changing
// both. BEU, at three letters, just fits the varchar(3) column.
const EuCode euCodes[29] = {
    {"AT", "Oostenrijk"}, {"BE", "België"},     {"CY", "Cyprus"},    {"CZ", "Tsjechië"},
    {"DE", "Duitsland"},  {"DK", "Denemarken"}, {"EE", "Estland"},   {"EL", "Griekenland"},
    {"ES", "Spanje"},     {"FI", "Finland"},    {"FR", "Frankrijk"}, {"GB", "Groot-Brittannië"},
    {"HU", "Hongarije"},  {"IE", "Ierland"},    {"IT", "Italië"},    {"LT", "Litouwen"},
    {"LU", "Luxemburg"},  {"LV", "Letland"},    {"MT", "Malta"},     {"PL", "Polen"},
    {"PT", "Portugal"},   {"SE", "Zweden"},     {"SI", "Slovenië"},  {"SK", "Slowakije"},
    {"BEU", "Buiten EU"}, {"BG", "Bulgarije"},  {"RO", "Roemenië"},  {"NL", "Nederland"},
    {"HR", "Kroatië"},
};

QString listingCodeOf(const QString& countryName)
{
    static const QHash<QString, QString> members{
        {"Austria", "AT"},   {"Belgium", "BE"},     {"Bulgaria", "BG"},
        {"Croatia", "HR"},   {"Cyprus", "CY"},      {"Czech Republic", "CZ"},
        {"Denmark", "DK"},   {"Estonia", "EE"},     {"Finland", "FI"},
        {"France", "FR"},    {"Germany", "DE"},     {"Greece", "EL"},
        {"Hungary", "HU"},   {"Ireland", "IE"},     {"Italy", "IT"},
        {"Latvia", "LV"},    {"Lithuania", "LT"},   {"Luxembourg", "LU"},
        {"Malta", "MT"},     {"Poland", "PL"},      {"Portugal", "PT"},
        {"Romania", "RO"},   {"Slovakia", "SK"},    {"Slovenia", "SI"},
        {"Spain", "ES"},     {"Sweden", "SE"},      {"United Kingdom", "GB"},
        {"Gibraltar", "ES"}, {"Netherlands", "NL"}, {"Unkown", "NL"},
        {"Nederland", "NL"}};
    // The match is exact, capitals included: "Greece" gives EL, while "greece" ends as BEU.
    return members.value(countryName, "BEU");
}

QStringList countryCodeStatements()
{
    QStringList statements;
    for (QString name : splitLines(readResource("accountancy/country_names.txt"))) {
        // Looked up before the statement is built, because replace doubles the quotes in name
        // itself and the lookup needs it unescaped.
        const QString code = listingCodeOf(name);
        statements.append("update countries set ICLCODE = '" + code
                          + "' where trim(COUNTRIES_NAME) = '" + name.replace("'", "''") + "';");
    }
    return statements;
}

void addCountryCodes()
{
    if (TDatabaseTableRoutines::FieldExists("countries", "ICLCODE"))
        return;
    coreLink().ExecSql("Alter table countries add ICLCODE varchar(3)");
    runScriptPastErrors(hostConnection(), countryCodeStatements().join(u'\n'));
}

int nextCountryId()
{
    // An empty table gives 1. Nothing is reserved, so a second call before the insert gives the
    // same key.
    return hostConnection()
        .queryValue("select coalesce(max(COUNTRIES_ID), 0) + 1 from COUNTRIES")
        .toInt();
}

} // namespace kzo::accountancy
