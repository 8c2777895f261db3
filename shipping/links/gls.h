// GLS: no file and no service. The codes are worked out here, from the customer's number ranges.
#pragma once

#include "shipping/registration.h"
#include "shipping/shipment.h"

namespace kzo::shipping {

struct GlsAccount {
    QString number;
    int checkAddition = 0;
    bool amountInBarcode = true;
};

struct GlsParcel {
    QString reference;
    QString postcode;
    std::optional<QString> foreignCountryCode; // numeric; empty for an unknown country
    std::optional<Decimal> cashOnDelivery;
};

PackageCodes glsCodes(const GlsParcel& parcel, const GlsAccount& account,
                      const QString& rangeNumber);

void HandelGls(Shipment& shipment);

} // namespace kzo::shipping
