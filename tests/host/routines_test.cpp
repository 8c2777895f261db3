/*
 * Checks the host's routines for prices, documents, countries, groups, accounts, window places and
 * strings. The Routines tests create their relations, items and documents through the routines
 * themselves, add rows by SQL where a special case is needed, and compare the returned values or
 * the stored ones. The StringRoutines tests are plain input and output and use no database.
 */
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/registry_routines.h"
#include "host/routines/stock_routines.h"
#include "host/routines/string_routines.h"
#include "host/routines/table_routines.h"
#include "tests/support/test_administration.h"

#include <QMainWindow>

namespace kzo {
namespace {

using Routines = HostTest;
using Stock = TDataBaseStockRoutines;
using Documents = TDataBaseDocumentRoutines;
using Strings = TDataBaseStringRoutines;

int addDebtor(Fields details = {})
{
    return TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Klant", details);
}

TEST_F(Routines, APriceComesFromOwnAgreementThenGeneralOneThenPriceList)
{
    const int plain = addDebtor();
    // Price type 2 makes the second selling price count: 9 for this debtor where a plain one pays
    // 10.
    const int dealer = addDebtor({{"WDEFAULTPRICETYPEID", 2}});
    const int item = Stock::AddStockItem(
        "A", "Artikel", {{"FSELLINGPRICE1", 10}, {"FSELLINGPRICE2", 9}, {"FUNITCOST", 4}});
    EXPECT_EQ(Stock::getStockPrice(plain, item, 1), 10);
    EXPECT_EQ(Stock::getStockPrice(dealer, item, 1), 9);

    // An agreement without an account holds for everyone: 8 up to and including a quantity of 9,
    // and 7 above it.
    db().execute("insert into PRICE_AGREEMENT (WPRICEID, WSTOCKID, FPRICE1, FUNTILQTY1, FPRICE2)"
                 " values (1, ?, 8, 9, 7)",
                 {item});
    // The dealer's own agreement is a percentage of the cost price: 125 percent of 4 is 5. It goes
    // before the general one, which would give 7 for 100 pieces.
    db().execute("insert into PRICE_AGREEMENT (WPRICEID, WSTOCKID, WACCOUNTID, FPRICE1,"
                 " BPERCENTAGEOFCOSTPRICE) values (2, ?, ?, 125, 1)",
                 {item, dealer});
    EXPECT_EQ(Stock::getStockPrice(plain, item, 9), 8);
    EXPECT_EQ(Stock::getStockPrice(plain, item, Decimal("9.001")), 7);
    EXPECT_EQ(Stock::getStockPrice(dealer, item, 100), 5);
    // The price columns alone give the same price, the agreement's share of the cost included.
    const Row listed = db().queryRow(
        "select " + Stock::itemPriceColumns("s") + " from STOCK s where WSTOCKID = ?", {item});
    // The query returns the general and the dealer's agreement together; firstAgreement() has to
    // choose the dealer's own for the price to be 5.
    const Row agreed = Stock::firstAgreement(
        db().query("select " + Stock::agreementPriceColumns("a") + " from PRICE_AGREEMENT a", {}));
    EXPECT_EQ(Stock::getStockPrice(Stock::GetPriceList(dealer), listed, agreed, 100), 5);

    // Of two alike the older counts, for one item as for the rows of a whole list.
    for (const auto& [price, account] : {std::pair{0, Value()}, {3, Value(dealer)}})
        db().execute("insert into PRICE_AGREEMENT (WPRICEID, WSTOCKID, WACCOUNTID, FPRICE1)"
                     " values (?, ?, ?, 1)",
                     {price, item, account});
    // The dealer now has agreements 2 and 3, and everyone has 0 and 1. The lowest id wins within
    // each pair, and 0 is an id like any other.
    EXPECT_EQ(Stock::priceAgreement(dealer, item)["WPRICEID"], 2);
    EXPECT_EQ(Stock::priceAgreement(plain, item)["WPRICEID"], 0);
    const auto chosen = Stock::priceAgreements(db().query(
        "select * from PRICE_AGREEMENT where WACCOUNTID = ? or WACCOUNTID is null", {dealer}));
    // The map is keyed by item and keeps one agreement for it; here too the own agreement goes
    // before the general ones.
    EXPECT_EQ(chosen.value(item)["WPRICEID"], 2);
}

TEST_F(Routines, ADocumentGetsANumberAnAddressAndTotalsWithVat)
{
    const int debtor = addDebtor({{"SPOSTAL1", "Markt 1"}, {"SEMAIL", "k@klant.example"}});
    const int item = Stock::AddStockItem("A", "Artikel");
    // Takes the first invoice number, so that the document under test must get F000002.
    Documents::AddDocument(DocumentType::Invoice, debtor, "");
    const int id = Documents::AddDocument(DocumentType::Invoice, debtor, "ref");
    // Three times 0.335 is 1.005, which becomes 1.01. With the line of 100 that makes 101.01; VAT
    // of 0.21 and 9.00 adds 9.21, and the total is 110.22.
    Documents::AddDocLineStock(id, item, standard::highTax, 3, Decimal("0.335"));
    EXPECT_EQ(Documents::AddDocLineStock(id, item, standard::lowTax, 1, 100), 2);
    Documents::CleanupDochead(id);

    EXPECT_EQ(select("select SDOCNO, cast(DDUEDATE as date), FDOCAMOUNT, FTAXAMOUNT, SDESCRIPTION"
                     " from DOCHEAD join MESSAGES on WMESSAGEID = WPOSTAL1ID where WDOCID = ?",
                     {id}),
              QStringList{"F000002|2024-04-06|110.22|9.21|Markt 1"});
    EXPECT_EQ(Documents::GetDocOrDefEmail(id), "k@klant.example");
    // The quantities of both lines are added, 3 and 1, and they count for the document's own type
    // only.
    EXPECT_EQ(Stock::GetUnpostedStockITemCountFromType(item, DocumentType::Invoice), 4);
    EXPECT_EQ(Stock::GetUnpostedStockITemCountFromType(item, DocumentType::Quote), 0);
}

TEST_F(Routines, CountriesGroupsAndAccountsAreFoundBeforeTheyAreAdded)
{
    using Host = TDataBaseRoutines;
    for (const char* name : {"Belgium", "belgië", "be"})
        EXPECT_EQ(Host::GetCountryISO3(Host::GetAddCountryId(name)), "BEL") << name;
    // The first call adds the unknown country; the second must find it although the case differs.
    EXPECT_EQ(Host::GetAddCountryId("Atlantis"), Host::GetAddCountryId("ATLANTIS"));

    const int group = Host::GetAddGroupNesteled("Fiets/Wiel", GroupType::Stock1);
    EXPECT_EQ(Host::GetAddGroupNesteled("Fiets/Wiel", GroupType::Stock1), group);
    EXPECT_EQ(Host::GetNesteldNameFromGroupID(group), "Fiets/Wiel");
    // The path made two groups, "Fiets" and "Wiel" below it, and asking for it again added none.
    EXPECT_EQ(Host::FillStringsWithReportingGroups(GroupType::Stock1).size(), 2);

    // The next debtor continues from this code, which gives D00010.
    Host::AddAccount("D00009", "Oud", AccountType::Debtor);
    EXPECT_EQ(Host::GetAccountFullDescription(addDebtor()), "D00010 Klant");
    const int ledger = Host::AddAccount("8000010", "Omzet", AccountType::Ledger);
    EXPECT_EQ(link->AccountList().getAccountFullDescription(ledger), "8000-010 Omzet");
    EXPECT_EQ(link->AccountList().getAccount("1520")->taxKind, TaxKind::Purchases);
    EXPECT_EQ(Host::GetPeriodStartDate(14), QDate(2024, 1, 1));
}

TEST_F(Routines, AWindowWithoutAStoredPlaceOpensOverTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(100, 80, 500, 400);
    main.show();
    // Plug-ins own their windows by the host's application object, which is never shown.
    QWidget application;
    // Its parent is not visible, so centring on the parent would miss the main window.
    QWidget window(&application, Qt::Window);
    window.resize(200, 150);
    TDatabaseRegistyRoutines::ReadFormPos(window, "Venster");
    EXPECT_EQ(window.frameGeometry().center(), main.frameGeometry().center());

    window.move(50, 60);
    TDatabaseRegistyRoutines::WriteFormPos(window, "Venster");
    // A second window shows that the place is found by the name it was stored under, not by the
    // window object.
    QWidget again(nullptr, Qt::Window);
    TDatabaseRegistyRoutines::ReadFormPos(again, "Venster");
    EXPECT_EQ(again.pos(), QPoint(50, 60));
}

TEST(StringRoutines, IncrementKeepsTheWidth)
{
    // The last run of digits is raised, even with letters behind it as in CX41NL. Leading zeros
    // keep the width, so 099 becomes 100, but F99 has no room and grows to F100. In the last pair
    // the carry runs through the nines and turns 05 into 06.
    for (const auto& [text, next] :
         {std::pair{"00001", "00002"},
          {"2020-099", "2020-100"},
          {"F99", "F100"},
          {"CX41NL", "CX42NL"},
          {"JVGL0599999999999999999999", "JVGL0600000000000000000000"}}) {
        EXPECT_EQ(Strings::IncrementString(text, 1), next);
    }
}

TEST(StringRoutines, AValueCannotBreakOrExtendItsTemplate)
{
    // The value of A looks like a parameter but is not filled in again. B is empty and leaves two
    // spaces side by side, C is unknown and stays, and names match in either case.
    EXPECT_EQ(
        TDatabaseTableRoutines::ReplaceParams("<<@a@>> <@B@> <@C@>", NameValues("A=<@B@>\nB=")),
        "<<@B@>>  <@C@>");
    EXPECT_EQ(Strings::jsonencode("\"\\\né"), R"(\"\\\u000aé)");
    // The emoji must come out as one code point, 128512, not as its two UTF-16 halves; the control
    // character becomes a space.
    EXPECT_EQ(Strings::htmlencode("<&\"'é😀\x01"), "&lt;&amp;&quot;&#39;&#233;&#128512; ");
    EXPECT_EQ(TWebTransArray::transliterate("Søren Müller ß"), "Soren Muller ß");
}

} // namespace
} // namespace kzo
