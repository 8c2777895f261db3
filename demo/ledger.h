// Writes balanced bookings straight into the ledger, one batch per journal and month.
#pragma once

#include "platform/text/decimal.h"

#include <QDate>
#include <QMap>

namespace kzo::demo {

struct Booking {
    int journal;
    QDate date;
    QString reference;
    QString description;
    QString account; // gets the amount with its VAT; a positive amount is a debit
    QString contraAccount;
    Decimal amount; // without VAT
    int taxId = 0;
    Decimal tax;
    bool isOpen = false; // not paid yet
};

class Ledger {
public:
    void book(const Booking& booking);

private:
    struct Batch {
        int id = 0;
        int lines = 0;
    };

    Batch& batchFor(int journal, QDate date);

    QMap<std::tuple<int, int, int>, Batch> batches_;
};

} // namespace kzo::demo
