#include "shipping/postcode_check.h"

#include "host/core_link.h"
#include "platform/net/urls.h"
#include "platform/text/lines.h"
#include "shipping/countries.h"
#include "shipping/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kzo::shipping {
namespace {

Params cacheKey(const Parcel& parcel)
{
    Params key;
    for (const char* column : {"SPOSTALCODE", "SHOUSNR", "SHOUSNREXTRA"})
        key.push_back(parcel.text(column).trimmed().toUpper());
    return key;
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// Empty when the service does not know the address or cannot be reached.
QString askService(const Parcel& parcel, HttpClient& http)
{
    HttpRequest request{.url = serviceAddress(settings::postcodeService)
                               + "/rest/addresses/postcode/"
                               + urlEncoded(parcel.text("SPOSTALCODE").trimmed().toUpper()) + u'/'
                               + urlEncoded(parcel.text("SHOUSNR")),
                        .user = settings::postcodeKey.read(),
                        .password = settings::postcodeSecret.read()};
    if (!parcel.text("SHOUSNREXTRA").trimmed().isEmpty())
        request.url += u'/' + urlEncoded(parcel.text("SHOUSNREXTRA"));
    try {
        return http.get(request).text();
    } catch (const HttpError&) {
        return {};
    }
}

void addToCache(const Parcel& parcel, const QString& answer)
{
    Params row = cacheKey(parcel);
    for (const QString& value : postcodeAnswerValues(answer))
        row.push_back(value);
    coreLink().ExecSql("insert into POSTCODECACHE (POSTALCODE, housenr, housenrAddition, street,"
                       " municipality, addressType, purposes) values (?, ?, ?, ?, ?, ?, ?)",
                       row);
}

class Comparison {
public:
    Comparison(Parcel& parcel, Desktop& desktop) : parcel_(parcel), desktop_(desktop) {}

    // Says whether the cache holds the address.
    bool CheckAddressWithCache(bool reportMissing)
    {
        const Row known = hostConnection().queryRow(
            "select * from POSTCODECACHE where POSTALCODE = ? and housenr = ? and housenrAddition = ?",
            cacheKey(parcel_));
        if (!known) {
            if (reportMissing)
                reportUnknownAddress();
            return false;
        }
        compare("Straatnaam is niet gelijk wilt u stoppen, (alle is aanpassen) ?", "SSTREETNAME",
                known["street"].toText());
        compare("Plaats is niet gelijk wilt u stoppen? (alle is aanpassen) ", "SCITY",
                known["municipality"].toText());
        if (coreLink().VariantCode() == "KR_")
            compareProduct(known["purposes"].toText());
        return true;
    }

private:
    void reportUnknownAddress()
    {
        const QStringList address{parcel_.text("SPOSTALCODE"), parcel_.text("SHOUSNR"),
                                  parcel_.text("SHOUSNREXTRA"), parcel_.text("SSTREETNAME")};
        if (desktop_.confirm("Geen object gevonden wilt u stoppen?\r\n kzo "
                                 + quoted(address.join(" | ")),
                             MessageType::Warning)) {
            throw Error("Geen object gevonden");
        }
    }

    void compare(const QString& question, const QString& column, const QString& known)
    {
        if (parcel_.text(column).toUpper() != known.toUpper())
            offerCorrection(question, column, quoted(known), known);
    }

    void compareProduct(const QString& purposes)
    {
        const QString forHomes = "SUDHY";
        const QString forOffices = "SUHLZ";
        const bool isOffice = purposes.contains("office");
        if (parcel_.productCode() != (isOffice ? forHomes : forOffices))
            return;
        offerCorrection(isOffice
                            ? "Product code is partuculier maar dit adresss is zakelijk wilt u "
                              "stoppen?(alle is aanpassen)"
                            : "Product code is zakelijk maar dit adresss is particulier wilt u "
                              "stoppen?(alle is aanpassen)",
                        "SPRODUCTCCODE", u' ' + quoted(purposes), isOffice ? forOffices : forHomes);
    }

    void offerCorrection(const QString& question, const QString& column, const QString& finding,
                         const QString& correction)
    {
        const ModalResult answer = desktop_.ask(
            question + crlf + " kzo " + quoted(parcel_.text(column)) + crlf + " check" + finding,
            MessageType::Warning, Buttons::YesNoAll);
        if (answer == ModalResult::Yes)
            throw Error("Gebruiker heeft geannuleerd.");
        if (answer == ModalResult::All)
            parcel_.setWhole(column, correction);
    }

    Parcel& parcel_;
    Desktop& desktop_;
};

} // namespace

void DoPostcodeCheck(Parcel& parcel, HttpClient& http, Desktop& desktop)
{
    if (!isHomeCountry(parcel.text("SCOUNTRY")) || settings::postcodeKey.read().isEmpty())
        return;
    Comparison comparison(parcel, desktop);
    if (comparison.CheckAddressWithCache(false))
        return;
    if (const QString answer = askService(parcel, http); !answer.isEmpty()) {
        try {
            addToCache(parcel, answer);
        } catch (const Error& error) {
            desktop.tell("Error" + error.message());
        }
    }
    comparison.CheckAddressWithCache(true);
}

QStringList postcodeAnswerValues(const QString& answer)
{
    const QJsonObject object = QJsonDocument::fromJson(answer.toUtf8()).object();
    // A null or a number is no street: it would answer every later check as an empty one.
    const auto missing = [](const QString& name) {
        return Error(": het antwoord van de postcodedienst mist \"" + name + "\".");
    };
    const auto text = [&](const QJsonValue& value, const QString& name) {
        if (!value.isString())
            throw missing(name);
        return value.toString();
    };
    QStringList values;
    for (const char* name : {"streetNen", "municipality", "addressType"})
        values.append(text(object[name], name));
    if (!object["purposes"].isArray())
        throw missing("purposes");
    QString purposes;
    for (const QJsonValue purpose : object["purposes"].toArray())
        purposes += u' ' + text(purpose, "purposes");
    values.append(purposes);
    return values;
}

} // namespace kzo::shipping
