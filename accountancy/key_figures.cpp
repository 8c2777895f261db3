/*
 * Works out the key figures of a period and of the one a year before, their differences, and the
 * bars of two charts. Ledger first reduces the bookings to three sums per account and year;
 * KeyFigures::compute then adds these up over groups of accounts chosen by code prefix or account
 * type. Later figures build on earlier ones, so the steps of compute must keep their order. Ledger
 * amounts are positive for debit and negative for credit, and some steps turn the sign.
 */
#include "accountancy/key_figures.h"

#include "host/codes.h"
#include "host/core_link.h"
#include "platform/error.h"

#include <QSet>

namespace kzo::accountancy {
namespace {

const QColor thisYearColour(0x2E, 0x8B, 0x57);
const QColor lastYearColour(0x1F, 0x5F, 0xBF);
// Creditors are paid in so many days; kept so, since templates print it.
constexpr double daysOfPayment = 356;

double quotient(double dividend, double divisor)
{
    // A zero divisor, such as a year without turnover, gives 0 rather than infinity or NaN.
    return divisor == 0 ? 0 : dividend / divisor;
}

// What one booking year adds to each account. Every figure is a sum of these over the accounts of
// a group, so one pass over the ledger gives them all.
struct AccountSums {
    Decimal balance; // up to the end, without opening balances booked in the period itself
    Decimal period;  // inside the period, without opening balances
    Decimal before;  // before the period
};

struct Account {
    AccountType type = AccountType::Ledger;
    bool isProfitAndLoss = false;
    AccountSums years[2]; // this year, last year
};

class Ledger {
public:
    // The accounts are read first, for their type and profit-and-loss flag; either reading then
    // fills in the sums. Keep the rules of the two in step, or the figures will depend on whether
    // a report is passed.
    Ledger(const LedgerSums* report, const Period& period, const PrefixLists& lists) : lists_(lists)
    {
        for (const Row& row : hostConnection().query(
                 "select WACCOUNTID, WACCOUNTTYPEID, BINCOMEEXPENSE from ACCOUNT"))
            accounts_[row[0].toInt()] = {AccountType(row[1].toInt()), row[2].toInt() == 1};
        if (report)
            addStretches(*report, period);
        else
            addYears(period);
    }

    // The sums of the report's reading, which the charts share.
    void addStretches(const LedgerSums& ledger, const Period& period)
    {
        const Period years[] = {period, period.lastYear()};
        // A stretch is counted whole by its first day, so one that straddled the start or end of a
        // year would land on one side entirely.
        for (const auto& [id, first, isOpening, amount] : ledger.stretches()) {
            // An id not among the accounts read gets a default entry: a ledger account outside
            // profit and loss.
            Account& account = accounts_[id];
            for (int year = 0; year < 2; ++year) {
                const auto& [from, to] = years[year];
                AccountSums& sums = account.years[year];
                if (first < from)
                    sums.before += amount;
                if (first > to)
                    continue;
                // An opening balance inside the period would repeat what the earlier bookings
                // already add up to. With a period from 1 January 2024, 100 booked in June 2023
                // adds to balance and before, while an opening line of 100 on 1 January 2024 adds
                // to none of the three.
                if (!isOpening || first < from)
                    sums.balance += amount;
                if (!isOpening && first >= from)
                    sums.period += amount;
            }
        }
    }

    // On its own the page needs only these six sums per account, which the engine gives in one
    // walk along the accounts without sorting the lines.
    void addYears(const Period& period)
    {
        const Period last = period.lastYear();
        const QString balance = "sum(case when cast(DDATE as date) <= ? and (coalesce(BLASTYEAR, "
                                "0) = 0 or cast(DDATE as date) < ?) then FAMOUNT end), ";
        const QString inPeriod = "sum(case when cast(DDATE as date) between ? and ? and "
                                 "coalesce(BLASTYEAR, 0) = 0 then FAMOUNT end), ";
        const QString before = "sum(case when cast(DDATE as date) < ? then FAMOUNT end)";
        // The values follow the placeholders in the text: balance takes to and from, inPeriod from
        // and to, before only from, first for this year and then for last. The closing one is this
        // year's end, which also covers the earlier year.
        for (const Row& row : hostConnection().query(
                 "select WACCOUNTID, " + balance + inPeriod + before + ", " + balance + inPeriod
                     + before + " from TRANSACT where cast(DDATE as date) <= ? group by WACCOUNTID",
                 {period.to, period.from, period.from, period.to, period.from, last.to, last.from,
                  last.from, last.to, last.from, period.to})) {
            Account& account = accounts_[row[0].toInt()];
            // Columns 1 to 3 hold this year and 4 to 6 last year, in the field order of
            // AccountSums.
            for (int year = 0; year < 2; ++year)
                account.years[year] = {row[1 + 3 * year].toDecimal(), row[2 + 3 * year].toDecimal(),
                                       row[3 + 3 * year].toDecimal()};
        }
    }

    // The accounts whose code begins with a prefix of the list, as the database compares them.
    QSet<int> group(const QString& key, const QString& emptyMessage = {}) const
    {
        const QString filter = accountCodeFilter(lists_.value(key));
        // Only an empty filter raises the message; without a message it gives an empty group,
        // whose sums are 0.
        if (filter.isEmpty()) {
            if (!emptyMessage.isEmpty())
                throw Error(emptyMessage);
            return {};
        }
        return LedgerSums::accountsWhere("(" + filter + ")");
    }

    template <typename Take>
    double sum(int year, Take take) const
    {
        // Added up as Decimal and converted once, so binary rounding does not build up over the
        // accounts.
        Decimal total;
        for (const auto& [id, account] : accounts_.asKeyValueRange())
            total += take(id, account, account.years[year]);
        return total.toDouble();
    }

    double balanceOf(int year, const QSet<int>& group) const
    {
        return sum(year, [&](int id, const Account&, const AccountSums& sums) {
            return group.contains(id) ? sums.balance : Decimal();
        });
    }

    double periodOf(int year, const QSet<int>& group) const
    {
        // Balance sheet accounts that a prefix also matches are left out here, unlike in
        // balanceOf.
        return sum(year, [&](int id, const Account& account, const AccountSums& sums) {
            return account.isProfitAndLoss && group.contains(id) ? sums.period : Decimal();
        });
    }

    double profit(int year) const
    {
        // Income is credit and thus negative, so the sign is turned: income of -500 and costs of
        // 400 give a profit of 100.
        return -sum(year, [](int, const Account& account, const AccountSums& sums) {
            return account.isProfitAndLoss ? sums.period : Decimal();
        });
    }

    double balanceOfType(int year, AccountType type) const
    {
        return sum(year, [&](int, const Account& account, const AccountSums& sums) {
            return account.type == type ? sums.balance : Decimal();
        });
    }

    // The results of the years before, which belong to the owner.
    double earlierResults(int year) const
    {
        // Taken from the other side of the books: where these balance, the balance sheet accounts
        // before the period mirror the results. An earlier profit of 300 stands there as 300 debit
        // and comes out as -300, a credit like the capital it is added to.
        return -sum(year, [](int, const Account& account, const AccountSums& sums) {
            return account.isProfitAndLoss ? Decimal() : sums.before;
        });
    }

private:
    const PrefixLists& lists_;
    QHash<int, Account> accounts_;
};

} // namespace

void KeyFigures::compute(const Period& period, const PrefixLists& lists, const LedgerSums* report)
{
    const Ledger ledger(report, period, lists);
    TYearResultsRec* years[] = {&ResultsThisyear, &ResultsLastyear};
    // Runs a step for both years before the next begins, so addBars finds both values ready
    // through ty and ly.
    const auto each = [&](const auto& step) {
        for (int year = 0; year < 2; ++year)
            step(*years[year], year);
    };
    const auto addBars = [](QList<Bar>& bars, int position, const QString& label,
                            const QString& lastLabel, double thisYear, double lastYear,
                            bool isColoured = true) {
        bars.append({position, {label, thisYear, isColoured ? thisYearColour : QColor()}});
        bars.append({position + 5, {lastLabel, lastYear, isColoured ? lastYearColour : QColor()}});
    };
    const TYearResultsRec& ty = ResultsThisyear;
    const TYearResultsRec& ly = ResultsLastyear;

    // Costs are debits, booked in the period as turnover is.
    for (const auto& [key, field] : {std::pair{"ECOSTOFSALE", &TYearResultsRec::CostPrice},
                                     {"EOPERATECOST", &TYearResultsRec::OperationCost},
                                     {"EINTREST", &TYearResultsRec::Intrest},
                                     {"ETAXPAYED", &TYearResultsRec::Taxes},
                                     {"EDIVIDENT", &TYearResultsRec::Divident}}) {
        // These lists may be empty, and the cost is then 0. The groups below that carry a message
        // must be filled, or compute stops there with the later figures not yet renewed.
        const QSet<int> group = ledger.group(key);
        each([&](TYearResultsRec& r, int y) { r.*field = ledger.periodOf(y, group); });
    }
    amounts.clear();
    ratios.clear();

    each([&](TYearResultsRec& r, int y) { r.Proffit = ledger.profit(y); });
    addBars(amounts, 5, "Winst dit jaar", "Winst vorig jaar", ty.Proffit, ly.Proffit);

    const QSet<int> turnover = ledger.group("ETRUNOVER", "Error Trunover has no value!");
    each([&](TYearResultsRec& r, int y) {
        // Turnover is booked as credit, so the sign is turned to make it positive.
        r.Turnover = -ledger.periodOf(y, turnover);
        r.ProffitRate = quotient(r.Proffit, r.Turnover);
    });
    addBars(amounts, 25, "Omzet dit jaar", "Omzet vorige jaar", ty.Turnover, ly.Turnover);
    each([&](TYearResultsRec& r, int) {
        r.grossProffit = r.Turnover - r.CostPrice;
        r.grossProffitRate = quotient(r.grossProffit, r.Turnover);
    });
    addBars(ratios, 50, "Nettowinst marge", "Nettowinst marge", ty.ProffitRate * 100,
            ly.ProffitRate * 100);

    const QSet<int> current = ledger.group("ECLIQUIDEACTIVA", "Error liquide Activa has no value!");
    each([&](TYearResultsRec& r, int y) {
        // Plain assignment starts the total afresh, and the steps below add to it. An account
        // covered by more than one of these lists is counted once for each, and so is a debtor
        // that a list covers, since debtors are added by account type.
        r.Activa = r.LiquidActiva = ledger.balanceOf(y, current);
    });
    const QSet<int> stock = ledger.group("ECSTOCK", "Error Stock has no value!");
    each([&](TYearResultsRec& r, int y) { r.Activa += r.Stock = ledger.balanceOf(y, stock); });
    const QSet<int> fixed = ledger.group("ESTEADYACTIVA", "Error Steady activa has no value!");
    each([&](TYearResultsRec& r, int y) {
        r.Activa += r.SteadyActiva = ledger.balanceOf(y, fixed);
        r.Activa += r.Debtors = ledger.balanceOfType(y, AccountType::Debtor);
    });
    addBars(amounts, 75, "Activa dit jaar", "Activa vorige jaar", ty.Activa, ly.Activa, false);
    each([&](TYearResultsRec& r, int) { r.TurnOverRate = quotient(r.Turnover, r.Activa); });
    addBars(ratios, 75, "Omlooptijd", "Omlooptijd", ty.TurnOverRate * 100, ly.TurnOverRate * 100);
    // Margin times turnover rate: a profit of 50 on a turnover of 500 with assets of 250 gives 0.1
    // times 2, shown as 20.
    addBars(ratios, 100, "RTV", "RTV", ty.ProffitRate * ty.TurnOverRate * 100,
            ly.ProffitRate * ly.TurnOverRate * 100);

    const QSet<int> shortDebts = ledger.group("ESHORTDEBTS", "Error shortdebts has no value!");
    each([&](TYearResultsRec& r, int y) {
        r.Passiva = r.ShortDebts = ledger.balanceOf(y, shortDebts);
    });
    const QSet<int> longDebts = ledger.group("ELONGDEBTS", "Error long debts has no value!");
    each([&](TYearResultsRec& r, int y) {
        r.Passiva += r.LongDebts = ledger.balanceOf(y, longDebts);
        r.Passiva += r.Creditors = ledger.balanceOfType(y, AccountType::Creditor);
    });
    addBars(amounts, 100, "Schulden dit jaar", "Schulden vorige jaar", -ty.Passiva, -ly.Passiva,
            false);

    const QSet<int> capital = ledger.group("EOWNERCAPITAL", "Error owner capital has no value!");
    each([&](TYearResultsRec& r, int y) {
        r.OwnerCapital = ledger.balanceOf(y, capital) + ledger.earlierResults(y);
    });
    addBars(amounts, 125, "Kapitaal eigenaar dit jaar", "Kapitaal eigenaar vorige jaar",
            ty.OwnerCapital, ly.OwnerCapital, false);
    each([&](TYearResultsRec& r, int) {
        // Both terms are normally credits, so the signs cancel: debts of -600 and capital of -1000
        // give 1.6.
        r.FinRate = quotient(r.Passiva + r.OwnerCapital, r.OwnerCapital);
    });
    addBars(ratios, 175, "REV", "REV", ty.ProffitRate * ty.TurnOverRate * ty.FinRate * 100,
            ly.ProffitRate * ly.TurnOverRate * ly.FinRate * 100);
    addBars(ratios, 150, "Financieel ratio ", "Financieel ratio", ty.FinRate * 100,
            ly.FinRate * 100);

    each([&](TYearResultsRec& r, int) {
        r.TotalCost = r.Turnover + r.CostPrice + r.OperationCost + r.Intrest + r.Taxes + r.Divident;
        r.TotalCostRate = quotient(r.Turnover, r.TotalCost);
        const double debts = r.ShortDebts + r.Creditors;
        r.CurrentRatio = quotient(r.LiquidActiva + r.Debtors, debts);
        r.QuickRatio = quotient(r.LiquidActiva + r.Debtors - r.Stock, debts);
        r.PaymentDeb = quotient(r.Debtors, r.Turnover);
        r.PaymentCred = quotient(r.Creditors, r.TotalCost) * daysOfPayment;
    });
    // Comes last, when the figures of both years are filled. Ratios are subtracted like amounts: a
    // margin going from 0.08 to 0.10 gives 0.02.
    for (const auto& [stem, field] : figureFields)
        ResultsDiv.*field = ty.*field - ly.*field;
}

} // namespace kzo::accountancy
