// UPS's XML service, reached through the relay script on the user's own web server. A shipment is
// first confirmed, which gives a digest, and then accepted, which gives the labels.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

void HandelUPSWEB(Shipment& shipment);

} // namespace kzo::shipping
