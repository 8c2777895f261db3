// The two requests of UPS's XML service. Each is two documents: the login, then the request itself.
#pragma once

#include "shipping/links/request_tags.h"
#include "shipping/shipment.h"

namespace kzo::shipping {

class UpsRequests {
public:
    // For Canada an empty second name line of the parcel takes the first.
    explicit UpsRequests(Shipment& shipment);

    QString confirm() const;
    QString confirmWithoutSecrets() const;
    QString accept(const QString& digest) const;
    QString acceptWithoutSecrets(const QString& digest) const;

private:
    void addAddresses(Shipment& shipment);
    void addAmericanAddresses(Shipment& shipment);

    RequestTags tags_ = RequestTags::forXml();
};

} // namespace kzo::shipping
