// The definitions page of the form designer, checked in the database afterwards.
#include "formdesigner/ui/form_designer.h"
#include "formdesigner/ui/search_designer.h"
#include "host/design/edit_form.h"
#include "platform/io/files.h"
#include "tests/formdesigner/formdesigner_test.h"
#include "tests/support/firebird_server.h"
#include "tests/support/workstation.h"

namespace kzo::formdesigner {
namespace {

// Gives the tests their form definitions and the queries to look at the result. The tests hand
// user.inWindow a script and then call showModal, which opens the window for the script to run in;
// the checks after showModal see what remains once the window is closed.
class Definitions : public FormDesignerTest {
protected:
    // Each call uses two field ids and moves nextId on by two: the first form gets 1 and 2, the
    // second 3 and 4. Two forms in one test therefore never share an id, but they do need
    // different names and tables.
    void defineContacts(const QString& name = "CONTACT", const QString& table = "XCONTACT")
    {
        defineForm(name, "DEBTOR", table, "WACCOUNTID", false,
                   {{.id = nextId, .SColumnOrigen = "SNAME"},
                    {.id = nextId + 1, .SColumnOrigen = "SPHONE"}},
                   {"varchar(40)", "varchar(20)"});
        nextId += 2;
    }
    // Gives one text for each form that has fields, such as "CONTACT|2" for two fields, in order
    // of form name.
    QStringList fieldOwners()
    {
        return select("select SFORMNAME, count(*) from KZO_EDIT_FIELDS group by 1 order by 1");
    }
    bool hasConstraint(const QString& name)
    {
        // Without the cast the parameter would take the type of the system column, and a name
        // longer than that column would raise a truncation error where the answer should be that
        // there is no such constraint. The tests ask for names of up to 39 characters: a table
        // name of 32 with FK_ and _REF around it.
        return select("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME"
                      " = cast(? as varchar(63))",
                      {name})
               == QStringList{"1"};
    }
    // A new definition typed in, with its table made when the designer asks.
    void typeNewForm(QDialog& window, const QString& name, const QString& table)
    {
        // Nothing is saved here. The caller can still change a field, and has to announce the
        // questions or messages it expects before it clicks BSaveForm.
        click(window, "BAddForm");
        type(window, "DBEdit1", name);
        type(window, "DBEdit2", name);
        type(window, "DBComboBox1", "DEBTOR");
        type(window, "DBEdit4", table);
        type(window, "DBCbLinkedKey", "WACCOUNTID");
    }

    int nextId = 1;
};

TEST_F(Definitions, ARenamedFormTakesItsFieldsAlongAndACancelledOneMovesNothing)
{
    defineContacts();
    defineContacts("OTHER", "XOTHER");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        clickCell(window, "DBGrid1", 0);
        // The name is typed in small letters and stored in capitals, so the fields must turn up
        // under PERSOON.
        type(window, "DBEdit1", "persoon");
        click(window, "BSaveForm");
        EXPECT_EQ(fieldOwners(), (QStringList{"OTHER|2", "PERSOON|2"}));

        // A post that is refused moves nothing, and neither does a rename left unsaved.
        type(window, "DBEdit1", "mens");
        // The empty display name makes the post fail after the form name was changed as well, so
        // the fields must not have moved to MENS yet.
        type(window, "DBEdit2", "");
        user.reads("Form displayname is empty!");
        click(window, "BSaveForm");
        type(window, "DBEdit2", "Mens");
        // Going to another row posts the pending edit without a click on BSaveForm; this is what
        // makes the rename to MENS final. The edit begun on OTHER is dropped when the window
        // closes.
        clickCell(window, "DBGrid1", 1);
        type(window, "DBEdit1", "ANDERS");
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(fieldOwners(), (QStringList{"MENS|2", "OTHER|2"}));
    EXPECT_EQ(select("select SFORMNAME from KZO_EDIT_FORM order by 1"),
              (QStringList{"MENS", "OTHER"}));

    // The page of the debtor screen shows the fields under the new name.
    EXPECT_EQ(loadEditForms("DEBTOR", "MENS").size(), 1);
    EXPECT_EQ(loadEditFields("MENS").size(), 2);
}

TEST_F(Definitions, ANameInUseIsRefused)
{
    defineContacts();
    defineContacts("OTHER", "XOTHER");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        // In small letters the name still clashes with CONTACT, because names are compared in
        // capitals.
        typeNewForm(window, "contact", "XNEW");
        user.reads("Er is al een formulier met de naam CONTACT.");
        click(window, "BSaveForm");
    });
    TDesignQuilmars().showModal();
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        clickCell(window, "DBGrid1", 1);
        // A blank at the end does not make it another name. This is a rename of an existing form,
        // where the case above was a new one.
        type(window, "DBEdit1", "Contact ");
        user.reads("Er is al een formulier met de naam CONTACT.");
        click(window, "BSaveForm");
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(select("select SFORMNAME, STABLE from KZO_EDIT_FORM order by 1"),
              (QStringList{"CONTACT|XCONTACT", "OTHER|XOTHER"}));
    // The name is checked before any table is made, so the refused form leaves no XNEW behind.
    EXPECT_FALSE(db().tableExists("XNEW"));
    EXPECT_EQ(fieldOwners(), (QStringList{"CONTACT|2", "OTHER|2"}));
}

TEST_F(Definitions, ATableWhoseDerivedNamesAreTooLongIsRefusedBeforeAnythingIsMade)
{
    // One table name to try, with or without a generator, and the message that is expected for it.
    struct Case {
        QString table;
        bool useGenerator;
        QString error; // empty: made with its key and foreign key
    };
    // With 24 characters the foreign key FK_ + name + _REF is 3 + 24 + 4 = 31 long, just within
    // the limit. With a generator the longest derived name is GEN_W + name + _ID, which is 5 + 23
    // + 3 = 31, so there the limit is 23.
    const QString longest = "X23456789012345678901234"; // 24 characters
    for (const auto& [table, useGenerator, error] : std::initializer_list<Case>{
             {longest, false, ""},
             {longest + "5", false,
              "De tabelnaam " + longest + "5 is te lang: de sleutel FK_" + longest
                  + "5_REF zou langer worden dan 31 tekens. Een tabelnaam mag hier hoogstens 24"
                    " tekens hebben."},
             // Longer than any name may be: still told how long it may be.
             {longest + "56789012", false,
              "De tabelnaam " + longest + "56789012 is te lang: de sleutel FK_" + longest
                  + "56789012_REF zou langer worden dan 31 tekens. Een tabelnaam mag hier"
                    " hoogstens 24 tekens hebben."},
             {"Y2345678901234567890123", true, ""},
             {"Y23456789012345678901234", true,
              "De tabelnaam Y23456789012345678901234 is te lang: de generator"
              " GEN_WY23456789012345678901234_ID zou langer worden dan 31 tekens. Een tabelnaam"
              " mag hier hoogstens 23 tekens hebben."}}) {
        SCOPED_TRACE(table.toStdString());
        // The definitions of the round before are removed, so the count at the end is about this
        // table alone. It also frees the form name: the first and the last case both have a table
        // name of 24 characters and so both use F24.
        db().execute("delete from KZO_EDIT_FORM");
        user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
            typeNewForm(window, "F" + QString::number(table.size()), table);
            if (useGenerator)
                click(window, "SpeedButton1");
            // Everything that will be asked or said is announced before the click. A name that
            // fits brings a question about the table and, with a generator, a second one about
            // that; a name that is too long brings only the message.
            if (error.isEmpty()) {
                user.answers("Table " + table + " does not exsist create now ?", ModalResult::Yes);
                if (useGenerator)
                    user.answers("does not exsist create now ?", ModalResult::Yes);
            } else {
                user.reads(error);
            }
            click(window, "BSaveForm");
        });
        TDesignQuilmars().showModal();
        // The table, its two keys and the definition must either all be there or all be missing.
        EXPECT_EQ(db().tableExists(table), error.isEmpty());
        EXPECT_EQ(hasConstraint("FK_" + table + "_REF"), error.isEmpty());
        EXPECT_EQ(hasConstraint("PK_" + table), error.isEmpty());
        EXPECT_EQ(select("select count(*) from KZO_EDIT_FORM"),
                  QStringList{error.isEmpty() ? "1" : "0"});
    }
}

TEST_F(Definitions, AForeignKeyThatFailsLeavesNoTable)
{
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        typeNewForm(window, "F", "XLOOSE");
        // Replaces the key that typeNewForm filled in by a column DEBTOR does not have, so the
        // foreign key cannot be made.
        type(window, "DBCbLinkedKey", "WNOSUCHCOLUMN");
        user.answers("Table XLOOSE does not exsist create now ?", ModalResult::Yes);
        user.reads("could not find UNIQUE or PRIMARY KEY constraint in table DEBTOR");
        click(window, "BSaveForm");
        type(window, "DBCbLinkedKey", "WACCOUNTID");
        // The same question comes back, which shows that the table of the failed attempt is gone.
        // Had it stayed, the designer would have found it and not asked.
        user.answers("Table XLOOSE does not exsist create now ?", ModalResult::Yes);
        click(window, "BSaveForm");
    });
    TDesignQuilmars().showModal();
    EXPECT_TRUE(hasConstraint("FK_XLOOSE_REF"));
    EXPECT_EQ(select("select SSUBKEY from KZO_EDIT_FORM"), QStringList{"WACCOUNTID"});
}

TEST_F(Definitions, DeletingADefinitionLeavesEverythingOrNothing)
{
    defineContacts();
    defineContacts("OTHER", "XOTHER");
    // A table of the user's own that refers to the form's table keeps it from being dropped,
    db().execute("create table XREFERS (WID integer not null primary key, WACCOUNTID integer"
                 " references XCONTACT (WACCOUNTID))");
    // And a database that refuses to delete the other definition.
    db().execute("create exception EKEEP 'Dit formulier blijft.'");
    // The trigger refuses only the form OTHER, so the two rows of the grid fail for different
    // reasons: CONTACT on its table, OTHER on its definition.
    db().execute("create trigger TKEEP for KZO_EDIT_FORM before delete as begin if"
                 " (old.SFORMNAME = 'OTHER') then exception EKEEP; end");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        for (int row : {0, 1}) {
            clickCell(window, "DBGrid1", row);
            user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
            user.reads(row == 0 ? "Cannot delete PRIMARY KEY being used in FOREIGN KEY"
                                : "Dit formulier blijft.");
            click(window, "BDeleteForm");
        }
        // Both forms must still be listed after the two refusals.
        EXPECT_EQ(rowsOf(window, "DBGrid1"), (QStringList{"CONTACT", "OTHER"}));
        // With the referring table gone, nothing holds XCONTACT any more and the same deletion has
        // to succeed.
        db().execute("drop table XREFERS");
        clickCell(window, "DBGrid1", 0);
        user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
        click(window, "BDeleteForm");
        EXPECT_EQ(rowsOf(window, "DBGrid1"), QStringList{"OTHER"});
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(select("select SFORMNAME from KZO_EDIT_FORM"), QStringList{"OTHER"});
    EXPECT_EQ(fieldOwners(), QStringList{"OTHER|2"});
    EXPECT_FALSE(db().tableExists("XCONTACT"));
    // The refused deletion of the definition must have left its table alone too; otherwise the
    // form would point to a table that no longer exists.
    EXPECT_TRUE(db().tableExists("XOTHER"));
}

// Another workstation shows the form's table in its screens.
TEST_F(Definitions, AFormWhoseTableIsInUseElsewhereStaysAndTheUserIsToldWhy)
{
    defineContacts();
    // A second connection to the same database file plays the other workstation. It is held by
    // pointer so that the test can end it halfway.
    auto otherWorkstation =
        std::make_unique<Connection>(DatabaseAddress{.database = folder.filePath("books.fdb")});
    // Having read from the table, this connection keeps it in use for as long as it exists.
    otherWorkstation->query("select * from XCONTACT");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        clickCell(window, "DBGrid1", 0);
        user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
        user.reads("Het formulier CONTACT is niet verwijderd: de tabel XCONTACT is op een andere "
                   "werkplek in gebruik; probeer het opnieuw wanneer die hem niet meer gebruikt.");
        // The deletion may wait for the other connection only briefly: the user has to get the
        // message within five seconds, not when the other one stops.
        const auto start = std::chrono::steady_clock::now();
        click(window, "BDeleteForm");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(rowsOf(window, "DBGrid1"), QStringList{"CONTACT"});
        // Ending the connection lets go of the table, and the same deletion then goes through.
        otherWorkstation.reset();
        user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
        click(window, "BDeleteForm");
        EXPECT_TRUE(rowsOf(window, "DBGrid1").isEmpty());
    });
    TDesignQuilmars().showModal();
    EXPECT_FALSE(db().tableExists("XCONTACT"));
}

// The administration on the office's server; the other workstation shows a debtor with the form.
class DefinitionsInAnOffice : public Definitions {
protected:
    DefinitionsInAnOffice()
    {
        // The server's administration has to be open before the form and the debtor are made, or
        // they would end up in another database. The workstation comes last because it is built
        // from the link that is open by then.
        open(server.administration("kantoor"), "kantoor");
        defineContacts();
        debtor = addDebtor("Jansen");
        other.emplace(*link);
    }

    FirebirdServer server;
    // Optional because it can only be made in the body of the constructor, once the administration
    // is open. Being declared after the server, it is also destroyed before it.
    std::optional<Workstation> other;
    int debtor = 0;
};

TEST_F(DefinitionsInAnOffice, AFormThatTheOtherShowsIsNotDeletedAndTheUserIsToldWhy)
{
    PluginLibrary plugin = loadPlugin("Quilmars");
    // Declared before the page, so the page is destroyed first. The page's widget becomes a child
    // of this one, and a Qt parent deletes its children when it goes.
    QWidget screen;
    std::unique_ptr<PluginPage> page;
    // Runs as the other workstation: it opens the debtor with the form and types a name without
    // saving it, which leaves the table in use there.
    other->at([&] {
        page = plugin.createPage("KZOAddEditItemToDebCredPlugin", "DEBTOR");
        page->widget().setParent(&screen);
        page->send("EDIT=" + QString::number(debtor));
        type(screen, "SNAME", "Kees");
    });
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        clickCell(window, "DBGrid1", 0);
        user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
        user.reads("Het formulier CONTACT is niet verwijderd: de tabel XCONTACT is op een andere "
                   "werkplek in gebruik; probeer het opnieuw wanneer die hem niet meer gebruikt.");
        expectAWaitOfAFewSeconds([&] { click(window, "BDeleteForm"); });
        EXPECT_EQ(rowsOf(window, "DBGrid1"), QStringList{"CONTACT"});
        // What the other user typed is still there to be saved.
        other->at([&] {
            EXPECT_EQ(textOf(screen, "SNAME"), "Kees");
            // Saving and closing the page frees the table, so the second attempt at deleting can
            // succeed.
            page->send("POST=" + QString::number(debtor));
            page.reset();
        });
        user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
        click(window, "BDeleteForm");
        EXPECT_TRUE(rowsOf(window, "DBGrid1").isEmpty());
    });
    TDesignQuilmars().showModal();
    EXPECT_FALSE(db().tableExists("XCONTACT"));
}

TEST_F(Definitions, ExportAndImportPostAPendingEditAndSayWhenThereIsNothing)
{
    const QString file = folder.filePath("contact.kzodata");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        // With no form defined, both export and import must say so and not ask for a file.
        user.reads("Er is geen formulier");
        click(window, "BitBtn2");
        user.reads("Er is geen formulier");
        click(window, "BitBtn3");
    });
    TDesignQuilmars().showModal();

    defineContacts();
    const int debtor = addDebtor("Jansen");
    db().insert("XCONTACT", {{"WACCOUNTID", debtor}, {"SNAME", "Piet"}});
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        clickCell(window, "DBGrid1", 0);
        // The new name is not saved by hand; the export must post it before it writes the file.
        type(window, "DBEdit1", "PERSOON");
        user.picksFile(file);
        click(window, "BitBtn2");
        // The row is taken away so that only the import can bring Piet back.
        db().execute("delete from XCONTACT");
        // Another edit left pending, this time for the import to post. Both edits must be in the
        // definition at the end.
        type(window, "DBEdit2", "Persoon");
        user.picksFile(file);
        click(window, "BitBtn3");
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(select("select SFORMNAME, SFORMDISPLAYNAME from KZO_EDIT_FORM"),
              QStringList{"PERSOON|Persoon"});
    EXPECT_EQ(select("select WACCOUNTID, SNAME from XCONTACT"),
              QStringList{QString::number(debtor) + "|Piet"});
}

TEST_F(Definitions, APanelFileIsMadeOfThePostedTypeAndNoTypeIsSaid)
{
    const QString file = folder.filePath("stocks.kzosearch");
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        user.reads("Er is geen zoekscherm");
        click(window, "BSAVEAS");
        user.reads("Er is geen zoekscherm");
        click(window, "bLoad");
    });
    TDesignSearch().showModal();

    // A search type has one row more than it has fields: the row named SQL. One field therefore
    // gives two rows below, and a rename has to change both.
    defineSearch("STOCKS", "select s.* from STOCK s", {{.SColumnOrigen = "s.SSTOCKCODE"}});
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        clickCell(window, "DBGrid1", 0);
        // Left unsaved, so that making the file has to post the new name first.
        type(window, "DBEdit1", "VOORRAAD");
        user.picksFile(file);
        click(window, "BSAVEAS");
    });
    TDesignSearch().showModal();
    EXPECT_EQ(select("select SFORMNAME, SCOLUMNORIGEN from KZO_SEARCH_FIELDS order by 2"),
              (QStringList{"VOORRAAD|SQL", "VOORRAAD|s.SSTOCKCODE"}));
    EXPECT_TRUE(QString(readFile(file)).contains("s.SSTOCKCODE"));
}

TEST_F(Definitions, ASearchTypeNameInUseIsRefused)
{
    defineSearch("STOCKS", "select s.* from STOCK s", {{.SColumnOrigen = "s.SSTOCKCODE"}});
    defineSearch("OTHER", "select s.* from STOCK s", {{.SColumnOrigen = "s.SDESCRIPTION"}});
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        // The names are compared as the user reads them: in any case, without the blanks around.
        for (const QString typed : {"STOCKS ", "stocks", " Stocks "}) {
            // STOCKS was defined first and is row 0, so this is OTHER being given the name of
            // STOCKS.
            clickCell(window, "DBGrid1", 1);
            type(window, "DBEdit1", typed);
            // The message repeats the name without the blanks but in the letters typed: "stocks"
            // is not turned into capitals.
            user.reads("Er is al een zoekscherm met de naam " + typed.trimmed() + ".");
            click(window, "BPostType");
            // Drops the refused edit, so that the next name starts from the stored one again.
            click(window, "BCancelType");
        }
        click(window, "BAddType");
        type(window, "DBEdit1", "OTHER");
        user.reads("Er is al een zoekscherm met de naam OTHER.");
        click(window, "BPostType");
        click(window, "BCancelType");
    });
    TDesignSearch().showModal();
    EXPECT_EQ(
        select("select SFORMNAME, SCOLUMNORIGEN from KZO_SEARCH_FIELDS order by 1, 2"),
        (QStringList{"OTHER|SQL", "OTHER|s.SDESCRIPTION", "STOCKS|SQL", "STOCKS|s.SSTOCKCODE"}));
}

TEST_F(Definitions, SavingASearchLayoutNeverReplacesARowOfAnotherType)
{
    defineSearch("STOCKS", "select s.* from STOCK s", {{.SColumnOrigen = "s.SSTOCKCODE"}});
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        doubleClickCell(window, "DBGrid1", 0);
        click(window, "BAdd");
        // The SQL row and the one field of STOCKS have ids 1 and 2, so the new field is given 3.
        // The id is chosen now but written only at BSave.
        EXPECT_EQ(textOf(window, "EId"), "3");
        // Meanwhile another user makes a type that takes the same id.
        db().insert(
            "KZO_SEARCH_FIELDS",
            {{"WKZO_SEARCH_FIELDS_ID", 3}, {"SFORMNAME", "ANDER"}, {"SCOLUMNORIGEN", "SQL"}});
        // Saving must notice that id 3 now belongs to ANDER and refuse. Writing it anyway would
        // replace the SQL row of the other user's type.
        user.reads("Zoekveld-id 3 is al in gebruik in zoekscherm ANDER.");
        click(window, "BSave");
    });
    TDesignSearch().showModal();
    EXPECT_EQ(select("select WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN from"
                     " KZO_SEARCH_FIELDS order by 1"),
              (QStringList{"1|STOCKS|SQL", "2|STOCKS|s.SSTOCKCODE", "3|ANDER|SQL"}));
}

} // namespace
} // namespace kzo::formdesigner
