// Hands a parcel that is marked for processing to the link of its carrier.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

HttpClient::Options carrierClientOptions();

// Checks a Dutch address first when the postcode service is set up. The caller saves the parcel.
// The document is the parcel's as it is saved; one without an id is refused.
void ExportToParcelware(Parcel& parcel, const Document& document, HttpClient& http,
                        Desktop& desktop);

// Makes the changes of the schema that the parcel's link needs. A transaction may not use what they
// make until they are committed, so they come before the one that hands the parcel on.
void prepareSchemaFor(const Parcel& parcel);

// Registers the parcel without any carrier link.
void FillAlg(Parcel& parcel, const Document& document, Desktop& desktop);

} // namespace kzo::shipping
