// The transport company's order portal: a SOAP envelope, posted to a relay as a form field.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

void HandelHTSGroup(Shipment& shipment);

} // namespace kzo::shipping
