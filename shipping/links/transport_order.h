// The transport company's order portal: a SOAP envelope, posted to a relay as a form field.
#pragma once

#include "shipping/shipment.h"

namespace kzo::shipping {

void HandelHTSGroup(Shipment& shipment);

// Read from the portal's answer: the order number, empty when it is missing or too long, and the
// documents in Base64.
QString transportOrderNumberIn(const QString& answer);
QStringList transportDocumentsIn(const QString& answer);

} // namespace kzo::shipping
