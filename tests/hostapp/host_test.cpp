/*
 * Drives the host's screens as a user would and checks what reaches the plug-ins, the lists and
 * the database. HostDriver loads two probe plug-ins, which note their calls in properties of the
 * application object; callsOf reads and empties those notes. Other properties with the same prefix
 * steer a probe, for instance to make it fail or to run SQL. Those properties outlive a test, so
 * the fixture clears them before each one. Messages, questions and windows are announced to user
 * before the action that brings them up.
 */
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/formats.h"
#include "tests/support/controls.h"
#include "tests/support/host_driver.h"
#include "tests/support/lookups.h"

#include <QApplication>

namespace kzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QString probeFile(const QString& name)
{
    return builtFile("tests/" + name + ".kz5");
}

// What the probe has noted since this was last asked.
QStringList callsOf(const QByteArray& probe = "ProbeA")
{
    const QStringList calls = qApp->property(probe + ".log").toStringList();
    // An invalid QVariant removes a dynamic property, so the next call finds an empty list unless
    // the probe has noted something new.
    qApp->setProperty(probe + ".log", {});
    return calls;
}

// The members are initialised in the order of their declaration: the invoice needs the debtor, and
// the host starts last, when all three records exist. The constructor's body runs after that, so
// the plug-ins are already loaded when it switches ProbeA on.
class HostApp : public HostTest {
protected:
    HostApp()
    {
        // A failOn or onPost left by an earlier test would change what the probes do in this one.
        // The loop runs over a copy of the names, so removing properties meanwhile does no harm.
        for (const QByteArray& name : qApp->dynamicPropertyNames()) {
            if (name.startsWith("Probe"))
                qApp->setProperty(name, {});
        }
        // The name is the one the probe returns from KZOPLUGINENABLED. ProbeB gets no such option
        // here, so it takes part just in the tests that write USEProbeB.
        link->WriteNwReportOp("USEProbeA", "True");
        TDataBaseDocumentRoutines::AddDocLineStock(invoice, item, standard::highTax, 2, 10);
        TDataBaseDocumentRoutines::CleanupDochead(invoice);
    }

    static void save(QDialog& screen) { click(screen, "bRecordOk"); }

    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(
        AccountType::Debtor, "Jansen", {{"SPOSTAL1", "Dorpsstraat 1"}, {"SPOSTALCODE", "1234 AB"}});
    const int item = TDataBaseStockRoutines::AddStockItem(
        "BOUT", "Bout", {{"FSELLINGPRICE1", 10}, {"WOUTPUTTAXID", standard::highTax}});
    const int invoice = TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, "R");
    HostDriver host{*this, {probeFile("ProbeA"), probeFile("ProbeB")}};
};

TEST_F(HostApp, APageIsEmbeddedAndGetsTheEventsInOrder)
{
    host.open("Documenten", invoice, [&](QDialog& screen) {
        EXPECT_THAT(itemsOf(screen, "tabs"),
                    ElementsAre("Algemeen", "Adressen", "Bijlagen", "ProbeA"));
        click(screen, "bProbeA");
        click(screen, "bRecordApply");
        click(screen, "bRecordCancel");
    });
    // The first entry is "Doc" without a trailing space because the probe simplifies each line and
    // the message was empty. Applying posts the record and then sends EDIT=1 again, since the
    // screen stays open on it. ACCOUNTID shows that INIT carries the invoice's own relation.
    EXPECT_THAT(callsOf(), ElementsAre("Doc", QString("INIT=1 ACCOUNTID=%1 TYPEID=10").arg(debtor),
                                       "EDIT=1", "click", "POST=1", "EDIT=1", "CANCEL", "unload"));
    EXPECT_THAT(callsOf("ProbeB"), IsEmpty());

    // The probe answers "False" to the context DOCTYPE=15, so a Bestelling gets no page. The
    // question itself is not noted, which is why the log must be empty.
    host.add(
        "Documenten", [](QDialog&) {}, "Bestelling");
    EXPECT_THAT(callsOf(), IsEmpty());
}

TEST_F(HostApp, EveryKindOfRecordIsAddedCopiedAndDeleted)
{
    // idQuery is the tail of a query that newest() begins, so the first one becomes "select
    // max(WACCOUNTID) from DEBTOR". entryPoint is the first line the probe notes: the kind of its
    // entry point and the message, as in "Groups 26". The two rows for Groepen differ in variant
    // and so reach different entry points.
    const struct {
        QString list, variant, entryPoint, idQuery;
        QString required;
    } kinds[] = {
        {"Debiteuren", "", "DebCred DEBTOR", "WACCOUNTID) from DEBTOR", "SDESCRIPTION"},
        {"Crediteuren", "", "DebCred CREDITOR", "WACCOUNTID) from CREDITOR", "SDESCRIPTION"},
        {"Artikelen", "", "Stock", "WSTOCKID) from STOCK", "SSTOCKCODE"},
        {"Projecten", "", "Projects", "WJOBPROJECTID) from JOBPROJECT", "SPROJECTCODE"},
        {"Agenda", "", "Agenda", "WEVENTID) from EVENTS", "SDESCRIPTION"},
        {"Groepen", "Artikelgroep 1", "Groups 26", "WGROUPID) from GROUPS", "SDESCRIPTION"},
        {"Groepen", "Taal", "Options 1004", "WGROUPID) from GROUPS", "SDESCRIPTION"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.entryPoint);
        const auto newest = [&] { return select("select max(" + kind.idQuery).first(); };
        const auto saveAs = [&](const QString& name) {
            // The function saves twice: first with the required field empty, which must bring up a
            // message with "Vul ", then with the name filled in. It holds its own copy of name, so
            // it does not depend on how long the argument lives.
            return [&, name](QDialog& screen) {
                type(screen, kind.required, {});
                user.reads("Vul ");
                save(screen);
                type(screen, kind.required, name);
                save(screen);
            };
        };
        host.add(kind.list, saveAs("Één"), kind.variant);
        const QString id = newest();
        // A new record has no id yet, hence INIT=-1; POST brings the id that the database now
        // holds. There is a single POST although save was clicked twice, so the refused save never
        // reached the page.
        EXPECT_THAT(callsOf(), ElementsAre(kind.entryPoint, HasText("INIT=-1"), "NEW", "POST=" + id,
                                           "unload"));
        EXPECT_THAT(host.rows(), testing::Contains(HasText("Één")));

        host.copy(kind.list, id.toInt(), saveAs("Twee"));
        const QString copy = newest();
        // mid(2) skips the entry point and INIT lines. A copy is announced as NEW followed by the
        // id it was taken from, and is posted under an id of its own.
        EXPECT_EQ(callsOf().mid(2), (QStringList{"NEW", "COPY=" + id, "POST=" + copy, "unload"}));

        host.remove(kind.list, copy.toInt());
        EXPECT_EQ(callsOf().mid(2), (QStringList{"DELETE=" + copy, "unload"}));
        // With the copy gone, the highest id is the first record's again, so the right one was
        // deleted.
        EXPECT_EQ(newest(), id);
    }
}

TEST_F(HostApp, APlugInsErrorIsShownAndTheOthersCarryOn)
{
    link->WriteNwReportOp("USEProbeB", "True");
    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        // The probe fails a call that begins with this text: "click" comes from its own button,
        // "POST" from saving the screen. Each turn expects one message.
        for (const char* failing : {"click", "POST"}) {
            qApp->setProperty("ProbeA.failOn", failing);
            user.reads("ProbeA faalt");
            click(screen, failing == QString("click") ? "bProbeA" : "bRecordOk");
        }
        // ProbeA refused the POST, so the screen must stay open, yet ProbeB must have had its POST
        // all the same.
        EXPECT_TRUE(screen.isVisible());
        EXPECT_THAT(callsOf("ProbeB").last(), HasText("POST="));
        // The refusing page still holds what was typed on it.
        user.answers("Wilt u sluiten zonder de wijzigingen op te slaan?", ModalResult::Yes);
    });

    // The probe notes the call before it makes the page, so failing on "Stock" means there is no
    // page to embed. The screen opens without that tab and keeps the one of ProbeB.
    qApp->setProperty("ProbeA.failOn", "Stock");
    user.reads("ProbeA faalt");
    host.open("Artikelen", item, [](QDialog& screen) {
        EXPECT_THAT(itemsOf(screen, "tabs"), ElementsAre("Algemeen", "ProbeB"));
    });

    qApp->setProperty("ProbeA.failOn", "menu");
    user.reads("ProbeA faalt");
    host.menu("ProbeA");

    // The question is answered with Yes, after which the probe refuses DELETE. The invoice must
    // then still be in the list.
    qApp->setProperty("ProbeA.failOn", "DELETE");
    host.select("Documenten", invoice);
    user.answers("F000001", ModalResult::Yes);
    user.reads("ProbeA faalt");
    click(host.window(), "bListDelete");
    EXPECT_EQ(host.rows().size(), 1);
}

TEST_F(HostApp, ADocumentIsEnteredWithItsAddressAndLines)
{
    host.add(
        "Documenten",
        [&](QDialog& screen) {
            // Picking the relation has to come first, as it fills in the postal address checked
            // next.
            picks(user, "Relatie", TDataBaseRoutines::GetAccountCode(debtor));
            click(screen, "WACCOUNTID_PICK");
            EXPECT_EQ(textOf(screen, "WPOSTAL1ID"), "Dorpsstraat 1");
            type(screen, "WDELADDRESS2ID", "Zwolle");
            for (int line = 0; line < 2; ++line) {
                picks(user, "artikel", "BOUT");
                click(screen, "bAddLine");
            }
            // A quantity and a price show all four of their decimals, as in every screen.
            const auto shown = [](const char* number, int places) {
                return formatNumber(Decimal(number), places);
            };
            // Row 1 is the second line, as rows count from 0. The tax of 2.1 is 21% of the amount
            // of 10.
            EXPECT_EQ(rowsOf(screen, "gridLines").value(1),
                      "BOUT|Bout|" + shown("1", 4) + "|" + shown("10", 4) + "|" + shown("10", 2)
                          + "|" + shown("2.1", 2));
            // Column 2 is the quantity. The lines then come to 1 x 10 + 2.5 x 10 = 35, with 7.35
            // tax, which makes the 42.35 expected below.
            typeInCell(screen, "gridLines", 1, 2, formatNumber(Decimal("2.5")));
            save(screen);
        },
        "Offerte");
    // The typed address is found through a row in MESSAGES. The inner join leaves out documents
    // without one, so the fixture's invoice is not among the results.
    const QString query =
        "select SDOCNO, FDOCAMOUNT, FTAXAMOUNT, SDESCRIPTION, (select count(*) from"
        " DOCLINE l where l.WDOCID = h.WDOCID) from DOCHEAD h join MESSAGES on"
        " WMESSAGEID = WDELADDRESS2ID order by WDOCID";
    EXPECT_THAT(select(query), ElementsAre("O000001|42.35|7.35|Zwolle|2"));

    // Drops what the first document caused, so that the check below sees the notes of the copy.
    callsOf();
    // Document 2 is the quotation, as the invoice is 1. Deleting the line of 10 leaves 25 net, and
    // 25 + 5.25 tax = 30.25. Answering No to the question on cancelling keeps the screen open, so
    // it can still be saved.
    host.copy("Documenten", 2, [&](QDialog& screen) {
        click(screen, "bDeleteLine");
        user.answers("zonder de wijzigingen", ModalResult::No);
        click(screen, "bRecordCancel");
        save(screen);
    });
    EXPECT_THAT(callsOf(), testing::Contains("COPYDOC=2 COPYDOCTO=3"));
    EXPECT_THAT(select(query),
                ElementsAre("O000001|42.35|7.35|Zwolle|2", "O000002|30.25|5.25|Zwolle|1"));
}

TEST_F(HostApp, TheScreenShowsWhatAPageDidWhileItWasInAWindow)
{
    const int sent =
        TDataBaseRoutines::GetAddGroupNesteled("Verzonden", GroupType::DocumentStatus1);
    // The probe runs this on POST, after its page has been shown as a window and closed again. The
    // host's screen must therefore read the record anew to show the status.
    qApp->setProperty("ProbeA.onPost",
                      QString("update DOCHEAD set WREPORTINGGROUP1ID = %1").arg(sent));
    // This row's path uses backslashes and is relative; it must lead to the label written below,
    // under files/ in the local save folder.
    db().execute("insert into MULTIMEDIA (WMMID, STYPE, WREFID, SPATH) select 2, 'DOC', 1, "
                 "'file:2024\\03\\d1.pdf' from SYSVARS");
    // This path climbs out of that folder, to the administration's own file, and must be refused
    // with a message.
    db().execute("insert into MULTIMEDIA (WMMID, STYPE, WREFID, SPATH) select 1, 'DOC', 1, "
                 "'file:..\\..\\books.fdb' from SYSVARS");
    const QString label = link->GetLocalSaveDir() + "files/2024/03/d1.pdf";
    makeFolder(QFileInfo(label).path());
    writeFile(label, "label");

    host.open("Documenten", invoice, [&](QDialog& screen) {
        user.inWindow("ProbeA", [](QDialog& window) { click(window, "bProbeA"); });
        click(screen, "bRecordApply");
        EXPECT_EQ(textOf(screen, "WREPORTINGGROUP1ID"), "Verzonden");
        // The page left the screen to be a window of its own, and has to be back in its tab
        // afterwards.
        EXPECT_TRUE(isShown(screen, "bProbeA"));
        doubleClickCell(screen, "gridAttachments", 0);
        // Announced between the two double-clicks because the first attachment must open without
        // any message and the second must not open.
        user.reads("staat niet in");
        doubleClickCell(screen, "gridAttachments", 1);
    });
    EXPECT_THAT(user.opened, ElementsAre(QUrl::fromLocalFile(label)));
}

TEST_F(HostApp, ListsTakeFiltersAndContextEntriesFromPlugIns)
{
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Peters");
    host.show("Debiteuren");
    // The probe returns this text from KZODEBTORSEARCH as it stands, and the list adds it to its
    // own conditions.
    qApp->setProperty("ProbeA.condition", QString(" and account.Waccountid in (%1)").arg(debtor));
    host.filter("ProbeA");
    // A condition that is no valid SQL must give a message and leave the earlier filter in force.
    // Both "Jansen" and "Peters" contain an s, so finding Jansen alone proves that the first
    // condition still holds.
    qApp->setProperty("ProbeA.condition", "and broken (");
    user.reads("");
    host.filter("ProbeA");
    type(host.window(), "eListFilter", "s");
    EXPECT_THAT(host.rows(), ElementsAre(HasText("Jansen")));
    click(host.window(), "bListShowAll");
    EXPECT_EQ(host.rows().size(), 2);

    host.select("Documenten", invoice);
    // The two entries arrive by different ways: the first makes a page, gives it CONTEXT=1 and
    // unloads it, the second calls the plug-in's menu function with CONTEXT2=1.
    host.context("ProbeA");
    host.context("Verzending verwerken");
    EXPECT_THAT(
        callsOf(),
        ElementsAre("Doc", "CONTEXT=1", "unload",
                    QString("menu CONTEXT2=1 PLUGIN=ProbeA ACCOUNTID=%1 TYPEID=10").arg(debtor)));
}

TEST_F(HostApp, AnAddressLookupFillsOnlyWhatItFound)
{
    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        click(screen, "bLookupAddress");
        save(screen);
    });
    EXPECT_THAT(callsOf(), testing::Contains("address 1234 AB Dorpsstraat 1"));
    // The probe gives a street, a house number and a city, but an empty company name and no
    // postcode. So the address changes, while Jansen and 1234 AB stay.
    EXPECT_THAT(host.rows(), ElementsAre("D00001|Jansen|Domplein 9|1234 AB|Utrecht|"));
}

TEST_F(HostApp, AGeneralPageIsEmbeddedUnlessItHasShownItself)
{
    link->WriteNwReportOp("USEProbeB", "True");
    qApp->setProperty("ProbeB.ownWindow", "yes");
    host.show("ProbeB");
    // Shown a second time on purpose: the log below holds one "General" for ProbeB, so the page
    // that exists is used again.
    host.show("ProbeB");
    host.show("ProbeA");
    EXPECT_TRUE(isShown(host.window(), "bProbeA"));
    // ProbeB called show() on its page before returning it, and a page already shown must not be
    // placed in the host's window.
    EXPECT_EQ(host.window().findChild<QWidget*>("bProbeB"), nullptr);

    host.host().closeAdministration();
    EXPECT_THAT(callsOf("ProbeA"), ElementsAre("General", "unload"));
    EXPECT_THAT(callsOf("ProbeB"), ElementsAre("General", "unload"));
}

TEST_F(HostApp, WhatCannotBeOpenedIsExplainedAndTheAdministrationStays)
{
    const QString junk = folder.filePath("junk.fdb");
    writeFile(junk, QByteArray(20000, 'x'));
    const QString bare = folder.filePath("bare.fdb");
    Connection({.database = bare}, OpenMode::CreateScratch);
    // Three different failures: no file, a file that is no database, and a sound database without
    // the tables of an administration.
    for (const auto& [file, reason] : {std::pair{folder.filePath("none.fdb"), "bestaat niet"},
                                       {junk, "beschadigd"},
                                       {bare, "geen administratie"}}) {
        user.picksFile(file);
        user.reads(reason);
        host.menu("Openen");
    }
    user.inWindow("server", [&](QDialog& login) {
        // Nothing is expected to listen at this port, so the login fails at connecting, before the
        // user name matters.
        type(login, "eServer", "127.0.0.1/1");
        type(login, "eDatabase", "books");
        type(login, "eUser", "anna");
        user.reads("niet bereikbaar");
        click(login, "bOk");
    });
    host.menu("Op een server openen");
    host.show("Documenten");
    // The invoice is still listed, so none of the failed attempts closed the administration.
    EXPECT_EQ(host.rows().size(), 1);

    const QString other = folder.filePath("other.fdb");
    copyFile(builtFile("tests/template.fdb"), other);
    user.picksFile(other);
    host.menu("Openen");
    EXPECT_THAT(host.rows(), IsEmpty());
    // The save folder takes its name from the database file, other.fdb giving other/, so it must
    // change along with the administration.
    EXPECT_EQ(link->GetLocalSaveDir(), folder.filePath("other/"));
    EXPECT_EQ(link->HostApplication(), &host.host());
}

TEST(PluginFolder, AFileThatIsNoPlugInIsReportedAndSkipped)
{
    TestAdministration books;
    const QString text = books.folder.filePath("text.kz5");
    writeFile(text, "no library");
    // The messages are announced before HostDriver is made, because making it loads the plug-ins.
    // They belong, in order, to the text file, to a real library without the entry point, and to
    // ProbeA offered a second time.
    books.user.reads("text.kz5\" is geen plug-in");
    books.user.reads("KZOGetPluginInfo ontbreekt");
    books.user.reads("al onder een andere naam");
    HostDriver host(books, {text, builtFile("lib/libkzoresource.so"), probeFile("ProbeA"),
                            probeFile("ProbeA")});
    EXPECT_EQ(host.host().plugins().all().size(), 1u);
}

} // namespace
} // namespace kzo
