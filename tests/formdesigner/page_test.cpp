/*
 * Tests the page with extra fields that the plugin adds to the host's record screens. The fixture
 * defines a form with one row per debtor and a form with several. Some tests work through complete
 * host screens with HostDriver; others load the plugin, create a page and send it the messages of
 * a host, such as EDIT, POST and CANCEL. All of them judge the result by the rows in the forms'
 * own tables. Later steps in a test often build on rows stored by earlier ones.
 */
#include "formdesigner/settings.h"
#include "formdesigner/ui/form_designer.h"
#include "host/plugin_api.h"
#include "hostapp/plugin_library.h"
#include "tests/formdesigner/formdesigner_test.h"
#include "tests/support/host_driver.h"

#include <QListWidget>

namespace kzo::formdesigner {
namespace {

// Every test starts with the forms CONTACT and PHONES and no rows in their tables. Field ids must
// not clash between forms, so tests that define more forms go on from 5, 100 or 200.
class ExtraFieldsPage : public FormDesignerTest {
protected:
    ExtraFieldsPage()
    {
        // Switched on in the constructor, before a test loads the plugin.
        settings::enabled.write(true);
        // CONTACT is keyed by WACCOUNTID, so a debtor has at most one row. FCREDIT has a default
        // of 250, which shows up in many of the expected rows below.
        defineForm("CONTACT", "DEBTOR", "XCONTACT", "WACCOUNTID", false,
                   {{.id = 1,
                     .SColumnOrigen = "SCONTACT",
                     .WControlX = 10,
                     .WControly = 20,
                     .WControlWidth = 150,
                     .WControlHeigth = 20,
                     .SControlType = "S",
                     .WLength = 40},
                    {.id = 2,
                     .SColumnOrigen = "FCREDIT",
                     .WControlX = 170,
                     .WControly = 20,
                     .WControlWidth = 80,
                     .WControlHeigth = 20,
                     .SControlType = "F",
                     .SDefaultValue = "250"},
                    {.id = 3,
                     .SColumnOrigen = "BVIP",
                     .WControlX = 10,
                     .WControly = 60,
                     .WControlWidth = 80,
                     .WControlHeigth = 20,
                     .SControlType = "B"}},
                   {"varchar(40)", "numeric(12,2)", "smallint"});
        // PHONES allows many rows per debtor, so XPHONE gets its own key WXPHONE_ID, drawn from a
        // generator.
        defineForm("PHONES", "DEBTOR", "XPHONE", "WACCOUNTID", true,
                   {{.id = 4,
                     .SColumnOrigen = "SNUMBER",
                     .WControlX = 10,
                     .WControly = 20,
                     .WControlWidth = 120,
                     .WControlHeigth = 20,
                     .SControlType = "S",
                     .WLength = 20}},
                   {"varchar(20)"});
    }

    QStringList contacts()
    {
        return select("select WACCOUNTID, SCONTACT, FCREDIT, BVIP from XCONTACT order by 1");
    }
    // Generator keys rise, so this order is the order in which the rows were stored.
    QStringList phones()
    {
        return select("select WACCOUNTID, SNUMBER from XPHONE order by WXPHONE_ID");
    }
};

// Follows the rows through the life of a debtor: filled in, changed, copied with the debtor and
// deleted with it.
TEST_F(ExtraFieldsPage, StoresCopiesAndDeletesItsRowsWithTheDebtor)
{
    const int debtor = addDebtor("Jansen");
    HostDriver host(*this, {"Quilmars"});
    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        // The debtor has no row in XCONTACT yet, so the form starts from its default.
        EXPECT_EQ(textOf(screen, "FCREDIT"), "250");
        // The quotes must come back unchanged, both from the table and in the reopened screen.
        type(screen, "SCONTACT", "Piet 'de' Vries");
        click(screen, "BVIP");
        click(screen, "bAddRow");
        type(screen, "SNUMBER", "06-1");
        // Adding a second row must keep what was typed in the first; both numbers are checked
        // after the save.
        click(screen, "bAddRow");
        type(screen, "SNUMBER", "06-2");
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(contacts(), QStringList{QString::number(debtor) + "|Piet 'de' Vries|250|1"});
    EXPECT_EQ(phones(),
              (QStringList{QString::number(debtor) + "|06-1", QString::number(debtor) + "|06-2"}));

    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        EXPECT_EQ(textOf(screen, "SCONTACT"), "Piet 'de' Vries");
        auto& rows = control<QListWidget>(screen, "lbRows");
        EXPECT_EQ(rows.count(), 2);
        // Row 0 is 06-1, so only 06-2 may be left after the save.
        rows.setCurrentRow(0);
        click(screen, "bDeleteRow");
        type(screen, "SCONTACT", "Anna");
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(contacts(), QStringList{QString::number(debtor) + "|Anna|250|1"});
    EXPECT_EQ(phones(), QStringList{QString::number(debtor) + "|06-2"});

    host.copy("Debiteuren", debtor, [&](QDialog& screen) {
        EXPECT_EQ(textOf(screen, "SCONTACT"), "Anna");
        type(screen, "SDESCRIPTION", "Jansen 2");
        click(screen, "bRecordOk");
    });
    // The copy was made last and therefore has the highest key.
    const int copy = db().queryValue("select max(WACCOUNTID) from ACCOUNT").toInt();
    EXPECT_EQ(contacts(), (QStringList{QString::number(debtor) + "|Anna|250|1",
                                       QString::number(copy) + "|Anna|250|1"}));
    // One number had been left to the debtor, so the original and the copy have one each.
    EXPECT_EQ(phones().size(), 2);

    // Removing the original takes only its own rows; those of the copy stay.
    host.remove("Debiteuren", debtor);
    EXPECT_EQ(contacts(), QStringList{QString::number(copy) + "|Anna|250|1"});
    EXPECT_EQ(phones(), QStringList{QString::number(copy) + "|06-2"});
}

TEST_F(ExtraFieldsPage, CancelDropsWhatWasTypedAndANewRecordStartsFromTheDefaults)
{
    const int debtor = addDebtor("Jansen");
    // Declared before the page so that it is destroyed after it: the page runs on the plugin's
    // code.
    PluginLibrary plugin = loadPlugin("Quilmars");
    QWidget screen;
    const auto page = plugin.createPage("KZOAddEditItemToDebCredPlugin", "DEBTOR");
    // With the page inside the screen, its controls can be found by name from there.
    page->widget().setParent(&screen);
    screen.show();
    page->send("EDIT=" + QString::number(debtor));
    type(screen, "SCONTACT", "Kees");
    // Nothing is stored for this debtor, so after the cancel the field is empty again.
    page->send("CANCEL");
    EXPECT_EQ(textOf(screen, "SCONTACT"), "");
    page->send("NEW");
    EXPECT_EQ(textOf(screen, "FCREDIT"), "250");
    type(screen, "SCONTACT", "Nieuw");
    // NEW carries no key, so the message that saves supplies it. The check box was not touched and
    // is stored as 0.
    page->send("POST=" + QString::number(debtor));
    EXPECT_EQ(contacts(), QStringList{QString::number(debtor) + "|Nieuw|250|0"});

    // A document copy takes the rows of one document to another in one message.
    page->send("COPYDOC=" + QString::number(debtor)
               + "\r\nCOPYDOCTO=" + QString::number(debtor + 1));
    EXPECT_EQ(contacts().size(), 2);
    page->send("DELETEX=" + QString::number(debtor + 1));
    EXPECT_EQ(contacts().size(), 1);
    EXPECT_EQ(page->caption(), "Extra velden");

    // A form whose copy option is off copies nothing, and moves nothing of the record it showed.
    page->send("EDIT=" + QString::number(debtor));
    click(screen, "bAddRow");
    type(screen, "SNUMBER", "06-1");
    page->send("POST=" + QString::number(debtor));
    // The option's name ends in the table's name, so it switches off copying for XPHONE alone.
    link->WriteNwReportOp("WZCOPYXPHONE", "False");
    page->send("COPYDOC=" + QString::number(debtor)
               + "\r\nCOPYDOCTO=" + QString::number(debtor + 2));
    // The page was showing the debtor's phone row when the copy was asked for. That row must
    // neither be duplicated nor change owner.
    EXPECT_EQ(phones(), QStringList{QString::number(debtor) + "|06-1"});

    // Nor can a field whose column is gone: the error names it, and the other fields wait.
    db().execute("alter table XCONTACT drop SCONTACT");
    page->send("EDIT=" + QString::number(debtor));
    type(screen, "SCONTACT", "Weg");
    type(screen, "FCREDIT", "300");
    EXPECT_EQ(errorOf([&] { page->send("POST=" + QString::number(debtor)); }),
              "Het veld SCONTACT van formulier CONTACT heeft geen kolom in tabel XCONTACT. Van de"
              " extra velden is niets opgeslagen, de velden van het record zelf wel. Maak het veld"
              " leeg, of geef het een kolom op de pagina Details van Formulieren ontwerpen.");
    // FCREDIT had a usable column, yet its 300 was not stored: one field without a column holds
    // back the others as well.
    EXPECT_EQ(select("select FCREDIT from XCONTACT where WACCOUNTID = ?", {debtor}),
              QStringList{"250"});
    // Emptying the field removes the reason for the refusal, and the 300 still waiting on the page
    // is stored with the next save.
    type(screen, "SCONTACT", "");
    page->send("POST=" + QString::number(debtor));
    EXPECT_EQ(select("select FCREDIT from XCONTACT where WACCOUNTID = ?", {debtor}),
              QStringList{"300"});

    // A check box left as it was has nothing to keep either; a ticked one has.
    db().execute("alter table XCONTACT drop BVIP");
    page->send("EDIT=" + QString::number(debtor));
    type(screen, "FCREDIT", "310");
    page->send("POST=" + QString::number(debtor));
    EXPECT_EQ(select("select FCREDIT from XCONTACT where WACCOUNTID = ?", {debtor}),
              QStringList{"310"});
    // The page still holds the record after the save, so the box can be ticked without a new EDIT.
    // Now there is a value to keep and no column for it.
    click(screen, "BVIP");
    EXPECT_EQ(errorOf([&] { page->send("POST=" + QString::number(debtor)); }),
              "Het veld BVIP van formulier CONTACT heeft geen kolom in tabel XCONTACT. Van de"
              " extra velden is niets opgeslagen, de velden van het record zelf wel. Maak het veld"
              " leeg, of geef het een kolom op de pagina Details van Formulieren ontwerpen.");

    // Without its table a form cannot keep what was typed, and says so; its defaults and a box
    // left as it was are nothing typed.
    db().execute("drop table XCONTACT");
    page->send("EDIT=" + QString::number(debtor));
    // The form shows its default of 250 here and has no table, but this save must pass without an
    // error.
    page->send("POST=" + QString::number(debtor));
    type(screen, "SCONTACT", "Weg");
    EXPECT_EQ(errorOf([&] { page->send("POST=" + QString::number(debtor)); }),
              "Tabel XCONTACT van formulier CONTACT bestaat niet. Van de extra velden is niets"
              " opgeslagen, de velden van het record zelf wel. Maak de velden van dit formulier"
              " leeg, of maak de tabel in Formulieren ontwerpen.");
}

TEST_F(ExtraFieldsPage, EditsARecordInAWindowOfItsOwnWhenTheHostAsks)
{
    const int debtor = addDebtor("Jansen");
    PluginLibrary plugin = loadPlugin("Quilmars");
    QWidget screen;
    const auto page = plugin.createPage("KZOAddEditItemToDebCredPlugin", "DEBTOR");
    page->widget().setParent(&screen);
    // The first round saves and the second cancels, so both expect the same row with Ja.
    for (const auto& [typed, button] : {std::pair{"Ja", "btnok"}, {"Nee", "btncancel"}}) {
        user.inWindow("Extra velden", [&](QDialog& window) {
            type(window, "SCONTACT", typed);
            click(window, button);
        });
        // The window opens while this message is being handled, so its steps have to be registered
        // first.
        page->send("CONTEXT=" + QString::number(debtor));
        EXPECT_EQ(contacts(), QStringList{QString::number(debtor) + "|Ja|250|0"}) << button;
        // After the window has closed the page must be back in the screen it belonged to.
        EXPECT_EQ(page->widget().parentWidget(), &screen);
        EXPECT_FALSE(isShown(screen, "PBotom"));
    }
}

TEST_F(ExtraFieldsPage, EveryKindOfPageShowsTheFormsOfItsTable)
{
    PluginLibrary plugin = loadPlugin("Quilmars");
    struct Case {
        const char* entryPoint;
        const char* message;
        const char* master;
    };
    int number = 0;
    // The entry point decides the kind of record, and for some the message narrows it down:
    // creditor gives CREDITOR, 26 gives GROUPS26 and 7 gives GROUPS7.
    for (const auto& [entryPoint, message, master] :
         std::initializer_list<Case>{{"KZOAddEditItemToDocPlugin", "", "DOCHEAD"},
                                     {"KZOAddEditItemToDebCredPlugin", "creditor", "CREDITOR"},
                                     {"KZOAddEditItemToStockPlugin", "", "STOCK"},
                                     {"KZOAddEditItemToProjectsPlugin", "", "JOBPROJECT"},
                                     {"KZOAddEditItemToAgendaPlugin", "", "EVENTS"},
                                     {"KZOAddEditItemToOptionsPlugin", "26", "GROUPS26"},
                                     {"KZOAddEditItemToGroupsPlugin", "7", "GROUPS7"}}) {
        const QString form = "F" + QString::number(++number);
        // The form is defined before the page is created, because the page is checked for it at
        // once. Names, tables and ids follow the counter: F1, XKIND1 and 101 for the first.
        defineForm(form, master, "XKIND" + QString::number(number), "WKEY", false,
                   {{.id = 100 + number, .SColumnOrigen = "STEXT"}}, {"varchar(10)"});
        const auto page = plugin.createPage(entryPoint, message);
        EXPECT_EQ(page->widget().findChildren<QWidget*>("Form_" + form).size(), 1) << entryPoint;
        EXPECT_THAT(page->widget().objectName().toStdString(), testing::StartsWith("FQuilmar"));
        // Saving a record whose single row holds nothing stores no row.
        page->send("EDIT=5");
        page->send("POST=5");
        EXPECT_EQ(select("select count(*) from XKIND" + QString::number(number)), QStringList{"0"});
    }
    // Without a message this kind of page has no table to go by and shows no forms. It must still
    // accept an EDIT.
    const auto without = plugin.createPage("KZOAddEditItemToDebCredPlugin", "");
    EXPECT_TRUE(without->widget().findChildren<QWidget*>("AEditForm").isEmpty());
    without->send("EDIT=1");

    const auto first = plugin.createPage("KZOAddEditItemToStockPlugin");
    const auto second = plugin.createPage("KZOAddEditItemToStockPlugin");
    // Two pages of the same kind can exist together, so their widgets need different names.
    EXPECT_NE(first->widget().objectName(), second->widget().objectName());
    // The page changes from stock to documents, and F1 is the form that the first case defined for
    // DOCHEAD.
    second->send("REINIT=DOCHEAD");
    EXPECT_EQ(second->widget().findChildren<QWidget*>("Form_F1").size(), 1);
    // Looks the label up at every call, so the check does not depend on the widget surviving a
    // REINIT.
    const auto noForms = [&] { return second->widget().findChild<QWidget*>("LNoForms"); };
    // The page is not on screen here, so isVisible would be false either way. isHidden tells
    // whether the label itself was hidden.
    EXPECT_TRUE(noForms()->isHidden());
    // A kind of record without designed forms says so rather than showing an empty page.
    second->send("REINIT=SYSVARS");
    EXPECT_FALSE(noForms()->isHidden());
}

TEST_F(ExtraFieldsPage, BuildsEveryControlTypeAndStoresWhatItHolds)
{
    const ScopedLocale dutch("nl_NL");
    const QStringList types{"B",  "IC", "IL", "D",  "S",  "F", "OC", "OD",
                            "OG", "OT", "OB", "OS", "OA", "M", "N",  "T"};
    DesignedFields fields;
    QStringList columns;
    // Lays the fields out six to a row. Index 6 starts the second row at 10, 60, and the last,
    // index 15, lands at 340, 100.
    for (int index = 0; index < types.size(); ++index) {
        const QString& code = types[index];
        // The two list types take their choices from the lookup text, one per line.
        fields.append({.id = 100 + index,
                       .SColumnOrigen = "C" + code,
                       .WControlX = 10 + 110 * (index % 6),
                       .WControly = 20 + 40 * (index / 6),
                       .WControlWidth = 100,
                       .WControlHeigth = 20,
                       .SControlType = code,
                       .LLOOKUPSQL = code == "IC" || code == "IL" ? "een\ntwee" : ""});
        // Codes not named here get an integer column: the check box, N and all that start with O.
        columns.append(code == "D"                                   ? "date"
                       : code == "T"                                 ? "time"
                       : code == "M"                                 ? "blob sub_type text"
                       : code == "F"                                 ? "numeric(12,2)"
                       : code == "S" || code == "IC" || code == "IL" ? "varchar(20)"
                                                                     : "integer");
    }
    defineForm("ALL", "STOCK", "XALL", "WSTOCKID", false, fields, columns);
    PluginLibrary plugin = loadPlugin("Quilmars");
    QWidget screen;
    const auto page = plugin.createPage("KZOAddEditItemToStockPlugin");
    page->widget().setParent(&screen);
    screen.show();
    page->send("EDIT=8");
    type(screen, "CS", "tekst");
    // The Dutch decimal comma is read and the value is stored as 12.5. Likewise 2-3-2024 is the
    // second of March.
    type(screen, "CF", "12,5");
    type(screen, "CN", "42");
    type(screen, "CT", "13:45");
    type(screen, "CD", "2-3-2024");
    type(screen, "CM", "twee\nregels");
    click(screen, "CB");
    choose(screen, "CIL", "twee");
    page->send("POST=8");
    // CIL holds the chosen text, not its position in the list. COD was left alone and stays null.
    EXPECT_EQ(select("select WSTOCKID, CB, CIL, CD, CS, CF, CM, CN, CT, COD from XALL"),
              QStringList{"8|1|twee|2024-03-02|tekst|12.5|twee\nregels|42|13:45:00.000|null"});

    // The designer shows them all too, without running their SQL.
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        // CONTACT and PHONES from the fixture come first, so ALL is at row 2.
        doubleClickCell(window, "DBGrid1", 2);
        EXPECT_EQ(itemsOf(window, "cbControls").size(), types.size());
        user.answers("Close without save ?", ModalResult::Yes);
    });
    TDesignQuilmars().showModal();
}

// A later form's refusal takes back all that the save had done on the designed pages, so the
// page must still hold what it was to do: the row deleted before it is deleted by the next save.
TEST_F(ExtraFieldsPage, ARefusedSaveKeepsEverythingThatWasToBeStoredOnThePages)
{
    // Defined after the fixture's forms, and thus the later form whose refusal has to undo their
    // work.
    defineForm("NOTES", "DEBTOR", "XNOTE", "WACCOUNTID", false,
               {{.id = 5,
                 .SColumnOrigen = "SNOTE",
                 .WControlX = 10,
                 .WControly = 20,
                 .WControlWidth = 150,
                 .WControlHeigth = 20,
                 .WLength = 20}},
               {"varchar(20)"});
    const int debtor = addDebtor("Jansen");
    const QString id = QString::number(debtor);
    db().insert("XPHONE", {{"WXPHONE_ID", 1}, {"WACCOUNTID", debtor}, {"SNUMBER", "06-1"}});
    db().insert("XPHONE", {{"WXPHONE_ID", 2}, {"WACCOUNTID", debtor}, {"SNUMBER", "06-2"}});
    // The two rows above were given their keys by hand. Without this the generator would hand out
    // 1 for the new row and collide with the first.
    db().execute("set generator GEN_WXPHONE_ID to 2");
    // The field stays in the definition while its column goes, so any text typed in SNOTE makes
    // the save fail.
    db().execute("alter table XNOTE drop SNOTE");
    const QString refusal =
        "Het veld SNOTE van formulier NOTES heeft geen kolom in tabel XNOTE. Van de extra velden"
        " is niets opgeslagen, de velden van het record zelf wel. Maak het veld leeg, of geef het"
        " een kolom op de pagina Details van Formulieren ontwerpen.";
    HostDriver host(*this, {"Quilmars"});
    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        // Selects 06-1. The test then mixes a deletion, a new row and a changed single row, so
        // that each kind of change has to survive the refusal.
        control<QListWidget>(screen, "lbRows").setCurrentRow(0);
        click(screen, "bDeleteRow");
        click(screen, "bAddRow");
        type(screen, "SNUMBER", "06-3");
        type(screen, "SCONTACT", "Anna");
        type(screen, "SNOTE", "bellen");
        type(screen, "SDESCRIPTION", "Jansen BV");
        user.reads(refusal);
        click(screen, "bRecordApply");
        // Neither the deletion nor the new row has reached the table, although both were still to
        // be done on the page.
        EXPECT_EQ(phones(), (QStringList{id + "|06-1", id + "|06-2"}));
        EXPECT_EQ(contacts(), QStringList());
        // What was typed on the pages is not dropped without a question.
        user.answers("Wilt u sluiten zonder de wijzigingen op te slaan?", ModalResult::No);
        click(screen, "bRecordCancel");
        EXPECT_EQ(textOf(screen, "SNOTE"), "bellen");
        // With the offending text gone, the same pending changes can be stored by the next click.
        type(screen, "SNOTE", "");
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(select("select SDESCRIPTION from ACCOUNT where WACCOUNTID = ?", {debtor}),
              QStringList{"Jansen BV"});
    // The deletion of 06-1 and the addition of 06-3 were carried out by the second save, without
    // being entered again.
    EXPECT_EQ(phones(), (QStringList{id + "|06-2", id + "|06-3"}));
    EXPECT_EQ(contacts(), QStringList{id + "|Anna|250|0"});

    // Once stored, the pages hold nothing that a cancel would drop.
    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        type(screen, "SNOTE", "weer");
        user.reads(refusal);
        click(screen, "bRecordApply");
        type(screen, "SNOTE", "");
        click(screen, "bRecordApply");
        // No answer is prepared for this click: everything was stored by the apply before it, so
        // closing must not ask.
        click(screen, "bRecordCancel");
    });
}

// A date field on a column that holds a moment shows only the day, a time field only the hour: the
// other part stays as stored, also in the hours of the clock's changes, whether the shown part is
// left alone or changed.
TEST_F(ExtraFieldsPage, ADateOrTimeFieldKeepsTheOtherPartOfItsMoment)
{
    const ScopedLocale dutch("nl_NL");
    // Both moments are in timestamp columns, while their fields show only the day or only the
    // time.
    defineForm("VISIT", "STOCK", "XVISIT", "WSTOCKID", false,
               {{.id = 200,
                 .SColumnOrigen = "DSEEN",
                 .WControlX = 10,
                 .WControly = 20,
                 .WControlWidth = 100,
                 .WControlHeigth = 20,
                 .SControlType = "D"},
                {.id = 201,
                 .SColumnOrigen = "SNOTE",
                 .WControlX = 120,
                 .WControly = 20,
                 .WControlWidth = 100,
                 .WControlHeigth = 20,
                 .SControlType = "S",
                 .WLength = 20},
                {.id = 202,
                 .SColumnOrigen = "TLEFT",
                 .WControlX = 230,
                 .WControly = 20,
                 .WControlWidth = 100,
                 .WControlHeigth = 20,
                 .SControlType = "T"}},
               {"timestamp", "varchar(20)", "timestamp"});
    // In the Netherlands 02:30 was skipped on 31 March 2024 and came twice on 27 October. A
    // conversion through local time could shift either one.
    db().execute("insert into XVISIT (WSTOCKID, DSEEN, SNOTE, TLEFT) values (8, '2024-03-31 02:30',"
                 " 'a', '2024-10-27 02:30')");
    PluginLibrary plugin = loadPlugin("Quilmars");
    QWidget screen;
    const auto page = plugin.createPage("KZOAddEditItemToStockPlugin");
    page->widget().setParent(&screen);
    screen.show();
    // The first round leaves both moments alone. The second sets the day to 1 April, which keeps
    // 02:30, and the time to 03:15, which keeps 27 October.
    for (const auto& [day, hour, note, stored] :
         {std::tuple{"", "", "b", "2024-03-31 02:30:00.000|b|2024-10-27 02:30:00.000"},
          {"1-4-2024", "03:15", "c", "2024-04-01 02:30:00.000|c|2024-10-27 03:15:00.000"}}) {
        page->send("EDIT=8");
        // An empty string means that the field is not touched at all, which differs from typing
        // nothing into it.
        if (!QString(day).isEmpty())
            type(screen, "DSEEN", day);
        if (!QString(hour).isEmpty())
            type(screen, "TLEFT", hour);
        // The note changes in both rounds, so there is something to save even when neither moment
        // is edited.
        type(screen, "SNOTE", note);
        page->send("POST=8");
        EXPECT_EQ(select("select DSEEN, SNOTE, TLEFT from XVISIT"), QStringList{stored}) << note;
    }
}

// In a window of its own the page saves before it closes: a refused save leaves the window open
// with what was typed, and leaving it then asks first.
TEST_F(ExtraFieldsPage, ARefusedSaveInItsOwnWindowKeepsTheWindowAndWhatWasTyped)
{
    const int debtor = addDebtor("Jansen");
    // The field SCONTACT remains on the page without a column, so saving text in it is refused.
    db().execute("alter table XCONTACT drop SCONTACT");
    PluginLibrary plugin = loadPlugin("Quilmars");
    QWidget screen;
    const auto page = plugin.createPage("KZOAddEditItemToDebCredPlugin", "DEBTOR");
    page->widget().setParent(&screen);
    user.inWindow("Extra velden", [&](QDialog& window) {
        type(window, "SCONTACT", "Weg");
        type(window, "FCREDIT", "300");
        // Only the beginning of the message is given here; the full text is checked in an earlier
        // test.
        user.reads("Het veld SCONTACT van formulier CONTACT heeft geen kolom in tabel XCONTACT.");
        click(window, "btnok");
        // ASSERT rather than EXPECT, as it leaves these steps at once: what follows makes sense
        // only while the window is open.
        ASSERT_TRUE(window.isVisible());
        // Answering no keeps the window open, and the 300 typed before must still be there.
        user.answers("Wilt u sluiten zonder de wijzigingen op te slaan?", ModalResult::No);
        click(window, "btncancel");
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(textOf(window, "FCREDIT"), "300");
        type(window, "SCONTACT", "");
        click(window, "btnok");
        // The second save succeeds, and only then does the button close the window.
        EXPECT_FALSE(window.isVisible());
    });
    page->send("CONTEXT=" + QString::number(debtor));
    // The 300 typed before the refusal is what finally gets stored.
    EXPECT_EQ(select("select FCREDIT from XCONTACT where WACCOUNTID = ?", {debtor}),
              QStringList{"300"});
}

} // namespace
} // namespace kzo::formdesigner
