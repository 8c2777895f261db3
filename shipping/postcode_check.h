// Compares a Dutch address with what the postcode service knows, asking it once per address.
#pragma once

#include "platform/desktop.h"
#include "platform/net/http_client.h"
#include "shipping/parcel.h"

namespace kzo::shipping {

// Does nothing without a key for the service. The user may correct the parcel, go on, or stop,
// which is an error.
void DoPostcodeCheck(Parcel& parcel, HttpClient& http, Desktop& desktop);

// The street, municipality, address type and purposes that the service's answer gives for the
// cache. An answer that lacks one is an Error.
QStringList postcodeAnswerValues(const QString& answer);

} // namespace kzo::shipping
