// The ledger as the annual analysis reads it: in one pass, each account's lines summed per month,
// so that the key figures, charts and comparisons of a report come from the same reading.
#pragma once

#include "platform/text/decimal.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <optional>
#include <vector>

namespace kzo::accountancy {

struct Period {
    QDate from;
    QDate to;

    Period yearsBack(int years) const { return {from.addYears(-years), to.addYears(-years)}; }
    Period lastYear() const { return yearsBack(1); }
};

// The figures compare a period with the same period up to this many years earlier.
inline constexpr int mostYearsCompared = 12;

class LedgerSums {
public:
    // What one account booked in a month, or on one day of a month in which one of the compared
    // periods begins or ends on another day than the first: so each stretch lies wholly inside
    // or outside every compared period.
    struct Stretch {
        int account;
        QDate first; // its first day
        bool isOpening;
        Decimal amount;
    };

    // The lines dated up to the end of the period, and from `since` on when that is valid.
    explicit LedgerSums(const Period& period, QDate since = {});

    // The accounts that a condition on ACCOUNT selects, as the database compares their codes.
    static QSet<int> accountsWhere(const QString& condition);

    const std::vector<Stretch>& stretches() const { return stretches_; }

    // What the accounts booked from the first day up to the last, both included; both must be
    // the first or last day of a compared period.
    Decimal sum(const QSet<int>& accounts, QDate first, QDate last) const;

    struct Month {
        int year;
        int month;
        Decimal amount;
    };
    // The months in which the accounts have lines between the two days, in order.
    QList<Month> months(const QSet<int>& accounts, QDate first, QDate last) const;

private:
    std::vector<Stretch> stretches_;
};

// The ledger that a part of the analysis sums: that of a report, or when there is none a reading
// of its own of the lines from `since` on.
class LedgerFor {
public:
    LedgerFor(const LedgerSums* report, const Period& period, QDate since = {}) : report_(report)
    {
        if (!report_)
            own_.emplace(period, since);
    }
    const LedgerSums& operator*() const { return report_ ? *report_ : *own_; }
    const LedgerSums* operator->() const { return &**this; }

private:
    const LedgerSums* report_;
    std::optional<LedgerSums> own_;
};

// One reading of the ledger for every part of a report: made when a part first needs it, and
// made again after a query file has run statements of its own, which may have changed the ledger.
class LedgerReading {
public:
    explicit LedgerReading(const Period& period) : period_(period) {}

    const LedgerSums& sums();
    void forget() { sums_.reset(); }

private:
    Period period_;
    std::optional<LedgerSums> sums_;
};

} // namespace kzo::accountancy
