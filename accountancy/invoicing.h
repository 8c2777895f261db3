// Turning the sessions of the client administrations into lines of the office's invoices, and
// merging sessions.
#pragma once

#include "accountancy/time_book.h"
#include "platform/desktop.h"
#include "platform/text/decimal.h"

namespace kzo::accountancy {

// The hours invoiced for a span: a span that is not a whole number of blocks goes up to the next
// whole block; one that is stays as it is. A block of 0 (or less) takes the span as it is.
Decimal invoicedHours(std::chrono::milliseconds span, int block);

struct InvoiceRun {
    int block = 15; // minutes
    bool asQuote = false;
    QDateTime now; // the references of the run's documents carry it
};

// Makes one document per debtor, with a line per session, and marks the sessions invoiced.
// Sessions that lack a debtor or a stock item are marked only when the user agrees; otherwise
// the run stops. The documents that it touched are recalculated either way.
void invoiceSessions(TimeBook& book, const QList<int>& sessionIds, const InvoiceRun& run,
                     Desktop& user);

// The first session takes the length of the others, which are deleted. All or nothing.
void consolidateSessions(TimeBook& book, const QList<int>& sessionIds);

} // namespace kzo::accountancy
