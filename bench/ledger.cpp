/*
 * Fills an administration with three years of double-entry bookings and sums them again with
 * little database work. fillLedger repeats a fixed cycle of bookings and tallies the turnover of
 * 2024 in memory as it writes. sumLedgerBarely finds that turnover from the database, so a
 * benchmark can check one against the other. Both must keep the same rule: accounts starting with
 * 8, without opening lines.
 */
#include "bench/ledger.h"

#include "host/routines/database_routines.h"
#include "platform/db/statement.h"

#include <QDate>
#include <QMap>

namespace kzo {
namespace {

const QDate firstDay(2022, 1, 1);
// Counts 1,095 days; as 2024 is a leap year, the last one is 30 December 2024.
constexpr int days = 3 * 365;

struct Pair {
    const char* debit;
    const char* credit;
};
// A sale, its cost, wages, a payment, a purchase of stock and one of a fixed asset, over and over.
constexpr Pair bookings[] = {{"D1", "8000"}, {"7000", "3000"}, {"4000", "1100"}, {"1100", "D1"},
                             {"3000", "C1"}, {"0200", "1400"}, {"D1", "8100"},   {"4100", "0800"}};

Decimal addLedger(Connection& connection, int lines)
{
    // The debtor and creditor have a type of their own; codes from 4 to 8 are results.
    QMap<QString, int> accounts;
    for (const auto& [debit, credit] : bookings) {
        for (const QString code : {debit, credit}) {
            const AccountType type = code == "D1"   ? AccountType::Debtor
                                     : code == "C1" ? AccountType::Creditor
                                                    : AccountType::Ledger;
            // Codes recur in the cycle, so an account is added only at its first use. The
            // comparison is by text: "4000" and "8100" lie between "4" and "9", while "D1" and
            // "C1" sort after the digits and are no results.
            if (!accounts.contains(code))
                accounts[code] = TDataBaseRoutines::AddAccount(
                    code, code, type, {{"BINCOMEEXPENSE", int(code >= "4" && code < "9")}});
        }
    }
    Statement line(connection, "insert into TRANSACT (WTRANSACTIONID, WBATCHID, WACCOUNTID, DDATE,"
                               " FAMOUNT, BLASTYEAR) values (gen_id(GEN_TRANSACT_ID, 1), ?, ?, ?, "
                               "?, ?)");
    Decimal turnover;
    // A booking takes two lines, so 7 lines give 3 bookings. The dates need 64 bits: with 3.5
    // million bookings, booking times days reaches 3.8 billion.
    const qint64 bookingCount = std::max(lines / 2, 1);
    for (int booking = 0; booking < lines / 2; ++booking) {
        // Day by day, as an office books them.
        const QDate date = firstDay.addDays(booking * qint64(days) / bookingCount);
        const auto& [debit, credit] = bookings[booking % std::size(bookings)];
        const Decimal amount(10 + booking % 90);
        // Every third booking on 1 January is marked as opening through BLASTYEAR, and stays out
        // of the turnover.
        const bool isOpening = date.dayOfYear() == 1 && booking % 3 == 0;
        line.execute({booking, accounts[debit], date, amount, int(isOpening)});
        // Credits are stored as negative amounts, which is why sumLedgerBarely subtracts to get a
        // positive turnover.
        line.execute({booking, accounts[credit], date, -amount, int(isOpening)});
        if (date.year() == 2024 && !isOpening && QString(credit).startsWith(u'8'))
            turnover += amount;
    }
    return turnover;
}

} // namespace

Decimal fillLedger(BenchAdministration& administration, int lines)
{
    Transaction filling(administration.db());
    const Decimal turnover = addLedger(administration.db(), lines);
    filling.commit();
    administration.countKeys();
    return turnover;
}

Decimal sumLedgerBarely(Connection& connection, Sums sums)
{
    // Read once beforehand, so the large queries can group by account id without a join.
    QMap<int, QString> codes;
    for (const Row& row : connection.query("select WACCOUNTID, SACCOUNTCODE from ACCOUNT"))
        codes[row[0].toInt()] = row[1].toText();
    const QDate end(2024, 12, 31);
    Decimal turnover;
    if (sums == Sums::PerYear) {
        // This year and the last, each with its balance, its movements and what came before.
        Statement query(connection, "select WACCOUNTID,"
                                    " sum(case when DDATE >= ? and BLASTYEAR = 0 then FAMOUNT end),"
                                    " sum(case when DDATE < ? then FAMOUNT end),"
                                    " sum(case when DDATE >= ? and DDATE < ? and BLASTYEAR = 0"
                                    " then FAMOUNT end),"
                                    " sum(case when DDATE < ? then FAMOUNT end), sum(FAMOUNT)"
                                    " from TRANSACT where DDATE < ? group by WACCOUNTID");
        const QDate thisYear(2024, 1, 1);
        const QDate lastYear(2023, 1, 1);
        // The dates fill the placeholders in order of appearance. The last is 1 January 2025,
        // exclusive, so that 31 December still counts.
        for (query.open({thisYear, thisYear, lastYear, thisYear, lastYear, end.addDays(1)});
             query.next();) {
            if (codes.value(query[0].toInt()).startsWith(u'8'))
                turnover -= query[1].toDecimal();
        }
        return turnover;
    }
    // Gives a row per account, month and opening mark for all years; the loop then picks the 2024
    // rows that are not openings.
    Statement query(connection, "select WACCOUNTID, extract(year from DDATE),"
                                " extract(month from DDATE), BLASTYEAR, sum(FAMOUNT) from TRANSACT"
                                " where DDATE < ? group by 1, 2, 3, 4");
    for (query.open({end.addDays(1)}); query.next();) {
        if (codes.value(query[0].toInt()).startsWith(u'8') && query[1].toInt() == end.year()
            && query[3].toInt() == 0)
            turnover -= query[4].toDecimal();
    }
    return turnover;
}

} // namespace kzo
