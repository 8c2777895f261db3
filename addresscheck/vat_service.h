// The messages of the EU's VIES service, under the names that they have on the wire.
#pragma once

#include "addresscheck/published_service.h"

#include <QDate>

#include <optional>

namespace kzo::addresscheck {

struct checkVat {
    QString countryCode;
    QString vatNumber;
};

struct checkVatResponse {
    QString countryCode;
    QString vatNumber;
    QDate requestDate;
    bool valid = false;
    QString name_;
    QString address;
};

using companyTypeCode = QString;
enum class matchCode { Valid = 1, Invalid = 2, NotProcessed = 3 };

// An optional member goes on the wire only when it is set.
struct checkVatApprox {
    QString countryCode;
    QString vatNumber;
    std::optional<QString> traderName;
    std::optional<companyTypeCode> traderCompanyType;
    std::optional<QString> traderStreet;
    std::optional<QString> traderPostcode;
    std::optional<QString> traderCity;
    std::optional<QString> requesterCountryCode;
    std::optional<QString> requesterVatNumber;
};

struct checkVatApproxResponse {
    QString countryCode;
    QString vatNumber;
    QDate requestDate;
    bool valid = false;
    QString traderName;
    companyTypeCode traderCompanyType;
    QString traderAddress;
    QString traderStreet;
    QString traderPostcode;
    QString traderCity;
    std::optional<matchCode> traderNameMatch;
    std::optional<matchCode> traderCompanyTypeMatch;
    std::optional<matchCode> traderStreetMatch;
    std::optional<matchCode> traderPostcodeMatch;
    std::optional<matchCode> traderCityMatch;
    QString requestIdentifier;
};

class checkVatPortType {
public:
    explicit checkVatPortType(const SoapEndpoint& endpoint);

    checkVatResponse checkVat(const addresscheck::checkVat& parameters);
    checkVatApproxResponse checkVatApprox(const addresscheck::checkVatApprox& parameters);

private:
    SoapClient client_;
};

// The answer to checkVatApprox, read as the port type reads it. The address names the service in
// errors.
checkVatApproxResponse readCheckVatApproxAnswer(const HttpResponse& response,
                                                const QString& address);

checkVatPortType GetcheckVatPortType(Description description, const QString& baseFolder,
                                     const QString& url = {});

} // namespace kzo::addresscheck
