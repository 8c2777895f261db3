#include "addresscheck/postcode_service.h"

#include "addresscheck/settings.h"

namespace kzo::addresscheck {
namespace {

const PublishedService published{.host = settings::postcodeHost,
                                 .path = "/nwkzoplexor.php",
                                 .descriptionPath = "/nwkzoplexor.php?wsdl",
                                 .serviceName = "kzopostcode",
                                 .portName = "kzopostcodePort"};

const SoapInterface interface {
    .style = SoapInterface::Style::RpcEncoded, .space = "kzopostcode",
    .typesNamespace = "urn:kzopostcode", .encoding = "ISO-8859-1",
    .action = "kzopostcode#%operationName%"
};

address readAddress(const SoapValue& value)
{
    return {.areacode = value["areacode"].text(),
            .city = value["city"].text(),
            .geo_lat = value["geo_lat"].text(),
            .geo_long = value["geo_long"].text(),
            .geo_precision = value["geo_precision"].text(),
            .postcode = value["postcode"].text(),
            .province = value["province"].text(),
            .street = value["street"].text(),
            .subtitle = value["subtitle"].text()};
}

reqinfo readRequestInfo(const SoapValue& value)
{
    return {.reterror = value["reterror"].text(),
            .reterrorcode = value["reterrorcode"].text(),
            .credits = value["credits"].integer(),
            .valide_until = value["valide_until"].text(),
            .service_id = value["service_id"].integer()};
}

std::optional<info> readInfo(const SoapValue& value)
{
    if (!value.exists())
        return std::nullopt;
    info result{.retinfo = readRequestInfo(value["retinfo"])};
    for (const SoapValue& item : value["addresses"].items())
        result.addresses.append(readAddress(item));
    return result;
}

} // namespace

kzopostcodePortType::kzopostcodePortType(const SoapEndpoint& endpoint)
    : client_(interface, endpoint)
{
}

std::optional<info> kzopostcodePortType::kzotaxcheck(const QString& taxnr,
                                                     const QString& kzousername,
                                                     const QString& kzopassword)
{
    return readInfo(client_.call(
        "kzotaxcheck",
        {{"taxnr", taxnr}, {"kzousername", kzousername}, {"kzopassword", kzopassword}}));
}

std::optional<info> kzopostcodePortType::kzoplexor(const QString& postal, const QString& housnr,
                                                   const QString& kzousername,
                                                   const QString& kzopassword)
{
    return readInfo(client_.call("kzoplexor", {{"postal", postal},
                                               {"housnr", housnr},
                                               {"kzousername", kzousername},
                                               {"kzopassword", kzopassword}}));
}

reqinfo kzopostcodePortType::kzopostcoderemark(int service_id, const QString& remark)
{
    return readRequestInfo(
        client_.call("kzopostcoderemark", {{"service_id", service_id}, {"remark", remark}}));
}

std::optional<info> readPostcodeAnswer(const HttpResponse& response, const QString& operation,
                                       const QString& address)
{
    return readInfo(readSoapAnswer(response, interface, operation, address));
}

kzopostcodePortType GetkzopostcodePortType(Description description, const QString& baseFolder,
                                           const QString& url)
{
    return kzopostcodePortType(published.endpoint(description, url, baseFolder));
}

} // namespace kzo::addresscheck
