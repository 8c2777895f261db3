/*
 * Tests the pages of the plug-in's window that check and repair an administration: country codes,
 * default countries, gaps in invoice numbers and the list of transactions. Each test writes its
 * rows through the host's routines or straight into the tables, opens the window, works its
 * controls by name and compares the grid, the memo or the tables with what was put in. Several
 * cases place rows just inside and just outside a period, so that a shifted bound changes the
 * result. Settings that the window reads on opening have to be saved before openWindow().
 */
#include "accountancy/settings_files.h"
#include "host/codes.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/table_routines.h"
#include "tests/accountancy/accountancy_test.h"

#include <QDateTimeEdit>

namespace kzo::accountancy {
namespace {

using AdministrationChecks = AccountancyTest;

TEST_F(AdministrationChecks, TheCountriesGetTheirListingCodeOnce)
{
    db().execute("insert into COUNTRIES (COUNTRIES_ID, COUNTRIES_NAME) values (900, 'Atlantis')");
    // Makes sure that the column is missing at first, so the codes found below come from opening
    // the window.
    ASSERT_FALSE(TDatabaseTableRoutines::FieldExists("COUNTRIES", "ICLCODE"));
    QWidget& form = openWindow();
    // The coalesce tells a country without a code, which gives "null", from a country that is not
    // in the table, which gives an empty string.
    const auto code = [&](const QString& name) {
        return select("select coalesce(ICLCODE, 'null') from COUNTRIES where COUNTRIES_NAME = ?",
                      {name})
            .value(0);
    };
    // The codes are not simply the ISO ones: Greece has EL, and a country outside the EU such as
    // the USA gets BEU. Atlantis is unknown to the list and keeps a null.
    for (auto [name, expected] : {std::pair{"Nederland", "NL"},
                                  {"USA", "BEU"},
                                  {"Germany", "DE"},
                                  {"Greece", "EL"},
                                  {"Atlantis", "null"}})
        EXPECT_EQ(code(name), expected) << name;

    // A code changed by hand must survive the next opening, when the column already exists.
    db().execute("update COUNTRIES set ICLCODE = 'XX' where COUNTRIES_NAME = 'USA'");
    closeWindow();
    openWindow();
    EXPECT_EQ(code("USA"), "XX") << "the codes are filled only with the column";

    // The window was closed and opened again, so the widget is fetched anew; form belonged to the
    // first one.
    QWidget& again = window->widget();
    choose(again, "PageControl1", "Controles");
    choose(again, "PageControl3", "Landen");
    EXPECT_EQ(itemsOf(again, "rgICLCODE").value(26), "RO Roemenië");
    const int romania = int(rowsOf(again, "cxGrid2").indexOf("Romania|RO|RO"));
    // Romania must be listed with its code in both columns, which shows that the grid is filled
    // before a row is picked from it. Atlantis has both columns empty.
    ASSERT_GE(romania, 0);
    clickCell(again, "cxGrid2", int(rowsOf(again, "cxGrid2").indexOf("Atlantis||")));
    choose(again, "rgICLCODE", "RO Roemenië");
    // The button is looked up within the countries page, not in the whole window.
    click(control(again, "tsCountries"), "nbPost");
    EXPECT_EQ(code("Atlantis"), "RO");
    (void)form;
}

// The page shows no key: a country added there gets the next free one.
TEST_F(AdministrationChecks, TheCountriesPageAddsACountryWithItsListingCode)
{
    QWidget& form = openWindow();
    choose(form, "PageControl1", "Controles");
    choose(form, "PageControl3", "Landen");
    // The expected keys are counted from here, so the test does not depend on how many countries
    // the template holds.
    const int highest = select("select max(COUNTRIES_ID) from COUNTRIES").value(0).toInt();
    for (const auto& [name, code] :
         {std::pair{"Atlantis", "RO Roemenië"}, {"Lemurië", "BEU Buiten EU"}}) {
        // Each round inserts, fills and posts one country. The option's text starts with the code,
        // and that first word is what gets stored: "BEU Buiten EU" becomes BEU.
        click(control(form, "tsCountries"), "nbInsert");
        type(form, "COUNTRIES_NAME", name);
        choose(form, "rgICLCODE", code);
        click(control(form, "tsCountries"), "nbPost");
    }
    EXPECT_EQ(select("select COUNTRIES_ID, COUNTRIES_NAME, ICLCODE from COUNTRIES"
                     " where COUNTRIES_ID > ? order by COUNTRIES_ID",
                     {highest}),
              (QStringList{QString::number(highest + 1) + "|Atlantis|RO",
                           QString::number(highest + 2) + "|Lemurië|BEU"}));
    EXPECT_TRUE(rowsOf(form, "cxGrid2").contains("Atlantis||RO"));
}

// Three relations cover the cases: a debtor without a country, a debtor with one that must keep
// it, and a creditor without one.
TEST_F(AdministrationChecks, GivesAccountsWithoutACountryTheDefaultOneAtOnce)
{
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "D");
    const int placed = TDatabaseDebtorCreditorRoutines::AddRelation(
        AccountType::Debtor, "P",
        {{"WPOSTCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId("USA")}});
    const int creditor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Creditor, "C");
    QWidget& form = openWindow();
    choose(form, "PageControl1", "Controles");
    choose(form, "PageControl3", "Snelle correcties");
    type(form, "EDefCountryName", "Belgium");
    // First a refusal, after which no message is expected; the second click confirms and reads the
    // report.
    user.answers("Weet u het zeker", ModalResult::No);
    click(form, "Button4");
    user.answers("Weet u het zeker deze aanpassing kan niet ongedaan worden gemaakt!",
                 ModalResult::Yes);
    user.reads("Landen zijn aangepast!");
    click(form, "Button4");
    const QString belgium = QString::number(TDataBaseRoutines::GetAddCountryId("Belgium"));
    // The first debtor now has Belgium and the placed one still has the USA: existing countries
    // are not overwritten.
    EXPECT_EQ(select("select WACCOUNTID, WPOSTCOUNTRIES_ID from DEBTOR order by WACCOUNTID"),
              (QStringList{QString::number(debtor) + "|" + belgium,
                           QString::number(placed) + "|"
                               + QString::number(TDataBaseRoutines::GetAddCountryId("USA"))}));
    EXPECT_EQ(select("select WPOSTCOUNTRIES_ID from CREDITOR where WACCOUNTID = ?", {creditor}),
              QStringList{belgium});

    // Both or neither: a creditor update that fails undoes the debtors' too.
    db().execute("update DEBTOR set WPOSTCOUNTRIES_ID = 0");
    db().execute("update CREDITOR set WPOSTCOUNTRIES_ID = 0");
    // The trigger makes each update of CREDITOR fail in the database itself, so the error arises
    // halfway through the page's work.
    db().execute("create exception NO_CHANGE 'Crediteuren zijn vergrendeld'");
    db().execute("create trigger NO_CREDITOR_CHANGE for CREDITOR before update as begin exception "
                 "NO_CHANGE; end");
    user.answers("Weet u het zeker", ModalResult::Yes);
    user.reads("Crediteuren zijn vergrendeld");
    click(form, "Button4");
    // Both debtors are back at 0, the one that had the USA included. A debtor update left standing
    // would lower the count.
    EXPECT_EQ(select("select count(*) from DEBTOR where WPOSTCOUNTRIES_ID = 0"), QStringList{"2"});
}

TEST_F(AdministrationChecks, TheInvoiceNumbersOfAPeriodFollowEachOther)
{
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "D");
    // Makes an invoice through the host and then overwrites its number and date, so the test
    // decides both.
    const auto invoice = [&](const QString& number, QDate date = {2024, 2, 1}) {
        const int id = TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, {});
        db().update("DOCHEAD", {{"SDOCNO", number}, {"DDATE", date}}, {"WDOCID", id});
    };
    // Added out of order to show that the check sorts by number and not by the order of entry.
    for (const QString number : {"2020-005", "2020-001", "2020-002", "2020-004"})
        invoice(number);
    // Dated outside the period, so 003 is missing from it. The check runs 001, 002, then expects
    // 003 and meets 004; 005 follows 004 and gives no second error.
    invoice("2020-003", {2023, 1, 1});
    QWidget& form = openWindow();
    choose(form, "PageControl1", "Controles");
    form.findChild<QDateEdit*>("dtFrom")->setDate({2024, 1, 1});
    form.findChild<QDateEdit*>("dtTo")->setDate({2024, 12, 31});
    click(form, "Button5");
    EXPECT_EQ(textOf(form, "MDebCheck"),
              "START no=2020-001\nerror expected=2020-003   actual=2020-004");

    db().execute("delete from DOCHEAD");
    // Numbers are ordered as text, where "10" comes before "9". The check therefore starts at 10,
    // expects 11 and meets 9.
    invoice("9");
    invoice("10");
    click(form, "Button5");
    EXPECT_EQ(textOf(form, "MDebCheck"), "START no=10\nerror expected=11   actual=9");
    // Without invoices the heading remains, with no number after it and no error.
    db().execute("delete from DOCHEAD");
    click(form, "Button5");
    EXPECT_EQ(textOf(form, "MDebCheck"), "START no=");
}

// The host stamps a document with the moment it was made; the period is of whole days.
TEST_F(AdministrationChecks, TheInvoiceNumberCheckTakesEveryDocumentOfTheFirstAndLastDay)
{
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "D");
    const auto invoice = [&](const QString& number, QDate day, QTime moment) {
        const int id = TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, {});
        db().update("DOCHEAD", {{"SDOCNO", number}, {"DDATE", QDateTime(day, moment)}},
                    {"WDOCID", id});
    };
    // One millisecond before the period. If it counted, the check would start at 2024-000.
    invoice("2024-000", {2023, 12, 31}, {23, 59, 59, 999});
    invoice("2024-001", {2024, 1, 1}, {0, 0});
    invoice("2024-002", {2024, 1, 1}, {12, 0});
    invoice("2024-003", {2024, 1, 1}, {23, 59, 59});
    invoice("2024-004", {2024, 12, 31}, {0, 0});
    invoice("2024-005", {2024, 12, 31}, {12, 0});
    // Number 006 is left out on purpose. The single error at 007 proves that this last millisecond
    // is counted and also that 001 to 005 were all seen, as a missing one would give an error of
    // its own.
    invoice("2024-007", {2024, 12, 31}, {23, 59, 59, 999});
    // The first moment after the period. If it counted, a second error would follow, expecting 008
    // and meeting 010.
    invoice("2024-010", {2025, 1, 1}, {0, 0});
    QWidget& form = openWindow();
    choose(form, "PageControl1", "Controles");
    form.findChild<QDateEdit*>("dtFrom")->setDate({2024, 1, 1});
    form.findChild<QDateEdit*>("dtTo")->setDate({2024, 12, 31});
    click(form, "Button5");
    EXPECT_EQ(textOf(form, "MDebCheck"),
              "START no=2024-001\nerror expected=2024-006   actual=2024-007");
}

TEST_F(AdministrationChecks, TheTransactionsViewListsAndChartsThePeriod)
{
    const int revenue = TDataBaseRoutines::AddAccount("8000", "Omzet", AccountType::Ledger,
                                                      {{"BINCOMEEXPENSE", 1}});
    const int debtor =
        TDataBaseRoutines::AddAccount("13000", "Klant", AccountType::Debtor, {{"BOPENITEM", 1}});
    // Writes one ledger line directly, with the outstanding amount equal to the amount; a contra
    // account of 0 stands for none.
    const auto line = [&](int account, int amount, int contra, QDate date, int journal = 1) {
        db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                                 {"WBATCHID", 7},
                                 {"WBATCHTYPEID", journal},
                                 {"WACCOUNTID", account},
                                 {"WBALANCINGACCOUNTID", contra},
                                 {"DDATE", date},
                                 {"SREFERENCE", "F1"},
                                 {"FAMOUNT", amount},
                                 {"FOUTSTANDINGAMOUNT", amount}});
    };
    // Two of the five lines may appear. The others drop out one by one: an amount of zero, a line
    // under journal 99, and a date in April, past the end of the period.
    line(debtor, 121, revenue, {2024, 2, 1});
    line(revenue, -121, 0, {2024, 2, 1});
    line(revenue, 0, 0, {2024, 2, 1});
    line(revenue, -5, 0, {2024, 2, 1}, 99);
    line(revenue, -7, 0, {2024, 4, 1});
    QWidget& form = openWindow();
    choose(form, "PageControl1", "Controles");
    choose(form, "PageControl3", "Transacties");
    form.findChild<QDateTimeEdit*>("dtTrnFrom")->setDateTime({{2024, 1, 1}, {0, 0}});
    form.findChild<QDateTimeEdit*>("dtTrnTo")->setDateTime({{2024, 3, 1}, {0, 0}});
    click(form, "BitBtn11");
    const QStringList rows = rowsOf(form, "cxGrid6Lijst");
    ASSERT_EQ(rows.size(), 2);
    // The grid shows amounts in the user's locale, so the expected text goes through localized()
    // first.
    EXPECT_THAT(
        rows[0],
        HasText(localized("|13000--Klant|8000--Omzet||121,00|0,00|121,00|121,00|0,00|Debiteur|")));
    // A negative amount moves without its sign to the last amount column: -121 shows as 0,00 and
    // 121,00. The first amount column is 0,00 here, although the line was inserted with an
    // outstanding amount of -121; this account has no BOPENITEM.
    EXPECT_THAT(rows[1],
                HasText(localized("|8000--Omzet|||0,00|0,00|-121,00|0,00|121,00|Grootboek|")));
}

// The view starts at the period of the settings, whose days are whole; a moment that the user
// picks counts to the end of the minute that the picker shows.
TEST_F(AdministrationChecks, TheTransactionsViewTakesEveryBookingOfThePeriodsLastDay)
{
    const int revenue = TDataBaseRoutines::AddAccount("8000", "Omzet", AccountType::Ledger);
    // The reference spells out the moment as ddMMHHmmss, so a missing row can be read from the
    // list: 3112120059 is 31 December, 12:00:59. Milliseconds do not show in it.
    const auto line = [&](QDate day, QTime moment) {
        db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                                 {"WBATCHID", 7},
                                 {"WBATCHTYPEID", 1},
                                 {"WACCOUNTID", revenue},
                                 {"DDATE", QDateTime(day, moment)},
                                 {"SREFERENCE", day.toString("ddMM") + moment.toString("HHmmss")},
                                 {"FAMOUNT", -5}});
    };
    // This line and the one at midnight on 1 January 2025 lie just outside the year on either side
    // and must not appear.
    line({2023, 12, 31}, {23, 59, 59, 999});
    for (const QDate day : {QDate(2024, 1, 1), {2024, 12, 31}}) {
        for (const QTime moment : {QTime(0, 0), {12, 0}, {12, 0, 59, 999}, {23, 59, 59, 999}})
            line(day, moment);
    }
    line({2025, 1, 1}, {0, 0});
    // Saved before the window opens, as the view takes its first period from these settings. They
    // hold day numbers and so carry no time of day.
    IniFile program = IniFile::program();
    program.set("FROMDATE", QString::number(dayNumber({2024, 1, 1})));
    program.set("TODATE", QString::number(dayNumber({2024, 12, 31})));
    program.save();
    QWidget& form = openWindow();
    choose(form, "PageControl1", "Controles");
    choose(form, "PageControl3", "Transacties");
    // Refreshes the list at each call and then takes the fourth field of each row, the reference.
    const auto references = [&] {
        click(form, "BitBtn11");
        QStringList shown;
        for (const QString& row : rowsOf(form, "cxGrid6Lijst"))
            shown.append(row.section(u'|', 3, 3));
        return shown;
    };
    // Two days with four moments each, up to the last millisecond of 31 December.
    EXPECT_EQ(references(), (QStringList{"0101000000", "0101120000", "0101120059", "0101235959",
                                         "3112000000", "3112120000", "3112120059", "3112235959"}));
    // With 12:00 picked, the booking at 12:00:59.999 still counts and the one at 23:59:59.999
    // drops out.
    form.findChild<QDateTimeEdit*>("dtTrnTo")->setDateTime({{2024, 12, 31}, {12, 0}});
    EXPECT_EQ(references(), (QStringList{"0101000000", "0101120000", "0101120059", "0101235959",
                                         "3112000000", "3112120000", "3112120059"}));
}

} // namespace
} // namespace kzo::accountancy
