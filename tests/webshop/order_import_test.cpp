/*
 * Checks how shop mails become debtors and quotes in an administration. Tests build XML from
 * TestOrder values, hand it to import() and then read the tables and the log back. The first
 * fixture works on a database file in the test's folder; the one for an office moves the same
 * set-up to a server and adds a second workstation, to show when one waits for the other and what
 * it is told. Orders are recognised by their external number, since several can share one document
 * number.
 */
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "platform/io/files.h"
#include "tests/support/firebird_server.h"
#include "tests/support/http_peer.h"
#include "tests/support/workstation.h"
#include "tests/webshop/order_xml.h"
#include "tests/webshop/test_log.h"
#include "tests/webshop/webshop_test.h"
#include "webshop/order_file.h"
#include "webshop/order_import.h"

#include <QElapsedTimer>

namespace kzo::webshop {
namespace {

TEST(DocumentNumber, TakesFiveCharactersAfterTheFirstUnderscore)
{
    // The result is W plus at most five characters, counted after the first underscore or from the
    // start when there is none: A_B_1234567 gives B_123 after the W. The last row counts an emoji
    // as one character although it takes two UTF-16 units, so it is not cut in half.
    for (auto [order, number] : {std::pair{"W_12345678", "W12345"},
                                 {"12345678", "W12345"},
                                 {"W_12", "W12"},
                                 {"A_B_1234567", "WB_123"},
                                 {"W_1234😀5", "W1234😀"}})
        EXPECT_EQ(documentNumber(order), number) << order;
}

class OrderImportTest : public WebshopTest {
protected:
    void SetUp() override
    {
        bel = addItem("BEL", "Fietsbel", {{"WOUTPUTTAXID", 4}});
        fallback = addItem("DIVERS", "Diversen", {{"WOUTPUTTAXID", 4}});
    }

    // A negative default item stands for the fixture's fallback, while 0 is passed on as it is. An
    // empty result means that the run gave no sync point.
    std::optional<QDateTime> import(const QString& text, QDateTime since = {{2008, 1, 1}, {0, 0}},
                                    int defaultItem = -1)
    {
        OrderImport run(log, log, {defaultItem < 0 ? fallback : defaultItem, 0});
        return run.run(text, since);
    }

    // The inner join leaves out a document without an account; one without a reporting group still
    // shows, with null at the end.
    QStringList documents()
    {
        return select("select h.SDOCNO, h.WTYPEID, h.SEXTERNALID, a.SACCOUNTCODE, h.FDOCAMOUNT,"
                      " (select count(*) from DOCLINE l where l.WDOCID = h.WDOCID), g.SDESCRIPTION"
                      " from DOCHEAD h join ACCOUNT a using (WACCOUNTID)"
                      " left join GROUPS g on g.WGROUPID = h.WREPORTINGGROUP1ID order by h.WDOCID");
    }

    QStringList debtors()
    {
        return select("select a.SACCOUNTCODE, a.SDESCRIPTION, d.SEMAIL, d.SPOSTAL1, d.SPOSTAL2,"
                      " d.SDELIVERY2 from ACCOUNT a join DEBTOR d using (WACCOUNTID)"
                      " order by a.SACCOUNTCODE");
    }

    TestLog log;
    int bel = 0;
    int fallback = 0;
};

// The three order numbers differ in their last digit, so the documents are all called W10000 and
// the external number tells them apart.
TEST_F(OrderImportTest, MakesDebtorsAndQuotesAndASecondRunAddsNothing)
{
    TestOrder first;
    // An unknown article gets the default item. Lines of 10.00 and 5.00 before tax make 15.00, and
    // 21% on top gives the 18.15 in `made`.
    first.lines = {{.number = "BEL", .quantity = "2.5", .price = "4.00", .total = "10.00"},
                   {.number = "ONBEKEND", .total = "5.00"}};
    first.withDelivery = true;
    TestOrder second{.number = "W_10000002", .email = "els@voorbeeld.nl", .name = "Els"};
    second.dateTime = "2024-03-06 08:00:00";
    const TestOrder empty{
        .number = "W_10000003", .email = "piet@voorbeeld.nl", .name = "Piet", .lines = {}};
    const QString text = "Voorwoord " + documentOf({first, second, empty});

    // The sync point is the latest moment among the orders, not that of the last one read: the
    // second order is from 6 March, the third from the 5th.
    EXPECT_EQ(import(text), QDateTime({2024, 3, 6}, {8, 0}, Qt::UTC));
    // The host works out the totals from the lines.
    const QStringList made{"W10000|14|W_10000001|D00001|18.15|2|Betaald",
                           "W10000|14|W_10000002|D00002|12.1|1|Betaald",
                           "W10000|14|W_10000003|D00003|0|0|Betaald"};
    EXPECT_EQ(documents(), made);
    EXPECT_EQ(debtors(),
              (QStringList{"D00001|Jan Jansen|jan@voorbeeld.nl|Dorpsstraat 1|Zwolle|Kampen",
                           "D00002|Els|els@voorbeeld.nl|Dorpsstraat 1|Zwolle|null",
                           "D00003|Piet|piet@voorbeeld.nl|Dorpsstraat 1|Zwolle|null"}));
    // A new customer's account is an open-item debtor account that links to itself.
    EXPECT_EQ(select("select a.WACCOUNTTYPEID, a.WLINKACCOUNT - a.WACCOUNTID, a.BOPENITEM,"
                     " a.BSUBACCOUNTS, a.BINACTIVE, d.WDEFAULTPRICETYPEID, d.WDUEDAYS,"
                     " d.FCREDITLIMIT from ACCOUNT a join DEBTOR d using (WACCOUNTID)"
                     " where a.SACCOUNTCODE = 'D00001'"),
              QStringList{"1|0|1|0|0|2|30|0"});
    EXPECT_EQ(select("select WDOCLINEID, WSTOCKID, FQTYORDERED, FEXCLUSIVEAMT, FINCLUSIVEAMT,"
                     " FTAXAMOUNT, WTAXID from DOCLINE where WDOCID = 1 order by WDOCLINEID"),
              (QStringList{QString("2|%1|2.5|10|12.1|2.1|4").arg(bel),
                           QString("3|%1|1|5|6.05|1.05|4").arg(fallback)}));
    EXPECT_TRUE(log.lines.contains("W10000 aangemaakt"));

    log.lines.clear();
    // Once the group is renamed, the documents show Oud. The second run adds no document but has
    // to bring the known ones back under Betaald.
    db().execute("update GROUPS set SDESCRIPTION = 'Oud'");
    // A starting moment later than the orders comes back unchanged, so the sync point does not
    // move backwards.
    EXPECT_EQ(import(text, {{2025, 1, 1}, {0, 0}}), QDateTime({2025, 1, 1}, {0, 0}, Qt::UTC));
    EXPECT_EQ(log.lines.count("W10000 Bestaat al als factuur of offerte!"), 3);
    EXPECT_EQ(select("select count(*) from DOCHEAD"), QStringList{"3"});
    EXPECT_EQ(select("select count(*) from DEBTOR"), QStringList{"3"});
    EXPECT_EQ(select("select distinct g.SDESCRIPTION from DOCHEAD join GROUPS g"
                     " on g.WGROUPID = WREPORTINGGROUP1ID"),
              QStringList{"Betaald"});
}

TEST_F(OrderImportTest, AKnownAddressUpdatesItsDebtorAndAnEmptyOneMatchesNone)
{
    import(documentOf({TestOrder {}}));
    TestOrder moved{.number = "W_10000002", .city = "Deventer"};
    import(documentOf({moved}));
    // One row remains: the second order has the same e-mail address, so its city replaces Zwolle
    // in the debtor of the first.
    EXPECT_EQ(debtors(),
              QStringList{"D00001|Jan Jansen|jan@voorbeeld.nl|Dorpsstraat 1|Deventer|null"});

    TestOrder anonymous{.number = "W_10000003", .email = "", .name = "Zonder adres"};
    import(documentOf({anonymous}));
    TestOrder other{.number = "W_10000004", .email = "", .name = "Ook zonder"};
    import(documentOf({other}));
    // Two customers without an address stay two debtors; matching on the empty text would have
    // merged them.
    EXPECT_EQ(select("select count(*) from DEBTOR where SEMAIL = ''"), QStringList{"2"});
    // Known already: no debtor for it.
    import(documentOf({anonymous}));
    EXPECT_EQ(select("select count(*) from DEBTOR"), QStringList{"3"});
}

TEST_F(OrderImportTest, SkipsWhatItCannotPlaceAndFailsOnWhatItCannotRead)
{
    TestOrder unnumbered{.number = ""};
    const QString noBilling = "<mail><c id=\"customer\"><a id=\"addresses\"><x id=\"y\"/></a></c>"
                              "</mail>";
    const QString noAddresses = "<mail><c id=\"customer\"></c></mail>";
    // A mail without its addresses is told, one message each, while the run goes on.
    user.reads("Billing tag missing!");
    // Both messages are announced to the scripted user before the import, because they appear
    // while it runs.
    user.reads("Adr tag missing!");
    import(documentOf({unnumbered}) + noBilling + noAddresses);
    EXPECT_EQ(documents(), QStringList());
    EXPECT_THAT(log.lines.join("\n"), HasText("zonder ordernummer"));
    EXPECT_FALSE(log.lines.contains("Billing tag missing!"));

    // The texts fail at different points: an error from the shop, a mail that is cut off, then a
    // missing billing address, session or order node. The last two are complete orders with a
    // value that is too long, a number of 51 characters and an e-mail address of 263.
    const std::pair<QString, QString> failures[] = {
        {"x<error>Shop dicht</error>", "Shop dicht"},
        {"<mail><c id=\"customer\">", "Missing mail tag"},
        {"<mail><c id=\"customer\"><a id=\"addresses\"></a></c></mail>", "Bill adr missing!"},
        {"<mail><c id=\"customer\"><a><a id=\"billing\"/></a></c></mail>", "Session node missing!"},
        {"<mail><c id=\"customer\"><a><a id=\"billing\"/></a></c><s id=\"session\"/></mail>",
         "Order node missing!"},
        {documentOf({TestOrder{.number = QString(51, u'1')}}), "te lang"},
        {documentOf({TestOrder{.email = QString(250, u'a') + "@voorbeeld.nl"}}), "te lang"}};
    for (const auto& [text, error] : failures)
        EXPECT_THAT(errorOf([&] { import(text); }), HasText(error)) << text;
    EXPECT_EQ(select("select count(*) from DEBTOR"), QStringList{"0"});

    // A mail without customer ends the run quietly, without a sync point.
    EXPECT_EQ(import("<mail><x id=\"session\"/></mail>" + documentOf({TestOrder{}})), std::nullopt);
    EXPECT_TRUE(log.lines.contains("Import mislukt!"));
    // The complete order after that mail is not imported either, because the run has stopped
    // before it.
    EXPECT_EQ(documents(), QStringList());
}

TEST_F(OrderImportTest, AFailingOrderLeavesNothingOfItselfBehind)
{
    // The line of the second order is refused by the database.
    db().execute("create exception NO_LINE 'Geen regels'");
    // A quantity of 7 is what the trigger refuses, so the first order, with its quantity of 1,
    // goes through.
    db().execute("create trigger REFUSE for DOCLINE before insert as begin"
                 " if (new.FQTYORDERED = 7) then exception NO_LINE; end");
    TestOrder refused{.number = "W_10000002", .email = "els@voorbeeld.nl"};
    refused.lines = {{.number = "BEL", .quantity = "7"}};
    EXPECT_THAT(errorOf([&] {
                    import(documentOf({TestOrder{}, refused}));
                }),
                HasText("Geen regels"));
    // The first order stays although the run failed on the second, so orders are committed one by
    // one. The refused order takes its new debtor with it.
    EXPECT_EQ(select("select SEXTERNALID from DOCHEAD"), QStringList{"W_10000001"});
    EXPECT_EQ(select("select SEMAIL from DEBTOR"), QStringList{"jan@voorbeeld.nl"});
}

// Another workstation imports the same order at the same moment: this one waits for it, and then
// finds the order there.
TEST_F(OrderImportTest, AnOrderThatAnotherWorkstationIsImportingIsNotImportedTwice)
{
    Connection otherWorkstation{{.database = folder.filePath("books.fdb")}};
    const QString order = documentOf({TestOrder{}});
    {
        // makeImportTurn comes before the transaction and takeImportTurn inside it, so the turn is
        // held until the commit below.
        makeImportTurn(otherWorkstation);
        Transaction importing(otherWorkstation);
        takeImportTurn(otherWorkstation);
        otherWorkstation.insert(
            "DOCHEAD",
            {{"WDOCID", 90}, {"WTYPEID", 14}, {"SDOCNO", "W10000"}, {"SEXTERNALID", "W_10000001"}});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] { import(order); }),
                  "De bestelling W_10000001 wordt op een andere werkplek ingelezen of gewijzigd; "
                  "probeer het zo opnieuw.");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        // The commit ends the turn and makes document 90 visible, so that the next import finds
        // the order.
        importing.commit();
    }
    import(order);
    EXPECT_TRUE(log.lines.contains("W10000 Bestaat al als factuur of offerte!"));
    EXPECT_EQ(select("select WDOCID from DOCHEAD where SEXTERNALID = 'W_10000001'"),
              QStringList{"90"});
}

// The shop's administration on the office's server, with a second workstation.
class OrderImportInAnOffice : public OrderImportTest {
protected:
    // The order counts: the server's administration replaces the opened `books`, then the items go
    // into it, and last the second workstation is made from the link that is open by then.
    void SetUp() override
    {
        open(server.administration("kantoor"), "kantoor");
        OrderImportTest::SetUp();
        other.emplace(*link);
    }

    // Declared before `other`, so that it is destroyed after it and the second link can close
    // while the server is still there.
    FirebirdServer server;
    std::optional<Workstation> other;
};

// The other workstation is writing the order when this one imports it, and imports it again later.
TEST_F(OrderImportInAnOffice, AnOrderIsImportedOnceAndOneBeingImportedElsewhereIsNamed)
{
    const QString order = documentOf({TestOrder{}});
    {
        makeImportTurn(other->db());
        Transaction importing(other->db());
        takeImportTurn(other->db());
        other->db().insert(
            "DOCHEAD",
            {{"WDOCID", 90}, {"WTYPEID", 14}, {"SDOCNO", "W10000"}, {"SEXTERNALID", "W_10000001"}});
        QString error;
        // errorOf catches the failure inside the timed step, so the bounds on the waiting time are
        // checked as well.
        expectAWaitOfAFewSeconds([&] { error = errorOf([&] { import(order); }); });
        EXPECT_EQ(error,
                  "De bestelling W_10000001 wordt op een andere werkplek ingelezen of gewijzigd; "
                  "probeer het zo opnieuw.");
        EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
        importing.commit();
    }
    import(order);
    EXPECT_EQ(log.lines.value(0), "W10000 Bestaat al als factuur of offerte!");
    EXPECT_EQ(select("select WDOCID from DOCHEAD where SEXTERNALID = 'W_10000001'"),
              QStringList{"90"});

    const QString next =
        documentOf({TestOrder{.number = "W_10000002", .email = "els@voorbeeld.nl", .name = "Els"}});
    // The other workstation imports a new order first, through its own link; this one then finds
    // it. Both write to the same log, and with the message for the first order that makes two.
    other->at([&] { import(next); });
    import(next);
    EXPECT_EQ(log.lines.count("W10000 Bestaat al als factuur of offerte!"), 2);
    EXPECT_EQ(select("select count(*) from DOCHEAD where SEXTERNALID = 'W_10000002'"),
              QStringList{"1"});
    EXPECT_EQ(select("select count(*) from DEBTOR where SEMAIL = 'els@voorbeeld.nl'"),
              QStringList{"1"});
}

// A document that the other workstation is saving, or whose parcel it is handing on, is no order
// being imported: the orders go in meanwhile, without a wait.
TEST_F(OrderImportInAnOffice, ADocumentHeldElsewhereDoesNotStopTheImport)
{
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "D");
    const int held = TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, {});
    Transaction saving(other->db());
    // The row stays locked until `saving` goes at the end of the test, so the whole import runs
    // beside it.
    other->db().query("select WDOCID from DOCHEAD where WDOCID = ? with lock", {held});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(errorOf([&] { import(documentOf({TestOrder {}})); }), "(no error)");
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(select("select count(*) from DOCHEAD where SEXTERNALID = 'W_10000001'"),
              QStringList{"1"});
}

TEST_F(OrderImportTest, KeepsTheOrderNumberAndMomentAsTheShopWroteThem)
{
    // The spaces have to survive in the external number and the reference, while the document
    // number still comes out as W20001.
    TestOrder order{.number = " W_20001 ", .dateTime = "2024-03-05 10:11:12"};
    order.lines = {{.number = "ONBEKEND"}};
    // Without a default item an unknown article gets item 0.
    import(documentOf({order}), {{2008, 1, 1}, { 0, 0 }}, 0);
    // The brackets make the spaces visible. The due date is 30 days after the order: 5 March
    // becomes 4 April.
    EXPECT_EQ(select("select '[' || SEXTERNALID || ']', '[' || SREFERENCE || ']', SDOCNO,"
                     " cast(DDATE as varchar(24)), cast(DDUEDATE as varchar(24)) from DOCHEAD"),
              QStringList{"[ W_20001 ]|[ W_20001 ]|W20001|2024-03-05 10:11:12.0000|"
                          "2024-04-04 10:11:12.0000"});
    EXPECT_EQ(select("select WSTOCKID from DOCLINE"), QStringList{"0"});

    // Also in the hour that the users' clock skips in spring.
    const ScopedTimeZone amsterdam("Europe/Amsterdam");
    order.number = "W_20002";
    // On this day the clock in Amsterdam goes from 02:00 to 03:00, so 02:30 does not exist there;
    // a conversion through local time would move it.
    order.dateTime = "2024-03-31 02:30:00";
    const auto synced = import(documentOf({order}), {{2008, 1, 1}, {0, 0}}, 0);
    EXPECT_EQ(select("select cast(DDATE as varchar(24)), cast(DDUEDATE as varchar(24)) from"
                     " DOCHEAD where SEXTERNALID = 'W_20002'"),
              QStringList{"2024-03-31 02:30:00.0000|2024-04-30 02:30:00.0000"});
    ASSERT_TRUE(synced);
    // Comparing date and time apart leaves the time zone of the result out of it.
    EXPECT_EQ(std::pair(synced->date(), synced->time()),
              std::pair(QDate(2024, 3, 31), QTime(2, 30)));
}

// The reader is handed a declaration that points outside; whatever stands in the file there never
// reaches an order.
TEST_F(OrderImportTest, LoadsNoExternalEntity)
{
    const QString outside = folder.filePath("geheim.txt");
    writeFile(outside, "GEHEIM");
    // TestOrder values go into the XML without escaping, so the name becomes a real reference to
    // the entity.
    const QString mail = mailOf(TestOrder{.name = "&buiten;"});
    const QString block = "<!DOCTYPE orders [<!ENTITY buiten SYSTEM \"file://" + outside
                          + "\">]><orders>" + mail + "</orders>";
    const QList<OrderEntry> entries = readOrders(block, {2024, 3, 5});
    // The order itself has to be read, or the check on the name would prove nothing.
    ASSERT_EQ(entries.size(), 1);
    ASSERT_TRUE(std::holds_alternative<Order>(entries[0]));
    EXPECT_THAT(std::get<Order>(entries[0]).billing.name.toStdString(),
                testing::Not(testing::HasSubstr("GEHEIM")));
}

} // namespace
} // namespace kzo::webshop
