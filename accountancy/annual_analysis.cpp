#include "accountancy/annual_analysis.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "platform/db/statement.h"
#include "platform/error.h"

namespace kzo::accountancy {
namespace {

constexpr char bookings[] =
    " from TRANSACT join ACCOUNT on TRANSACT.WACCOUNTID = ACCOUNT.WACCOUNTID where ";
// The period is a range of the column itself, so that the engine can read only the period's lines
// through its index; rangeOf gives its values.
constexpr char inPeriod[] = " DDATE >= ? and DDATE < ?";

// The days of the period, from its first to the end of its last.
Params rangeOf(const Period& period)
{
    return {period.from, period.to.addDays(1)};
}

// The month of a booking, named by its first day a year earlier: so this year's months meet
// those of last year moved forward one.
constexpr char byMonthKey[] = "select extract(year from DDATE), extract(month from DDATE), ";
constexpr char groupedByMonth[] = " group by 1, 2 order by 1, 2";

struct MonthAmount {
    QDate key;
    Decimal amount;
};

QList<MonthAmount> monthAmounts(const QString& sum, const QString& condition, const Period& period)
{
    QList<MonthAmount> months;
    for (const Row& row : hostConnection().query(byMonthKey + sum + " as AMOUNT" + bookings
                                                     + condition + inPeriod + groupedByMonth,
                                                 rangeOf(period)))
        months.append({QDate(row[0].toInt() - 1, row[1].toInt(), 1), row[2].toDecimal()});
    return months;
}

QString withFilter(const QString& filter)
{
    return "(" + filter + ") and ";
}

QList<MonthAmount> turnoverByMonth(const QString& filter, const Period& period)
{
    return monthAmounts("sum(-FAMOUNT)", withFilter(filter), period);
}

QList<MonthAmount> negated(QList<MonthAmount> months)
{
    for (MonthAmount& month : months)
        month.amount = -month.amount;
    return months;
}

// The rows of one kind in the host's transport table. The first half of a row is this year's
// amount, the second what it is compared with.
class TransportRows {
public:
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
        for (const auto& [key, amount] : months) {
            const QDate meets = key.addYears(yearsEarlier);
            const QDate last = key.addMonths(1 + 12 * yearsEarlier).addDays(-1);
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
        for (const Row& row : hostConnection().query(
                 "select ID, cast(FIELD1 as numeric(12,2)) CURRENTYEAR, cast(FIELD2 as date) "
                 "DATEFROM, cast(FIELD3 as numeric(12,2)) LASTYEAR, cast(FIELD4 as date) TODATE "
                 "from REPORT_TRANSPORT where WFIELDTYPE = ? and USERSESSIONID = "
                 "{currentsessionid} order by ID",
                 {kind_})) {
            const QDate from = row["DATEFROM"].toDate();
            const QDate to =
                row["TODATE"].isNull() ? from.addMonths(1).addDays(-1) : row["TODATE"].toDate();
            arrows.append(Arrow{.from = {from, row["LASTYEAR"].toDouble()},
                                .to = {to, row["CURRENTYEAR"].toDouble()}});
        }
        return arrows;
    }

private:
    static QString amountText(Decimal amount) { return amount.toFixedText(2, u'.'); }
    static QString dateText(QDate date) { return date.toString(Qt::ISODate); }

    Kind kind_;
};

} // namespace

void BuildAccountCodeFilter(const QString& list, QString& filter)
{
    if (list.isEmpty())
        return;
    QStringList prefixes = list.split(u',');
    // The list is a text of lines: a comma at the very end opens no further line.
    if (prefixes.size() > 1 && prefixes.back().isEmpty())
        prefixes.removeLast();
    for (QString prefix : prefixes) {
        if (!filter.isEmpty())
            filter += " or ";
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
    const QString filter = accountCodeFilter(lists.value("ETRUNOVER"));
    if (filter.isEmpty())
        throw Error("Error Trunover has no value!");
    return filter;
}

QString costsFilter(const PrefixLists& lists)
{
    QString filter;
    for (const char* key : {"ECOSTOFSALE", "EOPERATECOST", "EINTREST", "ETAXPAYED", "EDIVIDENT"})
        BuildAccountCodeFilter(lists.value(key), filter);
    if (filter.isEmpty())
        throw Error("Error costs has no value!");
    return filter;
}

QList<ChartValue> monthSlices(MonthPie pie, const Period& period)
{
    const QString sales = pie == MonthPie::Turnover ? " and ACCOUNT.SACCOUNTCODE like '8%'" : "";
    QList<ChartValue> slices;
    for (const Row& row : hostConnection().query(
             QString("select extract(month from DDATE) as PERIOD, sum(-FAMOUNT) as AMOUNT")
                 + bookings + "ACCOUNT.BINCOMEEXPENSE = 1" + sales + " and" + inPeriod
                 + " group by 1 order by 1",
             rangeOf(period)))
        slices.append({row[0].toText(), row[1].toDouble()});
    return slices;
}

QList<Arrow> arrowsOf(ArrowPage page, const Period& period, const PrefixLists& lists)
{
    const QString profitAccounts = "ACCOUNT.BINCOMEEXPENSE = 1 and ";
    const auto ofType = [&](AccountType type) {
        return monthAmounts("sum(FAMOUNT)",
                            "ACCOUNT.WACCOUNTTYPEID = " + QString::number(int(type)) + " and ",
                            period);
    };
    switch (page) {
    case ArrowPage::Profit: {
        TransportRows rows(TransportRows::ProfitRows);
        rows.addFirstHalves(monthAmounts("sum(-FAMOUNT)", profitAccounts, period));
        rows.addSecondHalves(monthAmounts("sum(-FAMOUNT)", profitAccounts, period.lastYear()), 1);
        return rows.arrows();
    }
    case ArrowPage::Turnover: {
        TransportRows rows(TransportRows::ComparisonRows);
        const QString filter = turnoverFilter(lists);
        rows.addFirstHalves(turnoverByMonth(filter, period));
        rows.addSecondHalves(turnoverByMonth(filter, period.lastYear()), 1);
        return rows.arrows();
    }
    case ArrowPage::DebtorsVsTurnover: {
        TransportRows rows(TransportRows::ComparisonRows);
        rows.addFirstHalves(ofType(AccountType::Debtor));
        rows.addSecondHalves(turnoverByMonth(turnoverFilter(lists), period), 0);
        return rows.arrows();
    }
    case ArrowPage::CreditorsVsCosts: {
        TransportRows rows(TransportRows::ComparisonRows);
        rows.addFirstHalves(negated(ofType(AccountType::Creditor)));
        rows.addSecondHalves(monthAmounts("sum(FAMOUNT)",
                                          profitAccounts
                                              + "ACCOUNT.SACCOUNTCODE not like '8%' and "
                                                "ACCOUNT.SACCOUNTCODE not like '9%' and ",
                                          period),
                             0);
        return rows.arrows();
    }
    }
    return {};
}

YearsComparison compareYears(const Period& period, const PrefixLists& lists)
{
    constexpr int mostYearsBack = 10, yearsBeforeFirst = 2;
    QDate first = TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(
                      "Select min(ddate) from transact where FAmount <> 0 and ddate is not null")
                      .toDate();
    if (!first.isValid() || first >= period.from)
        first = period.from.addDays(-1);
    if (const QDate earliest = period.from.addYears(-mostYearsBack); first < earliest)
        first = earliest.addDays(-1);
    first = first.addYears(-yearsBeforeFirst);

    // Turnover and costs of a year in one reading of it.
    const QString turnoverAccounts = turnoverFilter(lists);
    const QString costAccounts = costsFilter(lists);
    Statement sums(hostConnection(),
                   "select sum(case when (" + turnoverAccounts + ") then -FAMOUNT end),"
                       + " sum(case when (" + costAccounts + ") then -FAMOUNT end)" + bookings
                       + withFilter("(" + turnoverAccounts + ") or (" + costAccounts + ")")
                       + inPeriod);
    YearsComparison years;
    for (int back = 0; first < period.from.addYears(-back); ++back) {
        const Period earlier = period.yearsBack(back);
        const Row year = sums.queryRow(rangeOf(earlier));
        const double turnover = year[0].toDecimal().toDouble();
        const double costs = year[1].toDecimal().toDouble();
        years.turnover.prepend({earlier.to, turnover});
        years.costs.prepend({earlier.to, costs});
        years.profit.prepend({earlier.to, turnover + costs});
    }
    return years;
}

} // namespace kzo::accountancy
