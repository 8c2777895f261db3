/*
 * Drives the billing window through its named controls, then reads back two databases: timeDb()
 * with administrations, activities and sessions, and db() with the documents and their lines. A
 * test adds sessions, opens the window, queues on user the answers and messages it expects, and
 * then clicks. The queueing has to come first, because the dialogs appear while the click is being
 * handled. The billing tests check that a session and its document line are stored together or not
 * at all, and not twice when several workstations bill at once. Later tests cover merging sessions
 * and the hours report with its exports.
 */
#include "accountancy/settings.h"
#include "host/codes.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/stock_routines.h"
#include "host/routines/string_routines.h"
#include "platform/io/files.h"
#include "platform/text/formats.h"
#include "platform/text/xml.h"
#include "tests/accountancy/accountancy_test.h"
#include "tests/support/host_driver.h"
#include "tests/support/lookups.h"
#include "tests/support/spreadsheet.h"
#include "tests/support/workstation.h"

namespace kzo::accountancy {
namespace {

// Leaves one administration and one activity without their link, so a test can either make the
// link through the window or write it straight into the time database before billing.
class Invoicing : public AccountancyTest {
protected:
    // This runs before the constructor body of a derived fixture. A fixture that moves to other
    // databases must therefore call setUpClients() again, or the ids below would belong to the
    // databases it left.
    Invoicing() { setUpClients(); }

    void setUpClients()
    {
        makeAccountant();
        // The item carries the high rate, but a debtor's own default tax takes precedence. Half an
        // hour at 60 becomes 32.7 with tax id 5 for the baker, who has the low rate, and 36.3 with
        // tax id 4 for the fisher, who has no default.
        hours = TDataBaseStockRoutines::AddStockItem(
            "UUR", "Uur advies", {{"FSELLINGPRICE1", 60}, {"WOUTPUTTAXID", standard::highTax}});
        baker = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Bakker",
                                                             {{"WDEFAULTTAX", standard::lowTax}});
        fisher = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Visser");
        // Bakkerij Bol gets no debtor here and Boekhouding, below, no stock item, so these two are
        // what the "Nieuw" filters list. The fishery and Aangifte can be billed without further
        // linking.
        bakery = addBook("Bakkerij Bol");
        fishery = addBook("Visserij Vis", fisher);
        bookkeeping = addActivity("Boekhouding");
        returns = addActivity("Aangifte", hours);
    }

    // A member rather than a test body, so that both fixtures can run the same scenario: once on
    // the plain databases and once on the server.
    void billEachSessionWithItsDocumentLineOrNotAtAll();

    // Returns one string per document line, with the fields joined by "|". FDOCAMOUNT is the total
    // of the whole document and so repeats on each of its lines. The inner join leaves out a
    // document without lines, which is why some tests count DOCHEAD separately.
    QStringList lines()
    {
        return select(
            "select DOCHEAD.WTYPEID, DOCHEAD.WACCOUNTID, DOCHEAD.SREFERENCE,"
            " DOCLINE.WSTOCKID, DOCLINE.FQTYORDERED, DOCLINE.FSELLINGPRICE, DOCLINE.WTAXID,"
            " DOCHEAD.FDOCAMOUNT from DOCHEAD join DOCLINE on DOCLINE.WDOCID ="
            " DOCHEAD.WDOCID order by DOCHEAD.WDOCID, DOCLINE.WDOCLINEID");
    }

    // The ids are filled by setUpClients() and overwritten when it runs again, so they belong to
    // the databases that were open at its last call.
    int hours = 0;
    int baker = 0;
    int fisher = 0;
    int bakery = 0;
    int fishery = 0;
    int bookkeeping = 0;
    int returns = 0;
};

// The time database refuses a session's mark as it commits, after its document was written in the
// administration: that session keeps neither its document nor its mark, and the next run bills it.
void Invoicing::billEachSessionWithItsDocumentLineOrNotAtAll()
{
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ? where WBOOKSID = ?", {baker, bakery});
    addSession(bakery, returns, 30);
    const int refused = addSession(fishery, returns, 30, 60);
    // The trigger looks up the refused session in a table, so the refusal can be lifted later by
    // emptying that table while the trigger stays in place. The table and the exception must exist
    // before the trigger that names them.
    timeDb().execute("create table REFUSED_MARK (WLOGID integer)");
    timeDb().execute("create exception REFUSED 'Sessie geweigerd'");
    timeDb().execute("create trigger REFUSE_MARK on transaction commit as begin if (exists(select 1"
                     " from BOOKS_LOG join REFUSED_MARK on REFUSED_MARK.WLOGID = BOOKS_LOG.WLOGID"
                     " where BBILLED = 1)) then exception REFUSED; end");
    // This insert commits under the new trigger as well. It passes because the session is not yet
    // billed, and the trigger raises only for a listed session with BBILLED = 1.
    timeDb().insert("REFUSED_MARK", {{"WLOGID", refused}});
    QWidget& form = openWindow();
    user.reads("Sessie geweigerd");
    click(form, "BitBtn2");
    const QString item = QString::number(hours);
    // The reference is the debtor id followed by the minute of billing, not the start of the
    // session: the fisher's session starts an hour later but also gets 202403071405. The amount is
    // 0.5 hour x 60 = 30, plus 9% = 32.7.
    const QString billed = "10|" + QString::number(baker) + "|" + QString::number(baker)
                           + "202403071405|" + item + "|0.5|60|5|32.7";
    EXPECT_EQ(lines(), QStringList{billed});
    // Counts the heads on their own, since lines() would not show a head that was left behind
    // without lines.
    EXPECT_EQ(select("select count(*) from DOCHEAD"), QStringList{"1"});
    const QString document = select("select WDOCID from DOCHEAD").value(0);
    // The refusal of the second session must not undo the first, which was already stored with its
    // mark and its document.
    EXPECT_EQ(times("select BBILLED, WDOCID, WLINEID from BOOKS_LOG order by WLOGID"),
              (QStringList{"1|" + document + "|1", "0|null|null"}));
    EXPECT_EQ(rowsOf(form, "cxGrid1").size(), 1);

    // With the refusal lifted, the same window bills what is left. The first session must not
    // appear a second time.
    timeDb().execute("delete from REFUSED_MARK");
    click(form, "BitBtn2");
    EXPECT_EQ(lines(),
              (QStringList{billed, "10|" + QString::number(fisher) + "|" + QString::number(fisher)
                                       + "202403071405|" + item + "|0.5|60|4|36.3"}));
    // The second id is read back with max() instead of being assumed to follow the first, because
    // the refused attempt may have used up an id. Document numbers are held to a stricter rule
    // below.
    EXPECT_EQ(times("select BBILLED, WDOCID, WLINEID from BOOKS_LOG order by WLOGID"),
              (QStringList{"1|" + document + "|1",
                           "1|" + select("select max(WDOCID) from DOCHEAD").front() + "|1"}));
    EXPECT_TRUE(rowsOf(form, "cxGrid1").isEmpty());
    // The refused document gave its number back: the invoices still follow each other.
    const QStringList numbers = select("select SDOCNO from DOCHEAD order by WDOCID");
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[1], TDataBaseStringRoutines::IncrementString(numbers[0], 1));
}

TEST_F(Invoicing, ASessionIsBilledWithItsDocumentLineOrNotAtAll)
{
    billEachSessionWithItsDocumentLineOrNotAtAll();
}

TEST_F(Invoicing, LinksClientsAndActivitiesAndMakesOneDocumentPerDebtor)
{
    // The last argument of addSession is the start in minutes after the clock, so these sessions
    // start at 14:05, 15:05 and 16:05.
    addSession(bakery, bookkeeping, 30);
    addSession(bakery, returns, 50, 60);
    addSession(fishery, returns, 10, 120);
    QWidget& form = openWindow();
    EXPECT_FALSE(isShown(form, "tsregister"));
    EXPECT_EQ(textOf(form, "PageControl2"), "Verwerken");
    EXPECT_EQ(textOf(form, "mroundto"), "15");
    EXPECT_EQ(rowsOf(form, "cxGrid1").size(), 3);
    EXPECT_EQ(rowsOf(form, "cxGrid1")[0],
              localized("1|Bakkerij Bol|Boekhouding|07-03-2024|14:05:09|07-03-2024|14:35:09|"));

    choose(form, "PageControl2", "Administraties");
    choose(form, "cbFilterDeb", "Nieuw");
    // One row, because the fishery already has its debtor. The same holds for the activities
    // below, where Aangifte already has its item.
    EXPECT_EQ(rowsOf(form, "DBGrid3").size(), 1);
    // The choice is queued before the double click that opens the selection dialog.
    picks(user, "Selecteer debiteur", TDataBaseRoutines::GetAccountCode(baker));
    doubleClickCell(form, "DBGrid3", 0);
    choose(form, "PageControl2", "Werkzaamheden");
    choose(form, "cbFilterstock", "Nieuw");
    picks(user, "Selecteer artikel", "UUR");
    doubleClickCell(form, "DBGrid2", 0);
    EXPECT_EQ(times("select WSTOCKID from TIMECODE order by WTIMEID"),
              (QStringList{QString::number(hours), QString::number(hours)}));

    choose(form, "PageControl2", "Verwerken");
    click(form, "BitBtn2");
    const QString reference = QString::number(baker) + "202403071405";
    const QString fisherReference = QString::number(fisher) + "202403071405";
    const QString item = QString::number(hours);
    // With blocks of 15 minutes, 50 minutes become 60 and 10 become 15. The baker's two lines
    // share one document: (0.5 + 1) x 60 = 90, plus 9% = 98.1. The fisher pays 0.25 x 60 = 15,
    // plus 21% = 18.15.
    EXPECT_EQ(lines(),
              (QStringList{
                  "10|" + QString::number(baker) + "|" + reference + "|" + item + "|0.5|60|5|98.1",
                  "10|" + QString::number(baker) + "|" + reference + "|" + item + "|1|60|5|98.1",
                  "10|" + QString::number(fisher) + "|" + fisherReference + "|" + item
                      + "|0.25|60|4|18.15"}));
    EXPECT_EQ(times("select BBILLED, WDOCID, WLINEID from BOOKS_LOG order by WLOGID"),
              (QStringList{"1|1|1", "1|1|2", "1|2|1"}));
    EXPECT_TRUE(rowsOf(form, "cxGrid1").isEmpty());
    choose(form, "cbProcfilter", "Verwerkt");
    EXPECT_EQ(rowsOf(form, "cxGrid1").size(), 3);
    EXPECT_EQ(settings::roundTo.read(), 15);
}

TEST_F(Invoicing, SessionsOfWholeBlocksAreBilledAsWorkedAndOthersUpToTheNextBlock)
{
    using namespace std::chrono;
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ? where WBOOKSID = ?", {baker, bakery});
    struct Case {
        const char* block;
        QList<milliseconds> spans;
        QStringList hours;
    };
    // The edges of rounding up: 44:30 becomes 45 minutes (0.75), an empty session stays 0, and a
    // single millisecond over 15 minutes starts a new block (0.5). A block of 0 switches rounding
    // off, so 50 minutes become 0.8333.
    const Case cases[] = {{"15",
                           {minutes(1), minutes(30), minutes(75), minutes(150),
                            seconds(44 * 60 + 30), minutes(0), minutes(15) + milliseconds(1)},
                           {"0.25", "0.5", "1.25", "2.5", "0.75", "0", "0.5"}},
                          {"0", {minutes(50), minutes(75)}, {"0.8333", "1.25"}},
                          {"60", {minutes(61), minutes(120)}, {"2", "2"}}};
    // The document lines are not cleared between runs, so the expected quantities accumulate too.
    QStringList expected;
    // Inside this loop hours is the list of expected quantities and hides the fixture's member of
    // the same name, the item id.
    for (const auto& [block, spans, hours] : cases) {
        for (const milliseconds span : spans) {
            // As the window stamps them: to the millisecond.
            const QDateTime start =
                user.clock.addSecs(60 * times("select * from BOOKS_LOG").size()).addMSecs(417);
            timeDb().insert("BOOKS_LOG", {{"WLOGID", timeDb().nextId("GEN_LOGID")},
                                          {"WBOOKID", bakery},
                                          {"WTIMEID", returns},
                                          {"BBILLED", 0},
                                          {"DDATESTART", start},
                                          {"DDATEEND", start.addMSecs(span.count())}});
        }
        QWidget& form = openWindow();
        type(form, "mroundto", block);
        click(form, "BitBtn2");
        expected += hours;
        EXPECT_EQ(select("select FQTYORDERED from DOCLINE order by WDOCLINEID"), expected) << block;
        // 5.75 hours at 60, with 9% VAT; the runs in the same minute add to the one document.
        if (expected.size() == spans.size()) {
            EXPECT_EQ(select("select FDOCAMOUNT from DOCHEAD"), QStringList{"376.05"});
        }
        closeWindow();
    }
    // The clock stands still, so the three runs produce the same reference and share one document
    // head.
    EXPECT_EQ(select("select count(*) from DOCHEAD"), QStringList{"1"});
}

// The office invoices from its own window, beside the host's list of documents.
TEST_F(Invoicing, TheHostsListShowsTheInvoicesWhenTheUserComesBackToIt)
{
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ? where WBOOKSID = ?", {baker, bakery});
    timeDb().execute("update TIMECODE set WSTOCKID = ?", {hours});
    addSession(bakery, returns, 75);
    HostDriver host(*this, {"Tidora"});
    host.show("Documenten");
    EXPECT_EQ(textOf(host.window(), "lListCount"), "Aantal: 0");
    host.show("Tijdregistratie en jaarwerk");
    QWidget* form = shownTimeWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(textOf(host.window(), "lListCount"), "Aantal: 0") << "the list stays in view";

    // Back to the host's window while the office's stays open.
    form->activateWindow();
    // Activation arrives as an event, so it must be processed before the next step relies on it.
    QApplication::processEvents();
    click(*form, "BitBtn2");
    host.window().activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(textOf(host.window(), "lListCount"), "Aantal: 1");
    // 75 minutes are 1.25 hours x 60 = 75, plus 9% = 81.75.
    EXPECT_THAT(host.rows().value(0), HasText(localized("81,75")));

    // Or by closing the office's window.
    addSession(fishery, returns, 30, 120);
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ? where WBOOKSID = ?", {fisher, fishery});
    // The new session was written to the database behind the open window. Switching the filter
    // away and back makes the window list it before billing.
    choose(*form, "cbProcfilter", "Verwerkt");
    choose(*form, "cbProcfilter", "Te verwerken");
    click(*form, "BitBtn2");
    form->close();
    QApplication::processEvents();
    EXPECT_EQ(textOf(host.window(), "lListCount"), "Aantal: 2");
}

TEST_F(Invoicing, AStopLeavesTheWorkBeforeItDoneAndTheDocumentsCorrect)
{
    // Neither link exists for these two: the administration has no debtor and the activity no
    // item, so each makes the window ask a different question.
    const int nobody = addBook("Zonder debiteur");
    const int other = addActivity("Overig");
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ? where WBOOKSID = ?", {baker, bakery});
    addSession(bakery, returns, 20);
    addSession(bakery, other, 20, 30);
    addSession(nobody, returns, 20, 60);
    QWidget& form = openWindow();
    // Text that is not a number counts as 0, so there is no rounding: 20 minutes give 0.3333 hour,
    // and 20 plus 9% is 21.8.
    type(form, "mroundto", "geen");
    click(form, "cbAsQuote");
    const QString missing =
        "Administratie Bakkerij Bol artikel niet gevonden bij werkzaamheden Overig";
    // Answering No stops the run at the second session, after the first has been billed. The third
    // is not reached, so no question about its debtor is queued here.
    user.answers(missing + ". and set processed?", ModalResult::No);
    user.reads(missing + "!");
    click(form, "BitBtn2");
    const QString document = "14|" + QString::number(baker) + "|" + QString::number(baker)
                             + "202403071405|" + QString::number(hours) + "|0.3333|60|5|21.8";
    EXPECT_EQ(lines(), QStringList{document}) << "the totals are worked out all the same";
    EXPECT_EQ(settings::roundTo.read(), 0);

    user.answers(missing, ModalResult::Yes);
    user.answers("Administratie Zonder debiteur Rekening niet gevonden!. Doorgaan en afvinken als "
                 "verwerkt?",
                 ModalResult::Yes);
    click(form, "BitBtn2");
    // Answering Yes marks a session as processed without billing it, which leaves BBILLED 1 with
    // no document.
    EXPECT_EQ(times("select BBILLED, WDOCID from BOOKS_LOG order by WLOGID"),
              (QStringList{"1|1", "1|null", "1|null"}));
    EXPECT_EQ(lines(), QStringList{document});

    form.close();
    closeWindow();
    EXPECT_TRUE(settings::asQuote.read());
    // The window is built anew here, so the check mark comes from the stored setting and not from
    // the old control.
    EXPECT_TRUE(isChecked(openWindow(), "cbAsQuote"));
}

// Another workstation bills sessions that this one still lists, at the same minute or later.
TEST_F(Invoicing, ASessionBilledOnAnotherWorkstationMeanwhileIsLeftOut)
{
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ?", {baker});
    // The ids are literal: the first round creates sessions 1 to 3. Deleting those rows does not
    // reset the generator, so the second round creates 4 to 6.
    for (const auto& [elsewhere, told] :
         {std::pair{QList<int>{1},
                    "1 sessie was intussen op een andere werkplek gefactureerd en is "
                    "overgeslagen."},
          {{4, 5},
           "2 sessies waren intussen op een andere werkplek gefactureerd en zijn "
           "overgeslagen."}}) {
        // Clears the lines of the previous round, so that lines() counts this round alone: 3 - 1 =
        // 2, then 3 - 2 = 1. Heads may stay, since the join skips those without lines.
        db().execute("delete from DOCLINE");
        timeDb().execute("delete from BOOKS_LOG");
        for (int session = 0; session < 3; ++session)
            addSession(bakery, returns, 30, 60 * session);
        QWidget& form = openWindow();
        // The marks are set after the window has listed the sessions, so its list is out of date
        // when the button is clicked.
        for (const int id : elsewhere) {
            timeDb().execute("update BOOKS_LOG set BBILLED = 1, WDOCID = 99 where WLOGID = ?",
                             {id});
        }
        user.reads(told);
        click(form, "BitBtn2");
        EXPECT_EQ(lines().size(), 3 - elsewhere.size());
        // This run must leave the other workstation's marks as they are, not replace them with its
        // own document.
        EXPECT_EQ(times("select count(*) from BOOKS_LOG where WDOCID = 99"),
                  QStringList{QString::number(elsewhere.size())});
        EXPECT_EQ(
            times("select count(*) from BOOKS_LOG where BBILLED = 1"),
            QStringList{QString::number(times("select count(*) from BOOKS_LOG").front().toInt())});
        form.close();
        closeWindow();
    }
}

// A session that the other workstation is billing right now waits for it, and is then left out.
TEST_F(Invoicing, ASessionThatAnotherWorkstationIsBillingIsNotBilledTwice)
{
    timeDb().execute("update BOOKS_ENTRY set WACCOUNTID = ?", {baker});
    addSession(bakery, returns, 30);
    QWidget& form = openWindow();
    {
        // The transaction stays open during the click, so the session's row is held by a change
        // that is not yet committed. Billing then has to give up with a message and write no
        // document line.
        Transaction billing(timeDb());
        timeDb().execute("update BOOKS_LOG set BBILLED = 1, WDOCID = 99 where WLOGID = 1");
        user.reads(
            "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.");
        click(form, "BitBtn2");
        billing.commit();
    }
    EXPECT_TRUE(lines().isEmpty());
    user.reads("1 sessie was intussen op een andere werkplek gefactureerd en is overgeslagen.");
    // The mark is committed by now, so the same click finds the session billed elsewhere and skips
    // it.
    click(form, "BitBtn2");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(times("select BBILLED, WDOCID from BOOKS_LOG"), QStringList{"1|99"});
}

// The office on a server, with a second workstation set up from this one's folders.
class InvoicingInAnOffice : public Invoicing {
protected:
    InvoicingInAnOffice()
    {
        // The order matters: the office on the server must be open before the clients are created
        // in it, and the second workstation is made from the link that results.
        openOffice(server);
        setUpClients();
        other.emplace(*link);
    }

    // Declared before other, so the workstation is destroyed first and the server outlives it.
    FirebirdServer server;
    std::optional<Workstation> other;
};

// Both list the same two hours of work; the other one invoices them after this one did, at the same
// minute or an hour later.
TEST_F(InvoicingInAnOffice, TwoWorkstationsInvoiceEachSessionOnce)
{
    QStringList amounts;
    for (const int later : {0, 60}) {
        // A new day gives a new reference, so each round makes its own document instead of adding
        // to the previous one.
        user.clock = user.clock.addDays(1);
        const int first = addSession(fishery, returns, 60);
        addSession(fishery, returns, 60, 60);
        QWidget& form = openWindow();
        std::unique_ptr<PluginPage> otherWindow;
        // The other window is opened before this one bills, so it still holds both sessions. at()
        // runs the code as the other workstation, which is why the window is also destroyed inside
        // it below.
        other->at([&] { otherWindow = plugin.createPage("KZOAddEditItemToGenKzo"); });
        EXPECT_EQ(rowsOf(otherWindow->widget(), "cxGrid1").size(), 2);
        click(form, "BitBtn2");
        // Two hours x 60 = 120, plus 21% = 145.2. The other workstation's run must add no amount
        // to this list and leave the document's total unchanged.
        amounts.append("145.2");
        const QStringList document = select("select max(WDOCID) from DOCHEAD");

        user.clock = user.clock.addSecs(60 * later);
        user.reads("2 sessies waren intussen op een andere werkplek gefactureerd en zijn "
                   "overgeslagen.");
        other->at([&] { click(otherWindow->widget(), "BitBtn2"); });
        EXPECT_EQ(select("select FDOCAMOUNT from DOCHEAD order by WDOCID"), amounts) << later;
        EXPECT_EQ(select("select count(*) from DOCLINE where WDOCID = ?", {document.front()}),
                  QStringList{"2"});
        // distinct returns one row only if both sessions carry the same mark and document.
        EXPECT_EQ(
            times("select distinct BBILLED, WDOCID from BOOKS_LOG where WLOGID >= ?", {first}),
            QStringList{"1|" + document.front()});
        EXPECT_TRUE(rowsOf(otherWindow->widget(), "cxGrid1").isEmpty());
        other->at([&] { otherWindow.reset(); });
        closeWindow();
    }
}

TEST_F(InvoicingInAnOffice, ASessionIsBilledWithItsDocumentLineOrNotAtAll)
{
    billEachSessionWithItsDocumentLineOrNotAtAll();
}

TEST_F(Invoicing, ConsolidatingGivesTheFirstSessionTheLengthOfTheRest)
{
    user.clock = QDateTime({2024, 3, 7}, {10, 0});
    addSession(fishery, returns, 30);
    addSession(fishery, returns, 20, 40);
    addSession(fishery, returns, 10, 70);
    const int other = addSession(bakery, returns, 10, 90);
    QWidget& form = openWindow();
    // Consolidating works on the rows that the filter shows, so the bakery's session must come
    // through unchanged.
    type(form, "filter:Administratie", "Visserij Vis");
    user.answers("Are you sure?", ModalResult::No);
    click(form, "Button2");
    EXPECT_EQ(times("select count(*) from BOOKS_LOG"), QStringList{"4"});
    user.answers("Are you sure?", ModalResult::Yes);
    click(form, "Button2");
    // The first session gets the sum of the lengths, not the time until the last one ended: 30 +
    // 20 + 10 minutes from 10:00 gives 11:00, although the third ended at 11:20.
    EXPECT_EQ(times("select WLOGID, DDATEEND from BOOKS_LOG order by WLOGID"),
              (QStringList{"1|2024-03-07 11:00:00.000",
                           QString::number(other) + "|2024-03-07 11:40:00.000"}));
}

TEST_F(Invoicing, ConsolidatingIsAllOrNothing)
{
    user.clock = QDateTime({2024, 3, 7}, {10, 0});
    addSession(fishery, returns, 30);
    addSession(fishery, returns, 20, 40);
    const int kept = addSession(fishery, returns, 10, 70);
    timeDb().execute("create exception KEPT 'Sessie blijft'");
    // Refuses the deletion of the third session alone. Lengthening the first or deleting the
    // second, if already done by then, has to be rolled back.
    timeDb().execute(QString("create trigger KEEP_SESSION for BOOKS_LOG before delete as begin if"
                             " (old.WLOGID = %1) then exception KEPT; end")
                         .arg(kept));
    QWidget& form = openWindow();
    user.answers("Are you sure?", ModalResult::Yes);
    user.reads("Sessie blijft");
    click(form, "Button2");
    EXPECT_EQ(times("select WLOGID, DDATEEND from BOOKS_LOG order by WLOGID"),
              (QStringList{"1|2024-03-07 10:30:00.000", "2|2024-03-07 11:00:00.000",
                           "3|2024-03-07 11:20:00.000"}));
    EXPECT_EQ(rowsOf(form, "cxGrid1").size(), 3);
}

TEST_F(Invoicing, TheHoursReportSumsPerAdministrationAndExportsInFourFormats)
{
    addSession(bakery, returns, 50);
    addSession(bakery, bookkeeping, 70, 60);
    addSession(fishery, returns, 10, 180);
    // A billed session still counts in the report, unlike in the list of sessions to process.
    timeDb().execute("update BOOKS_LOG set BBILLED = 1 where WLOGID = 3");
    // Starts 40 days before the clock and has no activity. Its 10 minutes appear neither in the
    // grid nor in the exported total of 130.
    addSession(fishery, 0, 10, -60 * 24 * 40);
    QWidget& form = openWindow();
    choose(form, "PageControl2", "Rapportage");
    EXPECT_EQ(rowsOf(form, "cxGrid3"),
              localized(QStringList{
                  "|||||", "Aangifte|07-03-2024 14:05:09|07-03-2024 14:55:09|0,83|50|Bakkerij Bol",
                  "Boekhouding|07-03-2024 15:05:09|07-03-2024 16:15:09|1,17|70|Bakkerij Bol",
                  "|||Totaal uren : 2|Totaal minuten : 120|", "|||||",
                  "Aangifte|07-03-2024 17:05:09|07-03-2024 17:15:09|0,17|10|Visserij Vis",
                  "|||Totaal uren : 0|Totaal minuten : 10|"}));

    const QString base = folder.filePath("uren");
    // The index is the position of the chosen format in the filter, counted from 1. The name
    // without an extension gets ".XLS" from the chosen Excel filter.
    for (auto [name, index] :
         {std::pair{"uren.xml", 1}, {"uren.html", 2}, {"uren", 3}, {"uren.txt", 4}}) {
        user.picksFile(folder.filePath(name), index);
        user.reads("Het overzicht is geschreven naar " + folder.filePath(name)
                   + (index == 3 ? ".XLS." : "."));
        click(form, "BitBtn3");
        // The first export starts in the save folder, the others where the last one went.
        if (index == 1) {
            EXPECT_EQ(user.lastFileRequest.start, link->GetLocalSaveDir());
        }
    }
    EXPECT_EQ(user.lastFileRequest.filter, "XML|*.xml|HTML|*.html;*htm|Excel|*.xls|Text|*.txt");
    EXPECT_EQ(user.lastFileRequest.filterIndex, 3);
    EXPECT_EQ(user.lastFileRequest.start, folder.path() + "/");
    EXPECT_EQ(user.opened.size(), 4);
    EXPECT_EQ(user.opened.value(2), QUrl::fromLocalFile(base + ".XLS"));
    // Qt writes months as M, while the spreadsheet's format code uses m.
    const QString dateFormat = shortDatePattern().replace(u'M', u'm');
    const QStringList sheet = readSpreadsheet(base + ".XLS", CellFormats::Shown).value(0);
    // The cells hold real dates and numbers with a display format, not text: 50 minutes are stored
    // as 0.833333 and shown with two decimals.
    EXPECT_EQ(sheet.mid(0, 3),
              (QStringList{"Werkzaamheden|Start|Eind|Uren|Minuten", "Naam : Bakkerij Bol||||",
                           "Aangifte|@2024-3-7 14:5:9[" + dateFormat
                               + " hh:mm:ss]|@2024-3-7 "
                                 "14:55:9["
                               + dateFormat + " hh:mm:ss]|#0.833333[0.00]|#50"}));
    // The sums of hours are whole numbers; the minutes beside them are exact.
    EXPECT_EQ(sheet.last(), "|||#2.16667[\"Totaal uren : \"0]|#130[\"Totaal minuten : \"0]");
    EXPECT_THAT(readTextFile(base + ".txt"),
                HasText("\t\t\tTotaal uren : 2\tTotaal minuten : 130"));
    EXPECT_THAT(readFile(base + ".html"), HasText("<td>Boekhouding</td>"));
    const auto xml = parseXml(readFile(base + ".xml"), "uren");
    EXPECT_EQ(textOf(xml.select_node("/grid/group/row/cell[@column='Minuten']").node()), "50");

    // The extension in the name takes precedence over the chosen Excel filter. An unknown one
    // stops the export before a file is written or opened.
    user.picksFile(folder.filePath("uren.pdf"), 3);
    user.reads("geen bekende extensie");
    click(form, "BitBtn3");
    EXPECT_EQ(user.opened.size(), 4);
    EXPECT_FALSE(QFile::exists(folder.filePath("uren.pdf")));

    // Where no program opens it, the user still learns where it went, in one message that is no
    // warning: the export went well.
    EXPECT_EQ(user.messageTypes.value(0), MessageType::Information);
    user.hasPrograms = false;
    user.picksFile(folder.filePath("kopie.xls"), 3);
    user.reads("Het overzicht is geschreven naar " + folder.filePath("kopie.xls")
               + ". Er is geen programma gevonden om dit te openen.");
    const auto before = user.messages.size();
    click(form, "BitBtn3");
    EXPECT_TRUE(QFile::exists(folder.filePath("kopie.xls")));
    EXPECT_EQ(user.messages.size(), before + 1);
    EXPECT_EQ(user.messageTypes.last(), MessageType::Information);
}

// The window stamps sessions to the millisecond; the report counts the minutes that were worked in
// full, not the turns of the clock's minute.
TEST_F(Invoicing, TheHoursReportCountsTheWholeMinutesOfEachSession)
{
    const QDateTime day(desktop().today(), QTime(9, 0));
    const struct {
        QTime start;
        int milliseconds;
        const char* minutes;
        const char* hours;
    } cases[] = {{{9, 0, 50}, 20'000, "0", "0,00"},
                 {{9, 10, 59, 999}, 59'999, "0", "0,00"},
                 {{9, 20, 30}, 60'000, "1", "0,02"},
                 {{9, 30, 50}, 29 * 60'000 + 20'000, "29", "0,48"},
                 {{10, 0}, 90 * 60'000, "90", "1,50"}};
    QStringList expected;
    for (const auto& [start, milliseconds, minutes, hours] : cases) {
        const QDateTime begin(day.date(), start);
        timeDb().insert("BOOKS_LOG", {{"WLOGID", timeDb().nextId("GEN_LOGID")},
                                      {"WBOOKID", bakery},
                                      {"WTIMEID", returns},
                                      {"DDATESTART", begin},
                                      {"DDATEEND", begin.addMSecs(milliseconds)}});
        expected.append(QString(minutes) + "|" + localized(hours));
    }
    QWidget& form = openWindow();
    choose(form, "PageControl2", "Rapportage");
    QStringList shown;
    for (const QString& row : rowsOf(form, "cxGrid3")) {
        const QStringList cells = row.split(u'|');
        // The blank row that opens a group and the row with its totals have no start time, so this
        // keeps just the sessions. Cell 4 holds the minutes and cell 3 the hours.
        if (!cells[1].isEmpty())
            shown.append(cells[4] + "|" + cells[3]);
    }
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace kzo::accountancy
