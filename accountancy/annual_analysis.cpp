/*
 * Turns ledger sums into chart values. Prefix lists become SQL conditions, conditions become sets
 * of account ids, and the sums of those accounts per month or period become slices, arrows or
 * dated values. The sums come from a LedgerFor, built from the caller's report or else from a
 * reading that starts at the date given, so that date must reach back to the oldest period used.
 * The arrow pages also pass through the host's transport table, where first halves must be
 * inserted before second halves can find their row.
 */
#include "accountancy/annual_analysis.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "platform/error.h"

namespace kzo::accountancy {
namespace {

struct MonthAmount {
    QDate key;
    Decimal amount;
};

// Each month is named by its first day a year earlier: so this year's months meet those of last
// year moved forward one.
QList<MonthAmount> monthAmounts(const LedgerSums& ledger, const QSet<int>& accounts,
                                const Period& period, int sign = 1)
{
    QList<MonthAmount> months;
    // March 2024 gets key 2023-03-01 and March 2023 gets 2022-03-01; one year added to the latter
    // makes them meet.
    for (const auto& [year, month, amount] : ledger.months(accounts, period.from, period.to))
        months.append({QDate(year - 1, month, 1), sign < 0 ? -amount : amount});
    return months;
}

QString withFilter(const QString& filter)
{
    // The prefixes are joined by "or"; without the parentheses, a condition added with "and" would
    // bind to the last prefix only.
    return "(" + filter + ")";
}

QSet<int> profitAndLossAccounts(const QString& condition = {})
{
    // The condition is pasted on as it stands, so it must be empty or begin with " and ".
    return LedgerSums::accountsWhere("BINCOMEEXPENSE = 1" + condition);
}

// The rows of one kind in the host's transport table. The first half of a row is this year's
// amount, the second what it is compared with.
class TransportRows {
public:
    // Three of the four pages share ComparisonRows and so replace each other's rows; a page must
    // read its arrows before another one is built.
    enum Kind { ProfitRows = 100, ComparisonRows = 101 };

    explicit TransportRows(Kind kind) : kind_(kind)
    {
        coreLink().ExecSql("delete from REPORT_TRANSPORT where USERSESSIONID = {currentsessionid}"
                           " and WFIELDTYPE = ?",
                           {kind_});
    }

    void addFirstHalves(const QList<MonthAmount>& months)
    {
        const QString insert = "insert into REPORT_TRANSPORT (ID, USERSESSIONID, WFIELDTYPE, "
                               "FIELD1, FIELD2) values ("
                               + TDMQXCoreLink::GetGenUniSyntaxShort("gen_REPORT_TRANS_ID", 1)
                               + ", {currentsessionid}, ?, ?, ?)";
        for (const auto& [key, amount] : months)
            coreLink().ExecSql(insert, {kind_, amountText(amount), dateText(key)});
    }

    // Each month is moved forward as many years as its query ran before this year, to meet the
    // first half's row; its last day is that of the month it meets.
    void addSecondHalves(const QList<MonthAmount>& months, int yearsEarlier)
    {
        // With key 2022-03-01 and one year, meets is 2023-03-01 and last is 13 months on less a
        // day, 2023-03-31. Stepping back from the next month's first day also gets February right
        // in leap years. With 0 years the key meets itself.
        for (const auto& [key, amount] : months) {
            const QDate meets = key.addYears(yearsEarlier);
            const QDate last = key.addMonths(1 + 12 * yearsEarlier).addDays(-1);
            // Finds its row by the date's text. A month without a first half matches no row and so
            // gives no arrow.
            coreLink().ExecSql("update REPORT_TRANSPORT set FIELD3 = ?, FIELD4 = ? where "
                               "USERSESSIONID = {currentsessionid} and WFIELDTYPE = ? and "
                               "FIELD2 = ?",
                               {amountText(amount), dateText(last), kind_, dateText(meets)});
        }
    }

    // A month without its second half is drawn from 0, over the same span as the others.
    QList<Arrow> arrows() const
    {
        QList<Arrow> arrows;
        // The generator numbers the rows as they are inserted, so ordering by ID returns them in
        // the order of the first halves.
        for (const Row& row : hostConnection().query(
                 "select ID, cast(FIELD1 as numeric(12,2)) CURRENTYEAR, cast(FIELD2 as date) "
                 "DATEFROM, cast(FIELD3 as numeric(12,2)) LASTYEAR, cast(FIELD4 as date) TODATE "
                 "from REPORT_TRANSPORT where WFIELDTYPE = ? and USERSESSIONID = "
                 "{currentsessionid} order by ID",
                 {kind_})) {
            const QDate from = row["DATEFROM"].toDate();
            const QDate to =
                row["TODATE"].isNull() ? from.addMonths(1).addDays(-1) : row["TODATE"].toDate();
            // The arrow starts at the compared amount on the month's first day and ends at this
            // year's amount on its last day.
            arrows.append(Arrow{.from = {from, row["LASTYEAR"].toDouble()},
                                .to = {to, row["CURRENTYEAR"].toDouble()}});
        }
        return arrows;
    }

private:
    // Always a decimal point, whatever the locale, because arrows() has the database cast this
    // text back to a number.
    static QString amountText(Decimal amount) { return amount.toFixedText(2, u'.'); }
    // One fixed spelling, since addSecondHalves compares FIELD2 as text and arrows() casts it to a
    // date.
    static QString dateText(QDate date) { return date.toString(Qt::ISODate); }

    Kind kind_;
};

} // namespace

void BuildAccountCodeFilter(const QString& list, QString& filter)
{
    // Splitting an empty text would still give one empty prefix, and that would match every
    // account.
    if (list.isEmpty())
        return;
    QStringList prefixes = list.split(u',');
    // The list is a text of lines: a comma at the very end opens no further line.
    if (prefixes.size() > 1 && prefixes.back().isEmpty())
        prefixes.removeLast();
    for (QString prefix : prefixes) {
        // The filter is added to, not replaced, so that costsFilter can gather several lists in
        // one text.
        if (!filter.isEmpty())
            filter += " or ";
        // The prefix becomes part of the SQL text, so a quote in it is doubled to keep the literal
        // closed. The list "80,81" gives like '80%' or like '81%'.
        filter += " Account.SAccountcode like '" + prefix.replace("'", "''") + "%'";
    }
}

QString accountCodeFilter(const QString& list)
{
    QString filter;
    BuildAccountCodeFilter(list, filter);
    return filter;
}

QString turnoverFilter(const PrefixLists& lists)
{
    // A key that is missing from the map reads as an empty list, so both cases raise the error
    // below.
    const QString filter = accountCodeFilter(lists.value("ETRUNOVER"));
    if (filter.isEmpty())
        throw Error("Error Trunover has no value!");
    return filter;
}

QString costsFilter(const PrefixLists& lists)
{
    QString filter;
    // One filled list among the five is enough; empty ones add nothing.
    for (const char* key : {"ECOSTOFSALE", "EOPERATECOST", "EINTREST", "ETAXPAYED", "EDIVIDENT"})
        BuildAccountCodeFilter(lists.value(key), filter);
    if (filter.isEmpty())
        throw Error("Error costs has no value!");
    return filter;
}

QList<ChartValue> monthSlices(MonthPie pie, const Period& period, const LedgerSums* report)
{
    const LedgerFor ledger(report, period, period.from);
    const QSet<int> accounts = profitAndLossAccounts(
        pie == MonthPie::Turnover ? " and ACCOUNT.SACCOUNTCODE like '8%'" : "");
    // Keyed by month number alone, so equal months of different years add up in one slice and the
    // slices run by number: November to February gives 1, 2, 11, 12.
    QMap<int, Decimal> months;
    // Subtracting turns the sign: a month booked at -100 becomes a slice of 100.
    for (const auto& [year, month, amount] : ledger->months(accounts, period.from, period.to))
        months[month] -= amount;
    QList<ChartValue> slices;
    for (const auto& [month, amount] : months.asKeyValueRange())
        slices.append({QString::number(month), amount.toDouble()});
    return slices;
}

QList<Arrow> arrowsOf(ArrowPage page, const Period& period, const PrefixLists& lists,
                      const LedgerSums* report)
{
    const bool isAgainstLastYear = page == ArrowPage::Profit || page == ArrowPage::Turnover;
    // The pages that compare with last year also read its months, so their ledger starts a year
    // earlier.
    const LedgerFor ledger(report, period,
                           isAgainstLastYear ? period.lastYear().from : period.from);
    // Worked out on demand, because an empty turnover list raises an error and the profit and
    // creditor pages do not need that list.
    const auto turnover = [&] {
        return LedgerSums::accountsWhere(withFilter(turnoverFilter(lists)));
    };
    const auto ofType = [&](AccountType type) {
        return LedgerSums::accountsWhere("WACCOUNTTYPEID = " + QString::number(int(type)));
    };
    switch (page) {
    case ArrowPage::Profit: {
        TransportRows rows(TransportRows::ProfitRows);
        const QSet<int> accounts = profitAndLossAccounts();
        rows.addFirstHalves(monthAmounts(*ledger, accounts, period, -1));
        // Last year's keys lie one year before those of the first halves, hence the 1.
        rows.addSecondHalves(monthAmounts(*ledger, accounts, period.lastYear(), -1), 1);
        return rows.arrows();
    }
    case ArrowPage::Turnover: {
        TransportRows rows(TransportRows::ComparisonRows);
        const QSet<int> accounts = turnover();
        rows.addFirstHalves(monthAmounts(*ledger, accounts, period, -1));
        rows.addSecondHalves(monthAmounts(*ledger, accounts, period.lastYear(), -1), 1);
        return rows.arrows();
    }
    case ArrowPage::DebtorsVsTurnover: {
        TransportRows rows(TransportRows::ComparisonRows);
        rows.addFirstHalves(monthAmounts(*ledger, ofType(AccountType::Debtor), period));
        // Both halves cover the same period, so the keys already meet and the shift is 0. A sale
        // debits the debtor and credits turnover; turning one of the two signs brings both to the
        // same side of zero.
        rows.addSecondHalves(monthAmounts(*ledger, turnover(), period, -1), 0);
        return rows.arrows();
    }
    case ArrowPage::CreditorsVsCosts: {
        TransportRows rows(TransportRows::ComparisonRows);
        rows.addFirstHalves(monthAmounts(*ledger, ofType(AccountType::Creditor), period, -1));
        // Costs are here all profit and loss accounts whose code does not start with 8 or 9,
        // independent of the lists that costsFilter reads.
        rows.addSecondHalves(
            monthAmounts(*ledger,
                         profitAndLossAccounts(" and ACCOUNT.SACCOUNTCODE not like '8%' and "
                                               "ACCOUNT.SACCOUNTCODE not like '9%'"),
                         period),
            0);
        return rows.arrows();
    }
    }
    return {};
}

YearsComparison compareYears(const Period& period, const PrefixLists& lists,
                             const LedgerSums* report)
{
    constexpr int mostYearsBack = 10, yearsBeforeFirst = 2;
    // Ties the two limits to the shared maximum, so that changing one without the other does not
    // compile.
    static_assert(mostYearsBack + yearsBeforeFirst == mostYearsCompared);
    QDate first = TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(
                      "Select min(ddate) from transact where FAmount <> 0 and ddate is not null")
                      .toDate();
    // Without any booking, or with none before this period, the day before its start is taken. For
    // a period from 2024-01-01 that is 2023-12-31, which two years back becomes 2021-12-31, and
    // the loop below counts three periods: 2024, 2023 and 2022.
    if (!first.isValid() || first >= period.from)
        first = period.from.addDays(-1);
    // Bookings older than ten years are cut off just before that limit. From 2024-01-01 this gives
    // 2013-12-31, then 2011-12-31, and so 13 periods, the most there can be.
    if (const QDate earliest = period.from.addYears(-mostYearsBack); first < earliest)
        first = earliest.addDays(-1);
    first = first.addYears(-yearsBeforeFirst);
    int periods = 0;
    while (first < period.from.addYears(-periods))
        ++periods;

    const QSet<int> turnoverAccounts = LedgerSums::accountsWhere(withFilter(turnoverFilter(lists)));
    const QSet<int> costAccounts = LedgerSums::accountsWhere(withFilter(costsFilter(lists)));
    // Reads from the start of the oldest period compared. The count is at least 1, because first
    // lies before this period's start.
    const LedgerFor ledger(report, period, period.yearsBack(periods - 1).from);
    YearsComparison years;
    for (int back = 0; back < periods; ++back) {
        const Period earlier = period.yearsBack(back);
        const double turnover =
            (-ledger->sum(turnoverAccounts, earlier.from, earlier.to)).toDouble();
        // The sign is turned for costs as for turnover, so costs come out negative and profit is a
        // plain sum: turnover booked at -1000 and costs at 600 give 1000, -600 and 400.
        const double costs = (-ledger->sum(costAccounts, earlier.from, earlier.to)).toDouble();
        // The loop runs from this period backwards; prepending leaves the three lists with the
        // oldest period first.
        years.turnover.prepend({earlier.to, turnover});
        years.costs.prepend({earlier.to, costs});
        years.profit.prepend({earlier.to, turnover + costs});
    }
    return years;
}

} // namespace kzo::accountancy
