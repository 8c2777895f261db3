// The links that hand a parcel to a carrier's own shipping program, as a file in its folder.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

// DPD reads the same layout with a few differences.
void writeParcelwareFile(Shipment& shipment);
void writeUpsFile(Shipment& shipment);
// Takes parcels of one package only; of any other the user is told, and it stays unsent.
void writeDhlFile(Shipment& shipment);

} // namespace kzo::shipping
