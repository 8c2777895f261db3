/*
 * Turns typed requests into SOAP calls to VIES and the answers back into structs.
 * GetcheckVatPortType makes a port from the published paths, and the port's client then sends each
 * call under the constants of the interface. Both ways to an approximate answer, a live call and a
 * response already at hand, end in approxResponseOf, so they read it alike.
 */
#include "addresscheck/vat_service.h"

#include "addresscheck/settings.h"

namespace kzo::addresscheck {
namespace {

const PublishedService published{.host = settings::viesHost,
                                 .path = "/taxation_customs/vies/services/checkVatService",
                                 .descriptionPath = "/taxation_customs/vies/checkVatService.wsdl",
                                 .serviceName = "checkVatService",
                                 .portName = "checkVatPort"};

const SoapInterface interface {
    .style = SoapInterface::Style::DocumentLiteral,
    .space = "urn:ec.europa.eu:taxud:vies:services:checkVat",
    .typesNamespace = "urn:ec.europa.eu:taxud:vies:services:checkVat:types", .encoding = "UTF-8"
};

// A time zone may follow the date: "2024-03-01+01:00".
QDate readDate(const SoapValue& value)
{
    // The pattern's ten characters also set how much text is kept, so a time zone is cut off
    // before parsing. Text that does not fit gives an invalid QDate rather than an error.
    const QString pattern = "yyyy-MM-dd";
    return QDate::fromString(value.text().left(pattern.size()), pattern);
}

// An absent element gives nullopt, which differs from NotProcessed, a code that the service did
// send. Codes 1 to 3 become the enumerator of that value; a 4 throws.
std::optional<matchCode> readMatch(const SoapValue& value)
{
    if (!value.exists())
        return std::nullopt;
    const int code = value.integer();
    // Checked before the cast, which would otherwise let through a value that no enumerator has.
    // The bounds rely on Valid being the lowest code and NotProcessed the highest.
    if (code < int(matchCode::Valid) || code > int(matchCode::NotProcessed))
        throw Error(QString("VIES gaf een onbekende overeenkomst: %1.").arg(code));
    return static_cast<matchCode>(code);
}

checkVatApproxResponse approxResponseOf(const SoapValue& answer)
{
    return {.countryCode = answer["countryCode"].text(),
            .vatNumber = answer["vatNumber"].text(),
            .requestDate = readDate(answer["requestDate"]),
            .valid = answer["valid"].boolean(),
            .traderName = answer["traderName"].text(),
            .traderCompanyType = answer["traderCompanyType"].text(),
            .traderAddress = answer["traderAddress"].text(),
            .traderStreet = answer["traderStreet"].text(),
            .traderPostcode = answer["traderPostcode"].text(),
            .traderCity = answer["traderCity"].text(),
            .traderNameMatch = readMatch(answer["traderNameMatch"]),
            .traderCompanyTypeMatch = readMatch(answer["traderCompanyTypeMatch"]),
            .traderStreetMatch = readMatch(answer["traderStreetMatch"]),
            .traderPostcodeMatch = readMatch(answer["traderPostcodeMatch"]),
            .traderCityMatch = readMatch(answer["traderCityMatch"]),
            .requestIdentifier = answer["requestIdentifier"].text()};
}

} // namespace

checkVatPortType::checkVatPortType(const SoapEndpoint& endpoint) : client_(interface, endpoint) {}

checkVatResponse checkVatPortType::checkVat(const addresscheck::checkVat& parameters)
{
    const SoapValue answer = client_.call(
        "checkVat", {{"countryCode", parameters.countryCode}, {"vatNumber", parameters.vatNumber}});
    // The wire calls the element "name"; only the struct's member has the underscore.
    return {.countryCode = answer["countryCode"].text(),
            .vatNumber = answer["vatNumber"].text(),
            .requestDate = readDate(answer["requestDate"]),
            .valid = answer["valid"].boolean(),
            .name_ = answer["name"].text(),
            .address = answer["address"].text()};
}

checkVatApproxResponse
checkVatPortType::checkVatApprox(const addresscheck::checkVatApprox& parameters)
{
    // The two plain strings become optionals that are set, so country code and number go along
    // even when empty. The rest may be nullopt. The call gets its parameters in the order of this
    // table.
    const std::pair<QString, std::optional<QString>> members[] = {
        {"countryCode", parameters.countryCode},
        {"vatNumber", parameters.vatNumber},
        {"traderName", parameters.traderName},
        {"traderCompanyType", parameters.traderCompanyType},
        {"traderStreet", parameters.traderStreet},
        {"traderPostcode", parameters.traderPostcode},
        {"traderCity", parameters.traderCity},
        {"requesterCountryCode", parameters.requesterCountryCode},
        {"requesterVatNumber", parameters.requesterVatNumber}};
    QList<SoapParameter> given;
    for (const auto& [name, value] : members) {
        // Tests whether the optional is set, not whether its text is empty: an empty string is
        // still sent.
        if (value)
            given.append({name, *value});
    }

    return approxResponseOf(client_.call("checkVatApprox", given));
}

checkVatApproxResponse readCheckVatApproxAnswer(const HttpResponse& response,
                                                const QString& address)
{
    return approxResponseOf(readSoapAnswer(response, interface, "checkVatApprox", address));
}

checkVatPortType GetcheckVatPortType(Description description, const QString& baseFolder,
                                     const QString& url)
{
    return checkVatPortType(published.endpoint(description, url, baseFolder));
}

} // namespace kzo::addresscheck
