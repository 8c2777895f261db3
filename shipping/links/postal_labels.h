// The postal carrier's REST service: a barcode per collo, then one request for all their labels.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

void HandelMijnPostNl(Shipment& shipment);

} // namespace kzo::shipping
