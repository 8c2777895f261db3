// The parcel aggregator, which books a parcel with one of several carriers.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

// The user may hold accounts 1 to 3.
void HandelShopsUnited(Shipment& shipment, int accountNumber);

// A text member of the aggregator's answer; empty when it is missing or does not end in time.
QString aggregatorMember(const QString& answer, const QString& name);

} // namespace kzo::shipping
