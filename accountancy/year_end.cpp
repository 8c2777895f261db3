/*
 * Works out per financial year what is still open on the tax accounts, or on the private and
 * result accounts, and books it away through a journal batch. yearOverview fills the rows with
 * sums from the database, yearToClear picks one of them, and clearingLines turns its balances into
 * batch lines. cleanUpYear drives the posting: it switches an option of the journal on, has
 * fillAndPost write the batch and call the host, and puts the option back. The sums have no lower
 * date limit, so a year's amount also holds what older years left behind.
 */
#include "accountancy/year_end.h"

#include "host/core_link.h"
#include "host/host_commands.h"
#include "host/routines/database_routines.h"
#include "platform/text/formats.h"

namespace kzo::accountancy {
namespace {

constexpr int currentYearPeriod = 14;
constexpr char cleared[] = "Opening bal adjust";

struct Balance {
    int accountId = 0;
    Decimal amount;
};

QString codeWithDashes(int accountId)
{
    return TDataBaseRoutines::AddDashInAccCode(TDataBaseRoutines::GetAccountCode(accountId));
}

// The private accounts: plain balance accounts whose codes lie in the range, the clearing account
// left out.
constexpr char privateAccounts[] =
    " from TRANSACT tr join ACCOUNT ac on tr.WACCOUNTID = ac.WACCOUNTID where ac.WACCOUNTTYPEID = 0"
    " and ac.SACCOUNTCODE >= ? and ac.SACCOUNTCODE <= ? and cast(tr.DDATE as date) <= ?"
    " and ac.WACCOUNTID <> ?";
// The result: the profit-and-loss account and every result account.
constexpr char resultAccounts[] =
    " from TRANSACT join ACCOUNT on ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID where"
    " (TRANSACT.WACCOUNTID = ? or ACCOUNT.BINCOMEEXPENSE = 1) and cast(TRANSACT.DDATE as date) <= ?";
// The date limit is strict here, unlike in the two queries above: a year's tax amount is what was
// booked before its first day.
constexpr char taxAccounts[] =
    " from TRANSACT tr join ACCOUNT ac on tr.WACCOUNTID = ac.WACCOUNTID where ac.WACCOUNTTYPEID = 4"
    " and cast(tr.DDATE as date) < ?";

// The order follows the four question marks of privateAccounts. The range is compared on account
// codes, so the chosen ids are turned into codes first.
Params privateParams(const YearEndAccounts& accounts, QDate end)
{
    return {TDataBaseRoutines::GetAccountCode(accounts.fromPrivate),
            TDataBaseRoutines::GetAccountCode(accounts.toPrivate), end, accounts.clearPrivate};
}

// The fragment starts at its from clause, so that the same conditions serve this total and the
// query per account.
Decimal sumOf(const QString& sql, const Params& params)
{
    return hostConnection().queryValue("select sum(FAMOUNT)" + sql, params).toDecimal();
}

// Must cover the same bookings as the queries in taxLines and privateLines, or a year would show
// an amount that its lines do not clear.
Decimal toClear(Clearing clearing, const YearRow& year, const YearEndAccounts& accounts)
{
    if (clearing == Clearing::Tax)
        return sumOf(taxAccounts, {year.start});
    return sumOf(privateAccounts, privateParams(accounts, year.end))
           + sumOf(resultAccounts, {coreLink().ProfitLossAccountId(), year.end});
}

// Expects the sum in the first column and the account id in the second.
QList<Balance> balances(const QString& sql, const Params& params)
{
    QList<Balance> found;
    for (const Row& row : hostConnection().query(sql, params))
        found.append({row[1].toInt(), row[0].toDecimal()});
    return found;
}

// One line per tax account takes its balance off, and one contra line puts the total on the tax
// payments account. Balances of 100 and -40 give a credit of 100 (amount -100), a debit of 40
// (amount 40) and a contra debit of 60 (amount 60): together zero.
QList<BatchLine> taxLines(const YearRow& year, const YearEndAccounts& accounts)
{
    const QList<Balance> found = balances("select sum(FAMOUNT), tr.WACCOUNTID"
                                              + QString(taxAccounts) + " group by tr.WACCOUNTID",
                                          {year.start});
    // The day before the year starts still falls under the strict limit of taxAccounts, so lines
    // posted on it count in this year's sum and in those of newer years.
    const QDate day = year.start.addDays(-1);
    const int contra = int(found.size()) + 3;
    QList<BatchLine> lines;
    Decimal total;
    for (const auto& [account, v] : found) {
        if (v.isZero())
            continue;
        total += v;
        lines.append({.lineId = int(lines.size()) + 1,
                      .linkedId = contra,
                      .reference = "CLTAX",
                      .account = codeWithDashes(account),
                      .accountId = account,
                      .description = "Clean tax",
                      .debit = (v > Decimal()) ? Decimal() : -v,
                      .credit = (v > Decimal()) ? v : Decimal(),
                      .amount = -v,
                      .date = day,
                      .isExclusive = true});
    }
    if (!found.isEmpty())
        lines.append({.lineId = contra,
                      .linkedId = contra,
                      .reference = "CLEAN",
                      .account = codeWithDashes(accounts.taxPayments),
                      .accountId = accounts.taxPayments,
                      .description = cleared,
                      .debit = (total > Decimal()) ? total : Decimal(),
                      .credit = (total > Decimal()) ? Decimal() : -total,
                      .amount = total,
                      .date = day,
                      .isExclusive = true});
    return lines;
}

// Each balance gets its own pair of lines, one on the account and the opposite one on the clearing
// account. The result accounts are not booked one by one: together with the profit-and-loss
// account they come back as a single balance, booked on the profit-and-loss account.
QList<BatchLine> privateLines(const YearRow& year, const YearEndAccounts& accounts)
{
    const int result = coreLink().ProfitLossAccountId();
    Params params = privateParams(accounts, year.end);
    // These go after the private parameters because the result query is the second half of the
    // union.
    params.insert(params.end(), {result, year.end});
    const QList<Balance> found =
        balances("select sum(FAMOUNT), tr.WACCOUNTID" + QString(privateAccounts)
                     + " group by tr.WACCOUNTID union select sum(FAMOUNT), "
                     + QString::number(result) + resultAccounts,
                 params);
    const QString clearing = codeWithDashes(accounts.clearPrivate);
    QList<BatchLine> lines;
    int k = 0;
    for (const auto& [account, v] : found) {
        if (!v.isZero()) {
            const BatchLine common{.linkedId = k,
                                   .reference = "CLEAN",
                                   .description = cleared,
                                   .date = year.end,
                                   .contraAccount = clearing,
                                   .contraAccountId = accounts.clearPrivate,
                                   .isExclusive = true};
            BatchLine a = common;
            a.lineId = k;
            a.account = codeWithDashes(account);
            a.accountId = account;
            a.debit = (v > Decimal()) ? Decimal() : -v;
            a.credit = (v > Decimal()) ? v : Decimal();
            a.amount = -v;
            // The mirror of a: for a balance of -5, a is a debit of 5 (amount 5) and b a credit of
            // 5 (amount -5).
            BatchLine b = common;
            b.lineId = k + 1;
            b.account = clearing;
            b.accountId = accounts.clearPrivate;
            b.debit = (v > Decimal()) ? v : Decimal();
            b.credit = (v > Decimal()) ? Decimal() : -v;
            b.amount = v;
            lines << a << b;
        }
        // A zero balance uses up its two numbers as well: balances 10, 0 and -5 give the pairs 0
        // and 1, then 4 and 5. Both lines of a pair link to its first number.
        k += 2;
    }
    return lines;
}

} // namespace

QList<YearRow> yearOverview(Clearing clearing, const YearEndAccounts& accounts)
{
    const QDate current = TDataBaseRoutines::GetPeriodStartDate(currentYearPeriod);
    const QDate first = TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(
                            "Select min(ddate) from transact where FAmount <> 0 and ddate is "
                            "not null")
                            .toDate();
    QList<YearRow> years;
    if (!first.isValid() || first >= current)
        return years;
    // Each year ends the day before the next one starts, also where a start on 29 February has
    // a 28 February a year away.
    int back = clearing == Clearing::Tax ? 0 : 1;
    // For tax the first row is the current year, whose amount is what came before it, so the next
    // start lies a year ahead. For private the first row is the year before, and the next start is
    // current itself.
    QDate next = current.addMonths(12 * (1 - back));
    // Each start is counted from current, not from the previous start: from 29 February 2024, 12
    // months back is 28 February 2023, but 48 months back is 29 February again.
    for (QDate start = current.addMonths(-12 * back); start >= first;
         next = start, start = current.addMonths(-12 * ++back)) {
        YearRow year{start, next.addDays(-1)};
        year.amount = toClear(clearing, year, accounts);
        years.append(year);
    }
    return years;
}

// Clearing an older year also changes the sums of the newer ones, hence the order from old to new.
// Amounts 50, 20, 0, 30, newest first, give index 1; the 30 behind the clean year is left alone.
// Amounts 0, 30 give nothing.
std::optional<int> yearToClear(const QList<YearRow>& years)
{
    if (years.isEmpty())
        return std::nullopt;
    int clean = int(years.size()) - 1;
    for (int index = 0; index < int(years.size()); ++index) {
        if (years[index].isClean()) {
            clean = index;
            break;
        }
    }
    for (int index = clean; index >= 0; --index) {
        if (!years[index].isClean())
            return index;
    }
    return std::nullopt;
}

QList<BatchLine> clearingLines(Clearing clearing, const YearRow& year,
                               const YearEndAccounts& accounts)
{
    return clearing == Clearing::Tax ? taxLines(year, accounts) : privateLines(year, accounts);
}

namespace {

CleanUp fillAndPost(Clearing clearing, const QList<YearRow>& years, const YearEndAccounts& accounts,
                    Desktop& desktop)
{
    const std::optional<int> year = yearToClear(years);
    if (!year)
        return CleanUp::NothingToClear;
    const QString batch = journalBatchTable(accounts.journal);
    // Asked before anything is written, so that a refusal leaves the batch as it was.
    if (const int waiting = int(batchLines(hostConnection(), batch).size()); waiting > 0) {
        if (!desktop.confirm("Het journaal " + TDataBaseRoutines::GetBatchNameById(accounts.journal)
                             + " heeft nog " + QString::number(waiting)
                             + " niet verwerkte regels. Wilt u die verwijderen?"))
            return CleanUp::Cancelled;
    }
    {
        // Emptying and filling are committed together, and before the host is told to process the
        // batch.
        Transaction filling(hostConnection());
        clearBatch(batch);
        for (const BatchLine& line : clearingLines(clearing, years[*year], accounts))
            appendBatchLine(batch, line);
        filling.commit();
    }
    if (sendHostCommand("ProcessBatchFromPlugin", batch))
        return CleanUp::Posted;
    // The lines stay in the batch. If they are still there at the next run, they count as waiting
    // lines and the user is asked about them.
    desktop.tell("De batch " + batch
                 + " is gevuld, maar het programma kon hem niet verwerken. "
                   "Verwerk het journaal zelf.");
    return CleanUp::NotPosted;
}

} // namespace

// Expects the accounts and the journal to be chosen, which canClearTax and canClearPrivate tell.
// The amounts in years only pick the year; the lines are summed afresh, so years must come from
// yearOverview for the same clearing and accounts.
CleanUp cleanUpYear(Clearing clearing, const QList<YearRow>& years, const YearEndAccounts& accounts,
                    Desktop& desktop)
{
    TDMQXCoreLink& link = coreLink();
    const QString option = openingBalanceOption(accounts.journal);
    // Read before the option is overwritten, or the earlier setting would be lost.
    const QString was = isTrue(link.ReadNwReportOp(option)) ? "True" : "False";
    link.WriteNwReportOp(option, "True");
    CleanUp outcome;
    try {
        outcome = fillAndPost(clearing, years, accounts, desktop);
    } catch (...) {
        // The first error is the one to show; the switch is set back as well as it can be.
        try {
            link.WriteNwReportOp(option, was);
        } catch (...) {
        }
        throw;
    }
    // Comes after fillAndPost, so that the option is on while the host handles the batch.
    link.WriteNwReportOp(option, was);
    return outcome;
}

} // namespace kzo::accountancy
