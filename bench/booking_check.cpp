// "Controle debiteuren" on its page over a year of bookings: a debtor line, a revenue line and a
// VAT line each, the findings written to the page's memo.
#include "accountancy/country_codes.h"
#include "accountancy/ui/check_pages.h"
#include "bench/benchmark.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "platform/db/statement.h"
#include "tests/support/controls.h"

#include <QDateEdit>
#include <QPlainTextEdit>

namespace kzo {
namespace {

constexpr int debtors = 200;
const QDate yearStart(2024, 1, 1);

// Every booking gets three lines with the same batch and linked id, which add up to zero: 121 -
// 100 - 21.
void addBookings(Connection& connection, int bookings)
{
    const int revenue = TDataBaseRoutines::AddAccount("8000", "Omzet", AccountType::Ledger,
                                                      {{"WDEFTAXACCOUNTID", standard::highTax}});
    QList<int> relations;
    const QStringList countries{"Nederland", "Germany", "USA"};
    for (int number = 0; number < debtors; ++number) {
        // The country follows from the number modulo 3, so debtors 2, 5, 8 and so on are in the
        // USA. The expected number of findings further down is computed from this same rule.
        relations.append(TDatabaseDebtorCreditorRoutines::AddRelation(
            AccountType::Debtor, "Klant " + QString::number(number),
            {{"WPOSTCOUNTRIES_ID",
              TDataBaseRoutines::GetAddCountryId(countries[number % countries.size()])}}));
    }
    Statement line(connection,
                   "insert into TRANSACT (WTRANSACTIONID, WBATCHID, WBATCHTYPEID, WLINKEDID,"
                   " WACCOUNTID, WTAXACCOUNTID, DDATE, SREFERENCE, FAMOUNT)"
                   " values (gen_id(GEN_TRANSACT_ID, 1), ?, 1, ?, ?, ?, ?, ?, ?)");
    for (int booking = 1; booking <= bookings; ++booking) {
        // Offsets run from 0 to 364. Booking 365 falls on 1 January again, and since 2024 is a
        // leap year the last day used is 30 December.
        const QDate date = yearStart.addDays(booking % 365);
        const QString reference = "F" + QString::number(booking);
        line.execute({booking, booking, relations[booking % debtors], 0, date, reference, 121});
        // Only the revenue line names a VAT account in WTAXACCOUNTID; the VAT line is itself
        // booked on that account.
        line.execute({booking, booking, revenue, standard::highTax, date, reference, -100});
        line.execute({booking, booking, standard::highTax, 0, date, reference, -21});
    }
}

// Reads the bookings, walking the period once, then the lines of them all with their accounts and
// descriptions in one pass, the VAT accounts, and the country and VAT number of each debtor once.
int checkBarely(Connection& connection)
{
    // Shared by both queries, so they cover the same bookings. The "+ 0" keeps Firebird from using
    // an index on TRANSACT.WACCOUNTID for the join, which leaves the period as the way into the
    // table.
    const QString bookings =
        " from TRANSACT join ACCOUNT on ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID + 0"
        " and ACCOUNT.WACCOUNTTYPEID in (1, 2) and TRANSACT.WBATCHTYPEID = 1"
        " and TRANSACT.DDATE >= ? and TRANSACT.DDATE < ?";
    // The upper bound is exclusive. It comes to 2 January 2025, so that 1 January 2025, the end
    // date set on the page, is still included.
    const Params period{yearStart, yearStart.addYears(1).addDays(1)};
    Statement list(connection, "select TRANSACT.*, ACCOUNT.*" + bookings);
    // The inner select reduces the matches to distinct pairs of batch and linked id; without it, a
    // booking with two matching lines would return all its lines twice.
    Statement lines(connection, "select TRANSACT.WBATCHID, TRANSACT.WLINKEDID,"
                                " TRANSACT.WTAXACCOUNTID, ACCOUNT.SACCOUNTCODE,"
                                " ACCOUNT.WACCOUNTTYPEID, MESSAGES.SDESCRIPTION from (select"
                                " distinct TRANSACT.WBATCHID, TRANSACT.WLINKEDID"
                                    + bookings
                                    + ") B join TRANSACT on TRANSACT.WBATCHID = B.WBATCHID and"
                                      " TRANSACT.WLINKEDID = B.WLINKEDID join ACCOUNT on"
                                      " ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID left join MESSAGES"
                                      " on MESSAGES.WMESSAGEID = TRANSACT.WDESCRIPTIONID");
    Statement country(connection, "select COUNTRIES.COUNTRIES_NAME, COUNTRIES.ICLCODE,"
                                  " DEBTOR.SREFERENCE from DEBTOR join COUNTRIES on"
                                  " COUNTRIES.COUNTRIES_ID = DEBTOR.WPOSTCOUNTRIES_ID"
                                  " where DEBTOR.WACCOUNTID = ?");
    QSet<int> known;
    int count = 0;
    for (list.open(period); list.next(); ++count) {
        // Looks up the country only when an account first turns up, so 300,000 bookings cost at
        // most 200 of these queries.
        if (const int account = list["WACCOUNTID"].toInt(); !known.contains(account)) {
            known.insert(account);
            country.query({account});
        }
    }
    // The body is empty because fetching the rows is the work to be timed.
    for (lines.open(period); lines.next();) {
    }
    connection.query("select WACCOUNTID, SHOWTYPE from TAX");
    return count;
}

const Benchmark bookingCheck("booking-check", 300'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    accountancy::addCountryCodes();
    {
        // The whole fill is one transaction, as a commit waits for the disk.
        Transaction filling(connection);
        addBookings(connection, rows);
        filling.commit();
    }
    administration.countKeys();
    int findings = 0;
    for (int round = 0; round < time.rounds; ++round) {
        // New pages for each round, made outside the timed job: building them is not counted, and
        // the memo holds the findings of this round alone.
        accountancy::CheckPages pages;
        pages.resize(1200, 800);
        pages.show();
        // The revenue account's code, 8000, begins with this digit.
        type(pages, "EDebPROFLOSSRange", "8");
        control<QDateEdit>(pages, "dtFrom").setDate(yearStart);
        control<QDateEdit>(pages, "dtTo").setDate(yearStart.addYears(1));
        time.job([&] {
            click(pages, "BitBtn4");
            // Inside the job, so that handling the events the click left pending, such as
            // repaints, is timed too.
            QApplication::processEvents();
        });
        findings = control<QPlainTextEdit>(pages, "MDebCheck").document()->blockCount();
        time.floor([&] {
            if (checkBarely(connection) != rows)
                throw Error("The floor did not read every booking.");
        });
    }
    // The customers in the USA are charged VAT that they should not be; the memo also gets its
    // first and last line.
    int expected = 2;
    // Booking 5 belongs to debtor 5, and 5 % 3 is 2, so it counts. Of the 200 debtors 66 are in
    // the USA; 300,000 bookings give each debtor 1,500, hence 99,000 findings and 99,002 lines.
    for (int booking = 1; booking <= rows; ++booking)
        expected += booking % debtors % 3 == 2;
    if (findings != expected)
        throw Error("The check found " + QString::number(findings) + " lines.");
});

} // namespace
} // namespace kzo
