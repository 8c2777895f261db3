/*
 * Runs the checks of sales and purchase bookings from the window and compares the findings in the
 * memo line by line. The fixture books each case straight into TRANSACT as a line on a debtor or
 * creditor with counter and VAT lines, tied together by batch and link number. Whether a case is
 * right depends on the journal, the relation's country and VAT number, the counter account and the
 * VAT lines beside it. A test sets the period and the account range before it clicks, then reads
 * the memo and the grid, where the findings on one booking share a row.
 */
#include "host/codes.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "platform/ui/analysis/analysis_grid.h"
#include "tests/accountancy/accountancy_test.h"

#include <QDateEdit>
#include <QPlainTextEdit>

namespace kzo::accountancy {
namespace {

// A small ledger: each booking is a line on a debtor or creditor with its counter lines.
class BookingCheck : public AccountancyTest {
protected:
    // The window is opened before the accounts are added, and the page with the checks is chosen
    // last. A test only has to go to the tab it needs and fill in the period.
    BookingCheck()
    {
        form = &openWindow();
        revenue = TDataBaseRoutines::AddAccount("8000", "Omzet", AccountType::Ledger,
                                                {{"WDEFTAXACCOUNTID", standard::highTax}});
        purchases = TDataBaseRoutines::AddAccount("7000", "Inkoop", AccountType::Ledger);
        bank = TDataBaseRoutines::AddAccount("1100", "Bank", AccountType::CashAndBank);
        choose(*form, "PageControl1", "Controles");
    }

    // The country decides which VAT rules apply. An empty one is stored as 0, which leads to the
    // finding that the relation has no ICLTYPE. The VAT number goes into SREFERENCE and makes the
    // difference between the two cases within the EU.
    int relation(AccountType type, const QString& name, const QString& country,
                 const QString& vatNumber = {})
    {
        return TDatabaseDebtorCreditorRoutines::AddRelation(
            type, name,
            {{"WPOSTCOUNTRIES_ID",
              country.isEmpty() ? 0 : TDataBaseRoutines::GetAddCountryId(country)},
             {"SREFERENCE", vatNumber}});
    }

    // The VAT account noted on the counter line itself. It is independent of the VAT lines given
    // to book, so a test can let the two disagree; 0 notes none.
    struct Counter {
        int account;
        int taxAccount = 0;
    };
    // Batch and link are the booking's number; the VAT lines come after the counter lines.
    void book(int number, int journal, int relation, QList<Counter> counters,
              QList<int> vatLines = {}, QDateTime date = {{2024, 2, 1}, {}})
    {
        // The amounts are fixed and need not balance: 121 against 100 without a VAT line leaves
        // 21. The expected findings say nothing about that, so a case is told only by its accounts
        // and relation.
        const auto line = [&](int account, int taxAccount, int amount) {
            db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                                     {"WBATCHID", number},
                                     {"WBATCHTYPEID", journal},
                                     {"WLINKEDID", number},
                                     {"WACCOUNTID", account},
                                     {"WTAXACCOUNTID", taxAccount},
                                     {"DDATE", date},
                                     {"SREFERENCE", "R" + QString::number(number)},
                                     {"FAMOUNT", amount}});
        };
        // The relation's line takes the lowest id, before the counter lines and the VAT lines,
        // because each line draws its id as it is written.
        line(relation, 0, 121);
        for (const Counter& counter : counters)
            line(counter.account, counter.taxAccount, -100);
        for (const int vat : vatLines)
            line(vat, 0, -21);
    }

    // The whole of 2024, with the revenue accounts' range.
    void setSalesPeriod2024(const QString& revenueRange)
    {
        form->findChild<QDateEdit*>("dtFrom")->setDate({2024, 1, 1});
        form->findChild<QDateEdit*>("dtTo")->setDate({2024, 12, 31});
        type(*form, "EDebPROFLOSSRange", revenueRange);
    }

    // Returns the memo as lines, from the count of bookings at the top to the closing "Einde
    // check". Period and range must be set beforehand, as the click starts the check at once.
    QStringList check(const QString& button, const QString& memo)
    {
        click(*form, button);
        // The end of the findings is in view, as when they were added one at a time.
        EXPECT_TRUE(control<QPlainTextEdit>(*form, memo).textCursor().atEnd());
        return textOf(*form, memo).split(u'\n');
    }

    QWidget* form = nullptr;
    int revenue = 0;
    int purchases = 0;
    int bank = 0;
};

// Of the fourteen bookings ten are wrong, some in two ways. Bookings 1 and 4 are right, 13 is in
// the purchase journal and 14 is dated one day after the period, so 12 are counted.
TEST_F(BookingCheck, TheSalesCheckReportsEachBookingThatDoesNotFit)
{
    using enum AccountType;
    const int home = relation(Debtor, "Thuis", "Nederland");
    const int abroad = relation(Debtor, "Ver", "USA");
    const int europe = relation(Debtor, "Buur", "Germany", "DE123");
    const int plain = relation(Debtor, "Kaal", "Germany");
    const int nowhere = relation(Debtor, "Nergens", "");
    const int supplier = relation(Creditor, "Lever", "Nederland");
    const QString H = TDataBaseRoutines::GetAccountCode(home);
    book(1, standard::salesJournal, home, {{revenue, standard::highTax}}, {standard::highTax});
    book(2, standard::salesJournal, home, {{revenue, standard::highTax}});
    book(3, standard::salesJournal, abroad, {{revenue, standard::highTax}}, {standard::highTax});
    // Right as it is: a customer in the EU with a VAT number is sold to without VAT. Booking 11 is
    // the same sale with VAT and is reported, as is 5, where the number is missing.
    book(4, standard::salesJournal, europe, {{revenue, standard::highTax}});
    book(5, standard::salesJournal, plain, {{revenue, standard::highTax}});
    // Gives two findings, one on the counter account outside the range and one on the purchase VAT
    // in a sale.
    book(6, standard::salesJournal, home, {{purchases}}, {standard::purchaseTax});
    book(7, standard::salesJournal, supplier, {{revenue, standard::highTax}}, {standard::highTax});
    book(8, standard::salesJournal, nowhere, {{revenue, standard::highTax}}, {standard::highTax});
    book(9, standard::salesJournal, home, {});
    // The counter line notes the low rate while the VAT line is booked on the high one, so the two
    // contradict each other.
    book(10, standard::salesJournal, home, {{revenue, standard::lowTax}}, {standard::highTax});
    book(11, standard::salesJournal, europe, {{revenue, standard::highTax}}, {standard::highTax});
    book(12, standard::salesJournal, home, {{bank}}, {standard::highTax});
    book(13, standard::purchaseJournal, home, {{revenue, standard::highTax}});
    book(14, standard::salesJournal, home, {{revenue, standard::highTax}}, {standard::highTax},
         {{2024, 3, 1}, {}});
    form->findChild<QDateEdit*>("dtFrom")->setDate({2024, 1, 1});
    form->findChild<QDateEdit*>("dtTo")->setDate({2024, 2, 29});
    // The space after the comma stays part of the second prefix. That is why booking 12, on
    // account 1100, is still expected outside the range.
    type(*form, "EDebPROFLOSSRange", "8, 1");

    EXPECT_EQ(
        check("BitBtn4", "MDebCheck"),
        (QStringList{
            "Controle 12 boekingen.", "Omzet heeft geen BTW 2  rekening " + H + " Thuis tegenrek=",
            "Omzet buiten EU heeft BTW 3  rekening " + TDataBaseRoutines::GetAccountCode(abroad)
                + " Ver tegenrek=1500",
            "Omzet binnen EU geen btw nr heeft geen BTW voor land:Germany batid:5  rekening "
                + TDataBaseRoutines::GetAccountCode(plain) + " Kaal tegenrek=",
            "Omzet buiten range voor 6  rekening " + H + " Thuis tegenrek=7000",
            "BTW is inkoop of verborgen btw6  rekening " + H + " Thuis tegenrek=1520",
            "crediteuren verkopen 7  rekening " + TDataBaseRoutines::GetAccountCode(supplier)
                + " Lever",
            "Rekening " + TDataBaseRoutines::GetAccountCode(nowhere)
                + " Nergens heeft geen ICLTYPE Controleer land en ICLType bij land.",
            "Geen omzet gevonden voor 9  rekening " + H + " Thuis linkid=9",
            "Omzet heeft geen BTW 9  rekening " + H + " Thuis tegenrek=",
            "BTW fout 10  rekening 8000 Omzet btw =1510 Af te dragen btw laag",
            "Omzet binnen EU MET btw nr heeft BTW voor land:Germany batid:11  rekening "
                + TDataBaseRoutines::GetAccountCode(europe) + " Buur tegenrek=1500 BTWNR DE123",
            "Omzet buiten range voor 12  rekening " + H + " Thuis tegenrek=1100", "Einde check"}));
    // One row per booking with a finding, so the two on booking 6 stand in one row, joined by " ;
    // ". The grid hides the correct bookings behind a filter, and clearing it brings the rows to
    // the 12 that were checked.
    const QStringList failed = rowsOf(*form, "cxGrid4");
    ASSERT_EQ(failed.size(), 10);
    EXPECT_THAT(failed, testing::Contains(HasText("|Thuis|Omzet buiten range voor 6  rekening " + H
                                                  + " Thuis tegenrek=7000 ; BTW is inkoop")));
    click(control<AnalysisGrid>(*form, "cxGrid4"), "clearFilter");
    EXPECT_EQ(rowsOf(*form, "cxGrid4").size(), 12);
    EXPECT_THAT(rowsOf(*form, "cxGrid4")[0], HasText("|Thuis|"));

    // An empty part of the range is no prefix of every account.
    type(*form, "EDebPROFLOSSRange", "8,");
    // If the part after the comma counted as an empty prefix, 7000 would fall inside the range and
    // this finding would be gone.
    EXPECT_THAT(
        check("BitBtn4", "MDebCheck"),
        testing::Contains("Omzet buiten range voor 6  rekening " + H + " Thuis tegenrek=7000"));

    // A correct ledger, and an empty period.
    form->findChild<QDateEdit*>("dtFrom")->setDate({2024, 3, 1});
    form->findChild<QDateEdit*>("dtTo")->setDate({2024, 3, 31});
    // Only booking 14 lies in March, and nothing is wrong with it. The grid must be empty as well,
    // without rows from the run before.
    EXPECT_EQ(check("BitBtn4", "MDebCheck"), (QStringList{"Controle 1 boekingen.", "Einde check"}));
    EXPECT_TRUE(rowsOf(*form, "cxGrid4").isEmpty());
    form->findChild<QDateEdit*>("dtFrom")->setDate({2023, 3, 1});
    form->findChild<QDateEdit*>("dtTo")->setDate({2023, 3, 31});
    EXPECT_EQ(check("BitBtn4", "MDebCheck"), (QStringList{"Controle 0 boekingen.", "Einde check"}));
}

// Nine bookings, of which 1, 2 and 9 are right: VAT once at home, twice from outside the EU, and
// none from an EU supplier with a VAT number. The other six each break one of these rules or
// belong to the wrong kind of relation.
TEST_F(BookingCheck, ThePurchaseCheckWantsTwoVatLinesFromOutsideTheEu)
{
    using enum AccountType;
    const int home = relation(Creditor, "Thuis", "Nederland");
    const int abroad = relation(Creditor, "Ver", "USA");
    const int nowhere = relation(Creditor, "Nergens", "");
    const int customer = relation(Debtor, "Klant", "Nederland");
    const int plain = relation(Creditor, "Kaal", "Belgium");
    const int europe = relation(Creditor, "Buur", "Belgium", "BE9");
    const QString A = TDataBaseRoutines::GetAccountCode(abroad);
    book(1, standard::purchaseJournal, home, {{purchases}}, {standard::purchaseTax});
    book(2, standard::purchaseJournal, abroad, {{purchases}},
         {standard::purchaseTax, standard::purchaseTax});
    book(3, standard::purchaseJournal, abroad, {{purchases}}, {standard::purchaseTax});
    book(4, standard::purchaseJournal, home, {{purchases}}, {standard::highTax});
    // A supplier without a country gives two findings, one for the missing ICLTYPE and one for the
    // missing VAT.
    book(5, standard::purchaseJournal, nowhere, {{purchases}});
    book(6, standard::purchaseJournal, customer, {{purchases}}, {standard::purchaseTax});
    book(7, standard::purchaseJournal, plain, {{purchases}});
    book(8, standard::purchaseJournal, europe, {{purchases}}, {standard::purchaseTax});
    book(9, standard::purchaseJournal, europe, {{purchases}});
    choose(*form, "PageControl3", "Controle crediteuren");
    form->findChild<QDateEdit*>("DateTimePicker3")->setDate({2024, 1, 1});
    form->findChild<QDateEdit*>("DateTimePicker4")->setDate({2024, 12, 31});

    const QString N = TDataBaseRoutines::GetAccountCode(nowhere);
    EXPECT_EQ(
        check("BitBtn6", "MCredCheck"),
        (QStringList{
            "Controle 9 boekingen.",
            "Inkoop buiten EU heeft niet 2 X BTW  batid:3 R3  rekening " + A + " Ver tegenrek=1520",
            "BTW is verkoop of verborgen btw4  rekening " + TDataBaseRoutines::GetAccountCode(home)
                + " Thuis tegenrek=1500",
            "Rekening " + N
                + " Nergens heeft geen ICLTYPE Controleer land en ICLType bij "
                  "land.R5",
            "Inkoop heeft geen BTW batid:5  rekening " + N + " Nergens tegenrek=",
            "Debiteuren verkopen 6  rekening " + TDataBaseRoutines::GetAccountCode(customer)
                + " Klant",
            "Inkoop binnen EU geen btw nr heeft geen BTW voor land:Belgium batid:7 R7 "
            " rekening "
                + TDataBaseRoutines::GetAccountCode(plain) + " Kaal tegenrek=",
            "Inkoop binnen EU MET btw nr heeft BTW voor land:Belgium batid:8 R8 "
            " rekening "
                + TDataBaseRoutines::GetAccountCode(europe) + " Buur tegenrek=1520 BTWNR BE9",
            "Einde check"}));
    EXPECT_EQ(rowsOf(*form, "cxGrid5").size(), 6);
    // The sales page's grid shows the same six rows although only the purchase check was run.
    EXPECT_EQ(rowsOf(*form, "cxGrid4").size(), 6) << "the two pages share the list";
}

// The host stamps a booking with the moment it was made; the period is of whole days.
TEST_F(BookingCheck, EveryBookingOnTheFirstAndLastDayOfThePeriodIsChecked)
{
    // All that differs between the sales and the purchase check, so that one loop can test both.
    struct Case {
        AccountType relationType;
        int journal;
        Counter counter;
        const char* page;
        const char* button;
        const char* memo;
        const char* finding;
    };
    // The first moment of a day, its middle and its last millisecond, to show that neither end of
    // the period is cut off by the time.
    const QList<QTime> moments{{0, 0}, {12, 0}, {23, 59, 59, 999}};
    for (const auto& [relationType, journal, counter, page, button, memo, finding] :
         {Case{AccountType::Debtor,
               standard::salesJournal,
               {revenue, standard::highTax},
               "Debiteuren",
               "BitBtn4",
               "MDebCheck",
               "Omzet heeft geen BTW "},
          {AccountType::Creditor,
           standard::purchaseJournal,
           {purchases},
           "Controle crediteuren",
           "BitBtn6",
           "MCredCheck",
           "Inkoop heeft geen BTW batid:"}}) {
        // Starts each round with an empty ledger, as the numbers begin at 1 again and leftover
        // lines would be counted too.
        db().execute("delete from TRANSACT");
        const int home = relation(relationType, "Thuis", "Nederland");
        const QString H = TDataBaseRoutines::GetAccountCode(home);
        int number = 0;
        // Three moments on each of the two days inside the period. The days just outside make
        // twelve bookings in all, and numbers 4 to 9 are the ones expected.
        QStringList expected{"Controle 6 boekingen."};
        for (const QDate day : {QDate(2023, 12, 31), {2024, 1, 1}, {2024, 12, 31}, {2025, 1, 1}}) {
            for (const QTime& moment : moments) {
                // Booked without a VAT line, so each booking that is checked leaves exactly one
                // finding and a skipped one shows by its missing number.
                book(++number, journal, home, {counter}, {}, {day, moment});
                if (day.year() == 2024)
                    expected.append(finding + QString::number(number) + "  rekening " + H
                                    + " Thuis tegenrek=");
            }
        }
        expected.append("Einde check");
        // Both pages have their own date fields. Setting them all lets the loop treat the two
        // checks alike.
        for (const char* picker : {"dtFrom", "DateTimePicker3"})
            form->findChild<QDateEdit*>(picker)->setDate({2024, 1, 1});
        for (const char* picker : {"dtTo", "DateTimePicker4"})
            form->findChild<QDateEdit*>(picker)->setDate({2024, 12, 31});
        type(*form, "EDebPROFLOSSRange", "8");
        type(*form, "EPurRange", "7");
        choose(*form, "PageControl3", page);
        EXPECT_EQ(check(button, memo), expected) << button;
    }
}

TEST_F(BookingCheck, AFindingNamesTheDescriptionsOfTheBookingItsCounterLineAndItsVatLine)
{
    const int home = relation(AccountType::Debtor, "Thuis", "Nederland");
    const QString H = TDataBaseRoutines::GetAccountCode(home);
    // Wrong in three ways under a range of "7": the account 8000 is outside it, the low rate noted
    // on it does not match the VAT line, and that line is on purchase VAT.
    book(1, standard::salesJournal, home, {{revenue, standard::lowTax}}, {standard::purchaseTax});
    book(2, standard::salesJournal, home, {});
    // Gives the text to each line on an account, so the relation's line has it in both bookings.
    const auto describe = [&](int account, const QString& text) {
        db().execute("update TRANSACT set WDESCRIPTIONID = ? where WACCOUNTID = ?",
                     {link->GetAddDescription(text), account});
    };
    describe(home, "Factuur");
    describe(revenue, "Verkoop");
    describe(standard::purchaseTax, "BTW regel");
    setSalesPeriod2024("7");

    // Findings about the counter account carry the counter line's text, the one about purchase VAT
    // that of the VAT line, and the one about missing revenue that of the relation's line. Where
    // no VAT line exists the place of the text stays empty, which leaves two spaces.
    EXPECT_EQ(
        check("BitBtn4", "MDebCheck"),
        (QStringList{"Controle 2 boekingen.",
                     "Omzet buiten range voor 1 Verkoop rekening " + H + " Thuis tegenrek=8000",
                     "BTW fout 1 Verkoop rekening 8000 Omzet btw =1510 Af te dragen btw laag",
                     "BTW is inkoop of verborgen btw1 BTW regel rekening " + H
                         + " Thuis tegenrek=1520",
                     "Geen omzet gevonden voor 2 Factuur rekening " + H + " Thuis linkid=2",
                     "Omzet heeft geen BTW 2  rekening " + H + " Thuis tegenrek=", "Einde check"}));
}

TEST_F(BookingCheck, TheFindingsFollowTheBookingsNumbersNotTheOrderTheyWereStoredIn)
{
    const int home = relation(AccountType::Debtor, "Thuis", "Nederland");
    const QString H = TDataBaseRoutines::GetAccountCode(home);
    // Booking 2 is stored first but with ids above 100, and booking 1 after it with ids above 10.
    // A check that took the rows as they were stored would report 2 before 1.
    db().execute("set generator GEN_TRANSACT_ID to 100");
    book(2, standard::salesJournal, home, {{revenue, standard::highTax}});
    db().execute("set generator GEN_TRANSACT_ID to 10");
    book(1, standard::salesJournal, home, {{revenue, standard::highTax}});
    setSalesPeriod2024("8");

    EXPECT_EQ(
        check("BitBtn4", "MDebCheck"),
        (QStringList{"Controle 2 boekingen.",
                     "Omzet heeft geen BTW 1  rekening " + H + " Thuis tegenrek=",
                     "Omzet heeft geen BTW 2  rekening " + H + " Thuis tegenrek=", "Einde check"}));
}

// A line restored from elsewhere may have no link; it belongs to no booking, also when the same
// batch holds a booking whose link is 0.
TEST_F(BookingCheck, ALineWithoutALinkIsABookingWithoutCounterLines)
{
    const int home = relation(AccountType::Debtor, "Thuis", "Nederland");
    const QString H = TDataBaseRoutines::GetAccountCode(home);
    book(1, standard::salesJournal, home, {{revenue, standard::highTax}}, {standard::highTax});
    // Puts the complete booking on link 0. It must still pass as one correct booking, without
    // taking in the line below from the same batch.
    db().execute("update TRANSACT set WLINKEDID = 0");
    // Leaves out WLINKEDID, so the column has no value. If that were treated as 0, this line would
    // find the counter and VAT lines of the booking above and nothing would be reported.
    db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                             {"WBATCHID", 1},
                             {"WBATCHTYPEID", standard::salesJournal},
                             {"WACCOUNTID", home},
                             {"WDESCRIPTIONID", link->GetAddDescription("Factuur")},
                             {"DDATE", QDate(2024, 2, 1)},
                             {"FAMOUNT", 121}});
    setSalesPeriod2024("8");

    // The count of 2 shows that the line is a booking by itself; its link is printed as nothing,
    // not as 0.
    EXPECT_EQ(
        check("BitBtn4", "MDebCheck"),
        (QStringList{"Controle 2 boekingen.",
                     "Geen omzet gevonden voor 1 Factuur rekening " + H + " Thuis linkid=",
                     "Omzet heeft geen BTW 1  rekening " + H + " Thuis tegenrek=", "Einde check"}));
}

TEST_F(BookingCheck, AFindingThatOverflowsTheRemarkStaysWholeInTheMemo)
{
    // Five times eleven characters is 55, so the whole name stays within the 60 kept below. A long
    // name makes each finding longer.
    const QString name = QString("Lange naam ").repeated(5);
    const int home =
        TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, name.left(60));
    for (int number = 1; number <= 1; ++number)
        book(number, standard::salesJournal, home, {{purchases}, {bank}, {purchases}});
    form->findChild<QDateEdit*>("dtFrom")->setDate({2024, 1, 1});
    form->findChild<QDateEdit*>("dtTo")->setDate({2024, 12, 31});
    const QStringList memo = check("BitBtn4", "MDebCheck");
    // Drops the count at the top and the closing line, then joins the rest in the way the grid
    // does.
    const QString findings = memo.mid(1, memo.size() - 2).join(" ; ");
    ASSERT_GT(findings.size(), 255);
    // The remark is cut at 255 characters while the memo keeps the findings whole. section takes
    // everything from field 11 on, so a bar inside the text would not shorten it.
    EXPECT_EQ(rowsOf(*form, "cxGrid4").value(0).section(u'|', 11), findings.left(255));
}

} // namespace
} // namespace kzo::accountancy
