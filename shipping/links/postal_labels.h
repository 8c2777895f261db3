// The postal carrier's REST service: a barcode per collo, then one request for all their labels.
#pragma once

#include "shipping/attachments.h"
#include "shipping/shipment.h"

namespace kzo::shipping {

void HandelMijnPostNl(Shipment& shipment);

// The barcode in the service's answer; empty when it holds none.
QString postalBarcodeIn(const QString& answer);
// The labels in the service's answer; none when it is no answer with merged labels.
QList<Label> postalLabelsIn(const QString& answer);

} // namespace kzo::shipping
