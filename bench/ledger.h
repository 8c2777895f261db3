// The ledger of the accountancy benchmarks: three years, 2022 to 2024, of a trading company, booked
// day by day.
#pragma once

#include "bench/benchmark.h"
#include "platform/db/connection.h"
#include "platform/text/decimal.h"

namespace kzo {

// Writes the lines in pairs of debit and credit, in one transaction, has the engine count the keys
// and gives the turnover of 2024, worked out as the lines are written.
Decimal fillLedger(BenchAdministration& administration, int lines);

// The least reading of the ledger that the annual figures need: one pass that sums each account
// per year, or per month, apart for the opening balances, up to the end of 2024. Gives the
// turnover of 2024 from those sums.
enum class Sums { PerYear, PerMonth };
Decimal sumLedgerBarely(Connection& connection, Sums sums);

} // namespace kzo
