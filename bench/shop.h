// What a large shop's administration holds beside its items: documents with lines, a fifth of them
// not yet posted, and price agreements.
#pragma once

#include "platform/db/connection.h"

namespace kzo {

// Two documents per item, invoices, purchases and quotes by turns, each with four lines on items
// 1 to items; every fifth document is not posted.
void addDocuments(Connection& connection, int items, int debtor);

// A general agreement, with tiers, for every third item.
void addAgreements(Connection& connection, int items);

} // namespace kzo
