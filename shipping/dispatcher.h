// Hands a parcel that is marked for processing to the link of its carrier.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

HttpClient::Options carrierClientOptions();

// Checks a Dutch address first when the postcode service is set up. The caller saves the parcel.
void ExportToParcelware(Parcel& parcel, int documentId, HttpClient& http, Desktop& desktop);

// Registers the parcel without any carrier link.
void FillAlg(Parcel& parcel, int documentId, Desktop& desktop);

} // namespace kzo::shipping
