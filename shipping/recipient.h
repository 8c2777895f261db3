// Fills a parcel's amounts, names and address from its document.
#pragma once

#include "shipping/document.h"
#include "shipping/parcel.h"

#include <optional>

namespace kzo::shipping {

Decimal insuredAmount(Decimal documentAmount);
void fillAmounts(Parcel& parcel, const Document& document);

// The names and address that a parcel is filled with, by column, as long as the document has
// them. Takes the first complete address: the delivery address, the postal address, or the postal
// address read one line lower.
using RecipientTexts = QList<std::pair<QString, QString>>;
RecipientTexts recipientTexts(const Document& document);
void fillRecipient(Parcel& parcel, const Document& document);

// A line for each field of the address that was cut to fit its column, with the number of
// characters too many; empty when all fit.
QString misfitReport(const Parcel& parcel);
QString misfitReport(const Misfit& misfit);
// The same for a stored parcel row of this document.
QString misfitReport(const Row& parcel, const Document& document);
// A stored parcel knows again which of its texts were cut without the user's word: as it stored
// them, or, when stored before it kept them, from the document as it stands.
void recallCuts(Parcel& parcel, const Document& document);

// "12   ->a" when the document's own house-number columns say something else than the parcel.
std::optional<QString> deviatingHouseNumber(const Parcel& parcel, int documentId);

} // namespace kzo::shipping
