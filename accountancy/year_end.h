// The year-end clean-up: the VAT left on the tax accounts, and the private balances and the
// result, moved per financial year onto one account through a journal batch that the host posts.
#pragma once

#include "host/journal_batch.h"
#include "platform/desktop.h"

namespace kzo::accountancy {

// The accounts and the journal of the year-end bookings; 0 is none chosen.
struct YearEndAccounts {
    int taxPayments = 0;
    int fromPrivate = 0;
    int toPrivate = 0;
    int clearPrivate = 0;
    int journal = 0;

    bool canClearTax() const { return taxPayments != 0 && journal != 0; }
    bool canClearPrivate() const
    {
        return fromPrivate != 0 && toPrivate != 0 && clearPrivate != 0 && journal != 0;
    }
};

enum class Clearing { Tax, Private };

struct YearRow {
    QDate start;
    QDate end;
    Decimal amount; // still to clear

    bool isClean() const { return amount.isZero(); }
};

// Newest first, back to the year of the first booking; empty when there is nothing before the
// current year.
QList<YearRow> yearOverview(Clearing clearing, const YearEndAccounts& accounts);

// The oldest year to clear that is newer than the newest clean one; with no clean year, the oldest.
std::optional<int> yearToClear(const QList<YearRow>& years);

// The lines that clear the year; they add up to zero.
QList<BatchLine> clearingLines(Clearing clearing, const YearRow& year,
                               const YearEndAccounts& accounts);

enum class CleanUp { NothingToClear, Cancelled, Posted, NotPosted };
// Fills the journal's batch with the lines of the year to clear, as opening balances, and asks the
// host to post it. Lines that the batch still holds are removed only when the user agrees.
CleanUp cleanUpYear(Clearing clearing, const QList<YearRow>& years, const YearEndAccounts& accounts,
                    Desktop& desktop);

} // namespace kzo::accountancy
