// The messages of the postcode service, under the names that they have on the wire.
#pragma once

#include "addresscheck/published_service.h"

#include <optional>

namespace kzo::addresscheck {

struct address {
    QString areacode;
    QString city;
    QString geo_lat;
    QString geo_long;
    QString geo_precision;
    QString postcode;
    QString province;
    QString street;
    QString subtitle;
};

using address_array = QList<address>;

struct reqinfo {
    QString reterror; // empty when the request succeeded
    QString reterrorcode;
    int credits = 0;
    QString valide_until;
    int service_id = 0; // 0 when the service takes no remark on this lookup
};

struct info {
    address_array addresses;
    reqinfo retinfo;
};

// An error that the service reports inside its answer is the caller's to judge.
class kzopostcodePortType {
public:
    explicit kzopostcodePortType(const SoapEndpoint& endpoint);

    std::optional<info> kzotaxcheck(const QString& taxnr, const QString& kzousername,
                                    const QString& kzopassword);
    std::optional<info> kzoplexor(const QString& postal, const QString& housnr,
                                  const QString& kzousername, const QString& kzopassword);
    reqinfo kzopostcoderemark(int service_id, const QString& remark);

private:
    SoapClient client_;
};

// The answer to kzoplexor or kzotaxcheck, read as the port type reads it. The address names the
// service in errors.
std::optional<info> readPostcodeAnswer(const HttpResponse& response, const QString& operation,
                                       const QString& address);

kzopostcodePortType GetkzopostcodePortType(Description description, const QString& baseFolder,
                                           const QString& url = {});

} // namespace kzo::addresscheck
