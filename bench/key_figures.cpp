// The "Ratios" page over three years of a ledger: the 28 key figures of a year and the year before.
#include "accountancy/key_figures.h"
#include "accountancy/settings_files.h"
#include "bench/benchmark.h"
#include "bench/ledger.h"
#include "platform/db/statement.h"
#include "platform/error.h"
#include "platform/ui/charts/charts.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

// Has to be 2024, the year whose turnover fillLedger returns.
const accountancy::Period year2024{{2024, 1, 1}, {2024, 12, 31}};

const Benchmark keyFigures("key-figures", 7'000'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    const Decimal turnover = fillLedger(administration, rows);
    const accountancy::PrefixLists lists = accountancy::ProgramSettings().prefixes;
    accountancy::KeyFigures figures;
    for (int round = 0; round < time.rounds; ++round) {
        // Making both charts is part of the timed job, as the page shows them along with the
        // figures.
        time.job([&] {
            figures.compute(year2024, lists);
            barChart("2 jaren vergelijking", figures.amounts, Marks::None);
            barChart("Ratios", figures.ratios, Marks::Values);
        });
        time.floor([&] {
            // PerYear has the query sum this year and the last, matching what the figures compare.
            if (sumLedgerBarely(connection, Sums::PerYear) != turnover)
                throw Error("The floor's turnover is not the ledger's.");
        });
    }
    // Turnover is a double, yet an exact comparison holds: the ledger's amounts are whole numbers
    // from 10 to 99, and their sum stays far below where a double loses whole units.
    if (Decimal::fromDouble(figures.ResultsThisyear.Turnover) != turnover)
        throw Error("The turnover came out as "
                    + QString::number(figures.ResultsThisyear.Turnover));
});

} // namespace
} // namespace kzo
