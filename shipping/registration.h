// Records what has been shipped: a row per package, and the document's status groups.
#pragma once

#include "shipping/document.h"

namespace kzo::shipping {

// A code that a link does not give stays null.
struct PackageCodes {
    Value shipmentCode;
    Value extraCode;
    Value barcode;
    Value postalBarcode;
};

// The table's trigger moves the document to the status for sent documents. An invalid time stands
// for the database's own clock.
void registerPackage(const QString& documentNumber, const QDateTime& time,
                     const PackageCodes& codes);

void setFirstStatusGroup(const Document& document, int groupId);
// Sets those of the two statuses for sent documents that are configured.
void HandelEndStatus(const Document& document);

} // namespace kzo::shipping
