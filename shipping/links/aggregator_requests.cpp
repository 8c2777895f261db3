/*
 * Builds the aggregator's request addresses and has them signed by the user's script. The shipment
 * request is put together by hand, since the aggregator expects its own escaping, and stops just
 * before the signature, which the caller fetches and appends. The account test goes another way:
 * its values are handed over plain to withQuery, and the signature is added as a last value.
 */
#include "shipping/links/aggregator_requests.h"

#include "host/routines/string_routines.h"
#include "platform/net/urls.h"
#include "platform/text/formats.h"
#include "shipping/countries.h"

namespace kzo::shipping {
namespace {

// An unknown product gives an empty name, which ends up as an empty Type in the request.
QString GetShopsUnitedTypeName(const QString& product)
{
    static const QHash<QString, QString> names{
        {"03085", "Standaard pakket"},
        {"03086", "Pakket + rembours"},
        {"03087", "Pakket + verzekerd bedrag"},
        {"03089", "Pakket + handtekening voor ontvangst"},
        {"03091", "Rembours + Verhoogd aansprakelijk"},
        {"03189", "Pakket + handtekening voor ontvangst, ook bij buren"},
        {"03385", "Alleen Huisadres"},
        {"03533", "PakjeGemak + Handtekening voor ontvangst"},
        {"03534", "PakjeGemak + Verhoogd Aansprakelijk"},
        {"03535", "PakjeGemak Rembours"},
        {"03536", "PakjeGemak Rembours + Verhoogd Aansprakelijk"},
        {"03543", "PakjeGemak + Handtekening voor ontvangst + Notificatie"},
        {"03544", "PakjeGemak + Verhoogd Aansprakelijk + Notificatie"},
        {"03545", "PakjeGemak Rembours + Notificatie"},
        {"03546", "PakjeGemak Rembours + Verhoogd Aansprakelijk + Notificatie"},
        {"04940", "Pakket buitenland"}};
    return names.value(product);
}

QString carrierAndType(const QString& product, const QString& accountCarrier)
{
    static const QHash<QString, std::pair<QString, QString>> ownProducts{
        {"SUDHL", {"DHL", "40296"}},  {"SUDHY", {"DHL", "DFY"}},     {"SUHLZ", {"DHL", "EUROPLUS"}},
        {"SUDHP", {"DHL", "PALLET"}}, {"SUKPB", {"PostNL", "4940"}}, {"SUKPN", {"PostNL", ""}}};
    // The aggregator knows these names with their "+" unescaped.
    const QString typeName = GetShopsUnitedTypeName(product).replace(u' ', "%20");
    // A product in the table above fixes its carrier and type, whatever the account says: "SUKPB"
    // gives PostNL and 4940. Any other takes the carrier of the account and the name as type, so
    // "03085" sends "Standaard%20pakket".
    const auto [carrier, type] = ownProducts.value(product, {accountCarrier, typeName});
    return "&Carrier=" + carrier + "&Type=" + type;
}

// Looks at ASCII only and not at the locale, so that each byte of a longer UTF-8 sequence fails
// the test and gets escaped.
bool isAsciiAlphanumeric(uchar byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
           || (byte >= '0' && byte <= '9');
}

// Writes the character's own number and not its UTF-8 bytes, so U+00E9 becomes "%E9". ASCII stays
// as it is, "&" and "=" included, so this is no replacement for EscapeQueryValue.
QString EncodeHighChars(const QString& value)
{
    QString text;
    for (const QChar character : value) {
        text += character.unicode() < 0x80
                    ? QString(character)
                    : u'%' + QString::number(character.unicode(), 16).toUpper();
    }
    return text;
}

} // namespace

// Only letters, digits and ".", "_" and "~" stand as they are, so that no text can end a value or
// the request, or break it; the aggregator has always been sent "-" encoded.
QString EscapeQueryValue(const QString& value)
{
    constexpr QLatin1StringView unreserved("._~");
    QString text;
    // Accents go before the bytes are taken; what is still not ASCII after that is escaped byte by
    // byte. "Jan-Piet & Co" becomes "Jan%2DPiet%20%26%20Co".
    for (const uchar byte : TWebTransArray::transliterate(value).toUtf8()) {
        if (isAsciiAlphanumeric(byte) || unreserved.contains(QChar(byte)))
            text += QChar(byte);
        else
            text += QString::asprintf("%%%02X", byte);
    }
    return text;
}

QString requestSignature(HttpClient& http, const QString& signingAddress,
                         const QList<std::pair<QString, QString>>& values)
{
    // Trimmed because the result is put in an address, where a line break after the script's
    // output would become part of the signature.
    return http.get({withQuery(signingAddress, values)}).text().trimmed();
}

QString shipmentRequest(const Shipment& shipment, const settings::AggregatorAccount& account,
                        const QString& userId, const QString& escapedTime, const Document& contact)
{
    const Parcel& parcel = shipment.parcel;
    // Rounded down to a whole number and raised to at least 1 where it is sent: 2.9 gives 2, and
    // 0.4 gives 0 and so 1.
    const auto weight = parcel.ZQParcelItem["FWEIGTH"].toDecimal().toWhole(Rounding::TowardZero);
    // The time comes in escaped and is joined on directly; sent through add, its "%3A" would
    // become "%253A".
    QString url = serviceAddress(settings::aggregatorService)
                  + "/api/zending.php?GebruikerId=" + userId + "&Datum=" + escapedTime
                  + carrierAndType(parcel.productCode(), account.carrier.read());
    const auto add = [&](const QString& key, const QString& value) {
        url += u'&' + key + u'=' + EscapeQueryValue(value);
    };
    add("Referentie", shipment.document.number);
    add("Naam", parcel.text("SNAMEADRESS1"));
    if (!parcel.text("SNAMEADRESS2").trimmed().isEmpty())
        add("Tav", parcel.text("SNAMEADRESS2"));
    add("Straat", parcel.text("SSTREETNAME"));
    // Number and addition are joined without a blank, so "12" and "A" give "12A".
    add("Nummer", (parcel.text("SHOUSNR") + parcel.text("SHOUSNREXTRA")).trimmed());
    add("Postcode", parcel.text("SPOSTALCODE"));
    add("Plaats", parcel.text("SCITY"));
    url += "&Land=" + EncodeHighChars(findCountry(parcel.text("SCOUNTRY")).iso2);
    // Taken from the contact and not from the shipment's document, as the two differ for a
    // purchase order.
    add("Email", contact.email());
    add("Telefoonnummer", contact.telephone());
    add("AantalPakketten", parcel.text("FNROFSHIPMENTS"));
    add("Gewicht", QString::number(std::max<std::int64_t>(weight, 1)));
    // SUDY1 is in neither product table, so it goes out with the account's carrier and an empty
    // Type, and these two switches set it apart.
    if (parcel.productCode() == "SUDY1")
        url += "&HandtekeningBijAflevering=1&NietLeverenBijDeBuren=1";
    add("Opmerking", parcel.text("SCONTENTDESCRIPTION"));
    return url + "&HmacSha256=";
}

void testAggregatorAccount(const QString& userId, const QString& signingAddress, Desktop& desktop)
{
    if (signingAddress.isEmpty())
        throw Error("Geen Sign url opgegeven!");
    // Read once, so that both requests carry the same time.
    const QDateTime now = desktop.now();
    const QList<std::pair<QString, QString>> query{
        {"GebruikerId", userId},
        {"Datum", now.date().toString(Qt::ISODate) + u' ' + formatTime(now.time())}};
    HttpClient http;
    for (const char* path : {"/api/validate_apikey.php", "/api/type.php"}) {
        // A fresh copy for each path. Appending to the shared list would put the first signature
        // among the values that the second one signs.
        auto signedQuery = query;
        // This stands outside the try: when the signing script fails, the whole test ends with
        // that error, whereas a failing request is shown and the next path still gets its turn.
        signedQuery.append({"HmacSha256", requestSignature(http, signingAddress, query)});
        const QString url =
            withQuery(serviceAddress(settings::aggregatorService) + path, signedQuery);
        try {
            desktop.tell(http.get({url}).text());
        } catch (const HttpError& error) {
            desktop.tell(error.message());
        }
    }
}

} // namespace kzo::shipping
