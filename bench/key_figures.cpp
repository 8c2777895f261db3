// The "Ratios" page over three years of a ledger: the 28 key figures of a year and the year before.
#include "accountancy/key_figures.h"
#include "accountancy/settings_files.h"
#include "bench/benchmark.h"
#include "host/routines/database_routines.h"
#include "platform/db/statement.h"
#include "platform/error.h"
#include "platform/ui/charts/charts.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

const QDate firstDay(2022, 1, 1);
constexpr int days = 3 * 365;
const accountancy::Period year2024{{2024, 1, 1}, {2024, 12, 31}};

struct Pair {
    const char* debit;
    const char* credit;
};
// A sale, its cost, wages, a payment, a purchase of stock and one of a fixed asset, over and over.
constexpr Pair bookings[] = {{"D1", "8000"}, {"7000", "3000"}, {"4000", "1100"}, {"1100", "D1"},
                             {"3000", "C1"}, {"0200", "1400"}, {"D1", "8100"},   {"4100", "0800"}};

// Gives this year's turnover, worked out as the lines are written.
Decimal addLedger(Connection& connection, int lines)
{
    // The debtor and creditor have a type of their own; codes from 4 to 8 are results.
    QMap<QString, int> accounts;
    for (const auto& [debit, credit] : bookings) {
        for (const QString code : {debit, credit}) {
            const AccountType type = code == "D1"   ? AccountType::Debtor
                                     : code == "C1" ? AccountType::Creditor
                                                    : AccountType::Ledger;
            if (!accounts.contains(code))
                accounts[code] = TDataBaseRoutines::AddAccount(
                    code, code, type, {{"BINCOMEEXPENSE", int(code >= "4" && code < "9")}});
        }
    }
    Statement line(connection, "insert into TRANSACT (WTRANSACTIONID, WBATCHID, WACCOUNTID, DDATE,"
                               " FAMOUNT, BLASTYEAR) values (gen_id(GEN_TRANSACT_ID, 1), ?, ?, ?, "
                               "?, ?)");
    Decimal turnover;
    for (int booking = 0; booking < lines / 2; ++booking) {
        const QDate date = firstDay.addDays(booking % days);
        const auto& [debit, credit] = bookings[booking % std::size(bookings)];
        const Decimal amount(10 + booking % 90);
        const bool isOpening = date.dayOfYear() == 1 && booking % 3 == 0;
        line.execute({booking, accounts[debit], date, amount, int(isOpening)});
        line.execute({booking, accounts[credit], date, -amount, int(isOpening)});
        if (date.year() == 2024 && !isOpening && QString(credit).startsWith(u'8'))
            turnover += amount;
    }
    return turnover;
}

// One pass over the ledger that sums every account.
int scanBarely(Connection& connection)
{
    Statement sums(connection, "select WACCOUNTID, sum(FAMOUNT) from TRANSACT group by WACCOUNTID");
    int accounts = 0;
    for (sums.open({}); sums.next();)
        ++accounts;
    return accounts;
}

const Benchmark keyFigures("key-figures", 1'000'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    Decimal turnover;
    {
        Transaction filling(connection);
        turnover = addLedger(connection, rows);
        filling.commit();
    }
    const accountancy::PrefixLists lists = accountancy::ProgramSettings().prefixes;
    accountancy::KeyFigures figures;
    for (int round = 0; round < time.rounds; ++round) {
        time.job([&] {
            figures.compute(year2024, lists);
            barChart("2 jaren vergelijking", figures.amounts, Marks::None);
            barChart("Ratios", figures.ratios, Marks::Values);
        });
        time.floor([&] {
            if (scanBarely(connection) == 0)
                throw Error("The floor read no ledger line.");
        });
    }
    if (Decimal::fromDouble(figures.ResultsThisyear.Turnover) != turnover)
        throw Error("The turnover came out as "
                    + QString::number(figures.ResultsThisyear.Turnover));
});

} // namespace
} // namespace kzo
