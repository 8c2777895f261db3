// The annual analysis: the account groups that its prefix lists name, and the figures of the chart
// pages, each of the chosen period against the same period a year earlier.
#pragma once

#include "accountancy/ledger_sums.h"
#include "platform/ui/charts/chart_values.h"

#include <QMap>

namespace kzo::accountancy {

// The twelve prefix lists, by the key under which the program file keeps them.
using PrefixLists = QMap<QString, QString>;

// Appends " Account.SAccountcode like '<prefix>%'" for each comma-separated prefix of the list,
// joined by " or "; nothing is trimmed, so an empty prefix matches every account.
void BuildAccountCodeFilter(const QString& list, QString& filter);
// The filter of one list; empty when the list is.
QString accountCodeFilter(const QString& list);
// These raise their message when they come out empty.
QString turnoverFilter(const PrefixLists& lists);
QString costsFilter(const PrefixLists& lists);

// Each figure is summed from the ledger of a report, read for the same period, or when there is
// none from a reading of what it needs.

enum class MonthPie { Turnover, Profit };
// One slice per month number.
QList<ChartValue> monthSlices(MonthPie pie, const Period& period,
                              const LedgerSums* report = nullptr);

enum class ArrowPage { Profit, Turnover, DebtorsVsTurnover, CreditorsVsCosts };
// Through the host's transport table, whose rows of this kind for this session it replaces.
QList<Arrow> arrowsOf(ArrowPage page, const Period& period, const PrefixLists& lists,
                      const LedgerSums* report = nullptr);

struct YearsComparison {
    QList<DatedValue> costs;
    QList<DatedValue> turnover;
    QList<DatedValue> profit;
};
// This period and the earlier ones down to two before that of the first booking, at most 13.
YearsComparison compareYears(const Period& period, const PrefixLists& lists,
                             const LedgerSums* report = nullptr);

} // namespace kzo::accountancy
