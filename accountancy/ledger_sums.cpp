/*
 * Sums the ledger table in one query into stretches of a month or a day per account, and answers
 * further questions from memory. Days are kept apart only in months that a bound of a compared
 * period cuts, so the first day of a stretch decides for all its lines. The constructor does the
 * reading; sum and months then scan the stretches for a given set of accounts.
 */
#include "accountancy/ledger_sums.h"

#include "host/core_link.h"
#include "platform/db/statement.h"

#include <QMap>

namespace kzo::accountancy {
namespace {

// The months in which a compared period begins, or ends, on another day than the first, so that
// a month's lines lie on both sides of it: their lines are summed per day.
QList<int> monthsOfDays(const Period& period)
{
    QList<int> months;
    // Each year back is tried, as leap days move the bounds: a period that ends on 28 February
    // 2023 is followed by 1 March, but three years back by 29 February 2020, so February is
    // listed.
    for (int back = 0; back <= mostYearsCompared; ++back) {
        const Period earlier = period.yearsBack(back);
        for (const QDate bound : {earlier.from, earlier.to.addDays(1)}) {
            if (bound.day() != 1 && !months.contains(bound.month()))
                months.append(bound.month());
        }
    }
    return months;
}

} // namespace

LedgerSums::LedgerSums(const Period& period, QDate since)
{
    const QList<int> dayMonths = monthsOfDays(period);
    QString day;
    Params params;
    if (!dayMonths.isEmpty()) {
        QStringList marks;
        for (const int month : dayMonths) {
            marks.append("?");
            // The months go in before the dates, since the marks of the select list precede those
            // of the where clause.
            params.push_back(month);
        }
        day = "case when extract(month from DDATE) in (" + marks.join(", ")
              + ") then extract(day from DDATE) else 1 end, ";
    }
    // A part that needs only the latest years reads them through the index of the column; the
    // whole history is read more cheaply straight through the table.
    QString range;
    if (since.isValid()) {
        range = " where DDATE < ? and DDATE >= ?";
        params.push_back(period.to.addDays(1));
        params.push_back(since);
    } else {
        range = " where cast(DDATE as date) <= ?";
        params.push_back(period.to);
    }
    Statement lines(hostConnection(),
                    "select WACCOUNTID, extract(year from DDATE), extract(month from DDATE), " + day
                        + "BLASTYEAR, sum(FAMOUNT) from TRANSACT" + range + " group by "
                        + (day.isEmpty() ? "1, 2, 3, 4" : "1, 2, 3, 4, 5"));
    // The day column moves the flag and the amount from columns 3 and 4 to 4 and 5.
    const int opening = day.isEmpty() ? 3 : 4;
    for (lines.open(params); lines.next();) {
        const Value isOpening = lines[opening];
        stretches_.push_back({.account = lines[0].toInt(),
                              .first = QDate(lines[1].toInt(), lines[2].toInt(),
                                             day.isEmpty() ? 1 : lines[3].toInt()),
                              .isOpening = !isOpening.isNull() && isOpening.toInt() != 0,
                              .amount = lines[opening + 1].toDecimal()});
    }
}

QSet<int> LedgerSums::accountsWhere(const QString& condition)
{
    QSet<int> ids;
    for (const Row& row :
         hostConnection().query("select WACCOUNTID from ACCOUNT where " + condition))
        ids.insert(row[0].toInt());
    return ids;
}

// Compares first days only: asked from 10 May when May is kept whole, it drops the stretch of 1
// May with all its lines.
Decimal LedgerSums::sum(const QSet<int>& accounts, QDate first, QDate last) const
{
    Decimal total;
    for (const Stretch& stretch : stretches_) {
        if (stretch.first >= first && stretch.first <= last && accounts.contains(stretch.account))
            total += stretch.amount;
    }
    return total;
}

QList<LedgerSums::Month> LedgerSums::months(const QSet<int>& accounts, QDate first,
                                            QDate last) const
{
    // The key order of the map puts the months in sequence, and the days of a split month come
    // together again under one key.
    QMap<std::pair<int, int>, Decimal> sums;
    for (const Stretch& stretch : stretches_) {
        if (stretch.first >= first && stretch.first <= last && accounts.contains(stretch.account))
            sums[{stretch.first.year(), stretch.first.month()}] += stretch.amount;
    }
    QList<Month> months;
    for (const auto& [month, amount] : sums.asKeyValueRange())
        months.append({month.first, month.second, amount});
    return months;
}

const LedgerSums& LedgerReading::sums()
{
    // The reference given holds until forget() drops the reading.
    if (!sums_)
        sums_.emplace(period_);
    return *sums_;
}

} // namespace kzo::accountancy
