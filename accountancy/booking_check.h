// The checks of the sales and purchase journals: each booking on a debtor or creditor whose
// counter-accounts, VAT lines or VAT treatment do not fit its country. Nothing is written to the
// administration.
#pragma once

#include "platform/db/data_set.h"

#include <QDate>

#include <functional>

namespace kzo::accountancy {

enum class Journal { Sales, Purchases };

struct CheckRequest {
    Journal journal = Journal::Sales;
    QString prefixes; // of the counter-accounts, separated by commas, taken as typed
    QDate from;
    QDate to;
};

// Opens the list on the journal's bookings of the period. Each row's BLINKSUSED tells whether it
// passed, and SRESULT what was found, cut to its column; the memo gets every finding whole.
void checkBookings(DataSet& list, const CheckRequest& request,
                   const std::function<void(const QString&)>& memo);

} // namespace kzo::accountancy
