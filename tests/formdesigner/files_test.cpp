/*
 * Checks that what the two designers write out can be read in again without loss: SQL scripts,
 * search panel files and files with a form's data. The scripts are taken from the designer's memo
 * and run on a new administration, after which the stored design is compared with the one noted
 * beforehand. Files are saved and loaded within the same window, and damaged copies of them must
 * be refused without changing anything. As in the window scripts elsewhere, answers, messages and
 * file choices are queued before the click that needs them.
 */
#include "formdesigner/ui/form_designer.h"
#include "formdesigner/ui/search_designer.h"
#include "host/core_link.h"
#include "platform/db/script.h"
#include "platform/io/files.h"
#include "tests/formdesigner/formdesigner_test.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

namespace kzo::formdesigner {
namespace {

// Gives the tests one form with a text, a number and a memo field, and the means to compare its
// design between two administrations.
class DesignFiles : public FormDesignerTest {
protected:
    void defineContacts()
    {
        // The form has several rows per debtor, so its table gets a key of its own, WXCONTACT_ID,
        // next to WACCOUNTID. The column types at the end are in the order of the fields.
        defineForm("CONTACT", "DEBTOR", "XCONTACT", "WACCOUNTID", true,
                   {{.id = 1,
                     .SColumnOrigen = "SNAME",
                     .WColumnTranslation = coreLink().GetTextNum("Naam van 't contact"),
                     .WControlX = 10,
                     .WControly = 20,
                     .WControlWidth = 150,
                     .WControlHeigth = 20,
                     .WLength = 40},
                    {.id = 2,
                     .SColumnOrigen = "FAMOUNT",
                     .WControlX = 170,
                     .WControly = 20,
                     .WControlWidth = 80,
                     .WControlHeigth = 20,
                     .SControlType = "F",
                     .SDefaultValue = "1,5"},
                    {.id = 3,
                     .SColumnOrigen = "LNOTE",
                     .WControlX = 10,
                     .WControly = 60,
                     .WControlWidth = 300,
                     .WControlHeigth = 60,
                     .SControlType = "M"}},
                   {"varchar(40)", "numeric(12,2)", "blob sub_type text"});
    }

    // Gives a design as text, one line per field in order of column name. A caption is stored as
    // the negative of its text's number; the join looks up the text itself, because the same
    // caption may have another number in another administration. A field without a caption gives
    // an empty text.
    QStringList design(const QString& table)
    {
        return select(
            "select SFORMNAME, SCOLUMNORIGEN, WCONTROLX, WCONTROLY, WCONTROLWIDTH,"
            " WCONTROLHEIGTH, SCONTROLTYPE, WLENGTH, LLOOKUPSQL, coalesce(f.SDESCRIPTION, '') from "
            + table + " left join FREETRANSLATE f on -f.WTRNID = WCOLUMNTRANSLATION order by 2");
    }

    // The script of the designer's memo, run as a user would on another administration.
    void runOnFreshAdministration(const QString& script)
    {
        // From here on db() is the new administration, so whatever is to be compared must have
        // been read before this call.
        open("fresh");
        // Errors must not stop the script: it begins by dropping a table that a new administration
        // does not have.
        runScriptPastErrors(db(), script);
    }
};

TEST_F(DesignFiles, AnEditFormScriptRecreatesTheDesignElsewhere)
{
    defineContacts();
    const QStringList fields = design("KZO_EDIT_FIELDS");
    QString script;
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        QTest::mouseClick(&control<QWidget>(window, "SNAME"), Qt::LeftButton);
        click(window, "BitBtn1");
        script = textOf(window, "Memo1");
        // The question comes when the design window closes, after this script has ended, so the
        // answer has to be ready now.
        user.answers("Close without save ?", ModalResult::Yes);
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(
        script.split(u'\n').mid(0, 9),
        (QStringList{
            "Drop table XCONTACT;", "create table XCONTACT ( WXCONTACT_ID Integer NOT NULL, ",
            "WACCOUNTID Integer NOT NULL, ", " CONSTRAINT PK_XCONTACT PRIMARY KEY (WXCONTACT_ID));",
            " alter table XCONTACT add constraint FK_XCONTACT_REF foreign key ("
            " WACCOUNTID)  references DEBTOR(WACCOUNTID)  on update CASCADE on"
            " delete CASCADE;",
            "create generator GEN_WXCONTACT_ID ;", "Alter table XCONTACT add SNAME varchar(40);",
            "Alter table XCONTACT add FAMOUNT numeric(12,8);",
            "Alter table XCONTACT add LNOTE Blob;"}));

    runOnFreshAdministration(script);
    EXPECT_EQ(design("KZO_EDIT_FIELDS"), fields);
    EXPECT_EQ(select("select SFORMNAME, SMASTERTABLE, STABLE, SPRIMARYKEY, SSUBKEY, BMULTILINE"
                     " from KZO_EDIT_FORM"),
              QStringList{"CONTACT|DEBTOR|XCONTACT|WXCONTACT_ID|WACCOUNTID|1"});
    EXPECT_TRUE(db().generatorExists("GEN_WXCONTACT_ID"));
    // Five columns: the key, the link to the debtor and the three fields.
    EXPECT_EQ(db().describe("select * from XCONTACT").size(), 5);
}

TEST_F(DesignFiles, ScriptsKeepEveryCharacterOfTheirTexts)
{
    // Texts that are easily changed on the way through a memo and a script: several kinds of line
    // end, the Unicode separators, special blanks, a quote followed by a semicolon and comment
    // signs, and a character of four bytes in UTF-8.
    const QStringList hostile{"twee\r\nregels",
                              "losse\rCR",
                              QString("scheiding") + QChar(0x2028) + "en" + QChar(0x2029)
                                  + "alinea",
                              QString("vaste") + QChar(0xA0) + "spatie, tab\t, NEL" + QChar(0x85),
                              "'; drop table STOCK; -- /* */ \\",
                              QString::fromUtf8("\xF0\x9F\x93\xA6 ë €")};
    DesignedFields fields;
    // Each text is used as caption and lookup SQL, and the next one as default value, the last
    // field taking the first text again. So each of the three columns has to carry all the texts.
    for (int index = 0; index < hostile.size(); ++index) {
        fields.append({.id = index + 1,
                       .SColumnOrigen = "S" + QString::number(index),
                       .WColumnTranslation = coreLink().GetTextNum(hostile[index]),
                       .LLOOKUPSQL = hostile[index],
                       .SDefaultValue = hostile[(index + 1) % hostile.size()]});
    }
    defineForm("HOSTILE", "DEBTOR", "XHOSTILE", "WACCOUNTID", false, fields,
               QStringList(fields.size(), "varchar(10)"));
    // The SQL of the search type is all the texts in one.
    defineSearch("HOSTILE", hostile.join(u'|'), fields);
    const QString columns = "SFORMNAME, SCOLUMNORIGEN, LLOOKUPSQL, coalesce(f.SDESCRIPTION, '')";
    const auto texts = [&](const QString& table, const QString& more) {
        return select("select " + columns + more + " from " + table
                      + " left join FREETRANSLATE f on -f.WTRNID = WCOLUMNTRANSLATION order by 2");
    };
    // Both are read before the scripts run, as the new administration replaces this one.
    const QStringList editFields = texts("KZO_EDIT_FIELDS", ", SDEFAULTVALUE");
    const QStringList searchFields = texts("KZO_SEARCH_FIELDS", "");
    QString editScript;
    QString searchScript;
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        QTest::mouseClick(&control<QWidget>(window, "S0"), Qt::LeftButton);
        click(window, "BitBtn1");
        editScript = textOf(window, "Memo1");
        user.answers("Close without save ?", ModalResult::Yes);
    });
    TDesignQuilmars().showModal();
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn1");
        searchScript = textOf(window, "Memo1");
    });
    TDesignSearch().showModal();

    // The two scripts run as one, so the end of the first must not spoil the start of the second.
    runOnFreshAdministration(editScript + "\n" + searchScript);
    EXPECT_EQ(texts("KZO_EDIT_FIELDS", ", SDEFAULTVALUE"), editFields);
    EXPECT_EQ(texts("KZO_SEARCH_FIELDS", ""), searchFields);
}

TEST_F(DesignFiles, ASearchScriptAndAPanelFileCarryTheTypeOver)
{
    defineSearch("STOCKS", "Select s.* from STOCK s",
                 {{.SColumnOrigen = "s.SSTOCKCODE",
                   .WColumnTranslation = coreLink().GetTextNum("Code"),
                   .WControlX = 10,
                   .WControly = 20,
                   .WControlWidth = 100,
                   .WControlHeigth = 20,
                   .WLength = 15,
                   .SUseStringLike = "E"},
                  {.SColumnOrigen = "s.FQTYONHAND",
                   .WControlX = 120,
                   .WControly = 20,
                   .WControlWidth = 80,
                   .WControlHeigth = 20,
                   .SControlType = "F"}});
    // A type without fields and with a query of its own, to load the file of STOCKS into. It is
    // defined second and so is row 1.
    defineSearch("LEEG", "select * from ACCOUNT", {});
    const QString file = folder.filePath("stocks.kzosearch");
    const QString copy = folder.filePath("copy.kzosearch");
    const QString damaged = folder.filePath("damaged.kzosearch");
    QString script;
    user.inWindow("Zoekschermen ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn1");
        script = textOf(window, "Memo1");
        user.picksFile(file);
        click(window, "BSAVEAS");
        EXPECT_EQ(user.lastFileRequest.start, link->GetLocalSaveDir());

        // Without its last 20 bytes the file is no longer complete and must be refused; the good
        // file is loaded into the same type straight after it.
        writeFile(damaged, readFile(file).chopped(20));
        clickCell(window, "DBGrid1", 1);
        user.picksFile(damaged);
        user.reads("is geen geldig zoekscherm");
        click(window, "bLoad");
        user.picksFile(file);
        click(window, "bLoad");
        // The loaded fields are stored by this click; the copy is then made of the stored type.
        click(window, "BSave");
        user.picksFile(copy);
        click(window, "BSAVEAS");
    });
    TDesignSearch().showModal();
    EXPECT_EQ(script.split(u'\n').size(), 7);
    EXPECT_THAT(script.split(u'\n').first(),
                "DELETE from KZO_SEARCH_FIELDS where Sformname = 'STOCKS';");
    const QStringList both = select("select SFORMNAME, SCOLUMNORIGEN, WCONTROLX, WLENGTH,"
                                    " SUSESTRINGLIKE from KZO_SEARCH_FIELDS where SCOLUMNORIGEN"
                                    " <> 'SQL' order by 2, 1");
    // LEEG now has the same fields as STOCKS, with the same places, lengths and comparison. A
    // missing value is shown as null.
    EXPECT_EQ(both, (QStringList{"LEEG|s.FQTYONHAND|120|0|null", "STOCKS|s.FQTYONHAND|120|0|null",
                                 "LEEG|s.SSTOCKCODE|10|15|E", "STOCKS|s.SSTOCKCODE|10|15|E"}));
    // The ids of the fields are new; all else is the same.
    const auto withoutIds = [](const QString& path) {
        static const QRegularExpression id(R"("id": \d+)");
        return QString(readFile(path)).remove(id);
    };
    // Loading takes over the fields but keeps the type's own name and query. The copy therefore
    // says LEEG and "select * from ACCOUNT"; both texts are rewritten to the same wording before
    // the files are compared.
    EXPECT_EQ(withoutIds(copy).replace("LEEG", "STOCKS").replace("ACCOUNT", "STOCK"),
              withoutIds(file).replace("Select s.* from STOCK s", "select * from STOCK"));

    const QStringList stocks = design("KZO_SEARCH_FIELDS");
    runOnFreshAdministration(script);
    // The script was made with STOCKS selected, so only that type may arrive, although LEEG exists
    // in the first administration.
    EXPECT_EQ(design("KZO_SEARCH_FIELDS"), stocks.filter("STOCKS|"));
}

TEST_F(DesignFiles, DataComesBackAsItWasAndADamagedFileChangesNothing)
{
    defineContacts();
    const int debtor = addDebtor("Jansen");
    // The values test the file format: row 7 has no name, the other names contain a tab, and the
    // notes contain a line break and a backslash. These must not be confused with the tabs and
    // line ends that separate values and rows. The amounts go up by 0.13, so row 7 has 0.91.
    for (int row = 1; row <= 2500; ++row) {
        db().insert("XCONTACT",
                    {{"WXCONTACT_ID", row},
                     {"WACCOUNTID", debtor},
                     {"SNAME", row == 7 ? Value() : Value("Naam\t" + QString::number(row))},
                     {"FAMOUNT", Decimal::fromScaled(row * 13, 2)},
                     {"LNOTE", "regel 1\nregel \\2"}});
    }
    const auto rows = [&] { return select("select * from XCONTACT order by 1"); };
    const QStringList stored = rows();
    const QString file = folder.filePath("contact.kzodata");
    const QString second = folder.filePath("again.kzodata");
    const QString damaged = folder.filePath("damaged.kzodata");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        user.picksFile(file);
        click(window, "BitBtn2");
        EXPECT_EQ(user.lastFileRequest.start, link->GetLocalSaveDir());
        EXPECT_EQ(textOf(window, "Lprogress"), "Formulieren ontwerpen 2500 / 2500");
        // After this the import has two things to do: put back the 1500 missing rows and restore
        // the names of the 1000 that are left.
        db().execute("delete from XCONTACT where WXCONTACT_ID > 1000");
        db().execute("update XCONTACT set SNAME = 'anders'");
        user.picksFile(file);
        click(window, "BitBtn3");
        EXPECT_EQ(rows(), stored);
        user.picksFile(second);
        click(window, "BitBtn2");

        QList<QByteArray> lines = readFile(file).split('\n');
        QList<QByteArray> values = lines[12].split('\t');
        values[3] = "veel";
        lines[12] = values.join('\t');
        writeFile(damaged, lines.join('\n'));
        // All names are set to a mark that no file contains. It is not set again, so a single
        // refused import that wrote something would show in the count at the end.
        db().execute("update XCONTACT set SNAME = 'anders'");
        user.picksFile(damaged);
        user.reads("Het gegevensbestand is beschadigd (regel 13): FAMOUNT:");
        click(window, "BitBtn3");
        // A damage in the last row keeps every row before it from being written too.
        for (const auto& [column, value, what] :
             {std::tuple<int, QByteArray, QString>{1, "2147483648", "WACCOUNTID:"},
              {2, "Naam \xFF", "de tekst is geen geldige UTF-8"},
              {3, "1.005", "FAMOUNT:"}}) {
            QList<QByteArray> last = readFile(file).split('\n');
            QList<QByteArray> row = last[2502].split('\t');
            row[column] = value;
            last[2502] = row.join('\t');
            writeFile(damaged, last.join('\n'));
            user.picksFile(damaged);
            user.reads("Het gegevensbestand is beschadigd (regel 2503): " + what);
            click(window, "BitBtn3");
        }
        // A file that only misses its last bytes must be noticed as well.
        writeFile(damaged, readFile(file).chopped(3));
        user.picksFile(damaged);
        user.reads("Het gegevensbestand is beschadigd");
        click(window, "BitBtn3");

        // A double-click on the progress stops at the next step, and no file is left.
        const QString stopped = folder.filePath("stopped.kzodata");
        auto& progress = control<QLabel>(window, "Lprogress");
        // The double-click is posted, not sent, so it waits in the event queue and arrives when
        // the export next handles events. Sent directly, it would be over before the export had
        // begun.
        QCoreApplication::postEvent(&progress,
                                    new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(2, 2),
                                                    progress.mapToGlobal(QPointF(2, 2)),
                                                    Qt::LeftButton, Qt::LeftButton, {}));
        user.picksFile(stopped);
        click(window, "BitBtn2");
        EXPECT_FALSE(QFile::exists(stopped));
    });
    TDesignQuilmars().showModal();
    // The second export was made after the import, so equal bytes mean that the round trip lost
    // nothing.
    EXPECT_EQ(readFile(second), readFile(file));
    EXPECT_EQ(select("select count(*) from XCONTACT where SNAME = 'anders'"), QStringList{"2500"});
}

} // namespace
} // namespace kzo::formdesigner
