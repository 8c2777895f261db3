// The postal carrier's REST service: a barcode per collo, then one request for all their labels.
#pragma once

#include "shipping/attachments.h"
#include "shipping/shipment.h"

namespace kzo::shipping {

void HandelMijnPostNl(Shipment& shipment);

// The barcode in the service's answer; empty when it holds none.
QString postalBarcodeIn(const QString& answer);
// What an answer of the label service says.
struct PostalBooking {
    QList<Label> labels;
    QStringList unlabelled; // barcodes of shipments that the carrier took without a label
    QStringList errors;     // the carrier's own reasons, of the answer and of its shipments
    // A good answer, which holds "MergedLabels", that names no shipment's barcode.
    bool isConfirmedWithoutShipments = false;

    bool isBooked() const { return !labels.isEmpty() || !unlabelled.isEmpty(); }
};

// The answer books nothing of its own when it is no JSON object or names no shipment's barcode;
// a good one then confirms the barcodes of the request.
PostalBooking postalBookingIn(const QString& answer);

} // namespace kzo::shipping
