// Fills a parcel's amounts, names and address from its document.
#pragma once

#include "shipping/document.h"
#include "shipping/parcel.h"

#include <optional>

namespace kzo::shipping {

Decimal insuredAmount(Decimal documentAmount);
void fillAmounts(Parcel& parcel, const Document& document);

// Takes the first complete address: the delivery address, the postal address, or the postal
// address read one line lower.
void fillRecipient(Parcel& parcel, const Document& document);

// A line for each field of the address that was cut to fit its column, with the number of
// characters too many; empty when all fit.
QString misfitReport(const Parcel& parcel);

// "12   ->a" when the document's own house-number columns say something else than the parcel.
std::optional<QString> deviatingHouseNumber(const Parcel& parcel, int documentId);

} // namespace kzo::shipping
