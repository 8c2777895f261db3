// What a carrier link is handed: the parcel, its document, and the ways to the outside.
#pragma once

#include "platform/desktop.h"
#include "platform/net/http_client.h"
#include "shipping/document.h"
#include "shipping/parcel.h"

namespace kzo::shipping {

struct Shipment {
    Parcel& parcel;
    const Document document;
    HttpClient& http;
    Desktop& desktop;

    // Call this as soon as the carrier has accepted: the parcel is then saved whatever follows.
    void markSent() { parcel.set("DDATE", desktop.now()); }
    // After a refusal, so that the next save does not try again until a carrier is chosen anew.
    void clearCarrier() { parcel.set("BSENDPARCEL", Carrier::None); }
};

} // namespace kzo::shipping
