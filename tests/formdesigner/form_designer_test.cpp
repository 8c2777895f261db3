/*
 * Drives the form designer window through its controls and then checks the definition rows, tables
 * and columns it leaves in the database. A test first hands user.inWindow the steps to take in the
 * window, and the later showModal opens the window in which they run. Questions and messages are
 * announced with user.answers and user.reads before the click that brings them up, so that order
 * matters throughout. Most tests begin with defineForm, which writes a form straight into the
 * tables; the first one builds a form by hand and then uses it in the debtor screen.
 */
#include "formdesigner/ui/form_designer.h"
#include "host/core_link.h"
#include "host/design/edit_form.h"
#include "tests/formdesigner/formdesigner_test.h"
#include "tests/support/host_driver.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace kzo::formdesigner {
namespace {

using FormDesigner = FormDesignerTest;

// Drags a handle of the designer by the distance, with the mouse.
void drag(QDialog& window, const QString& handle, QPoint distance)
{
    // The press, the move and the release share one starting point inside the handle, so only the
    // distance counts and the (5, 5) offset drops out.
    auto& button = control<QWidget>(window, handle);
    const QPoint start(5, 5);
    QTest::mousePress(&button, Qt::LeftButton, {}, start);
    // The move is built by hand because it must report the left button as held, and
    // QTest::mouseMove has no parameter for that. A move event names no button of its own, hence
    // NoButton before LeftButton.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + distance),
                     QPointF(button.mapToGlobal(start + distance)), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&button, &move);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, start + distance);
}

// The rectangle is relative to the field's parent widget, the same measure in which WCONTROLX and
// WCONTROLY are stored.
QRect placeOf(QDialog& window, const QString& column)
{
    return control<QWidget>(window, column).geometry();
}

// Goes the whole way: define a form, let the designer create the table and generator, add two
// fields with their columns, and finally fill in a row on the host's debtor screen.
TEST_F(FormDesigner, DefinesAFormWithItsTableGeneratorColumnsAndFields)
{
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BAddForm");
        type(window, "DBEdit1", "contacts");
        type(window, "DBEdit2", "Contactpersonen");
        type(window, "DBComboBox1", "DEBTOR");
        type(window, "DBEdit4", "XCONTACT");
        // Typing the table name has filled these boxes: the key is W, the table and _ID, and the
        // next key is one above the highest. The stored row checked at the end holds a generator
        // query instead.
        EXPECT_EQ(textOf(window, "DBEdit5"), "WXCONTACT_ID");
        EXPECT_EQ(textOf(window, "DBEdit7"),
                  "select coalesce(max(WXCONTACT_ID),0) +1 from XCONTACT");
        type(window, "DBCbLinkedKey", "WACCOUNTID");
        // The trailing space belongs to the text of the choice. This choice ends up as BMULTILINE
        // 1 in the stored row.
        choose(window, "DBRadioGroup1", "1 to X relation ");
        click(window, "SpeedButton1");
        // Saving asks about the table first and the generator second, and both answers must be
        // ready before the click.
        user.answers("Table XCONTACT does not exsist create now ?", ModalResult::Yes);
        user.answers("Generator GEN_WXCONTACT_ID does not exsist create now ?", ModalResult::Yes);
        click(window, "BSaveForm");

        click(window, "BitBtn4");
        click(window, "BAdd");
        EXPECT_TRUE(isShown(window, "pcinspector"));
        EXPECT_EQ(textOf(window, "EId"), "2");
        type(window, "EColumnOrigen", "sname");
        choose(window, "cbFieldType", "STRING");
        type(window, "ESize", "60");
        // The column SNAME does not exist yet; the yes makes the build add it to XCONTACT, as the
        // catalogue query below confirms.
        user.answers("Field is not in table, add column?", ModalResult::Yes);
        click(window, "BSaveAndBuild");
        EXPECT_EQ(placeOf(window, "SNAME"), QRect(10, 20, 100, 20));

        // Dragging the bottom right corner changes only the size: 100 + 30 = 130 wide and 20 + 10
        // = 30 high.
        drag(window, "BBottomRight", {30, 10});
        EXPECT_EQ(placeOf(window, "SNAME"), QRect(10, 20, 130, 30));
        EXPECT_EQ(textOf(window, "EWidth"), "130");
        // The middle handle moves the field and keeps its size: 10 + 40 = 50 and 20 + 25 = 45.
        drag(window, "BMiddle", {40, 25});
        EXPECT_EQ(placeOf(window, "SNAME"), QRect(50, 45, 130, 30));
        // The opposite corner stays where it was.
        drag(window, "BTopleft", {200, 200});
        // The right edge is at 50 + 130 = 180 and the bottom at 45 + 30 = 75. A drag of 200 would
        // pass both, so the size stops at 10 by 10, which puts the top left at 170, 65.
        EXPECT_EQ(placeOf(window, "SNAME"), QRect(170, 65, 10, 10));
        // Makes the field 110 by 50, the size that both stored rows show.
        drag(window, "BBottomRight", {100, 40});

        // The copy gets the next id and takes over place, size and length. That is why the date
        // field is stored with WLENGTH 60 too.
        click(window, "BCopyAsNew");
        EXPECT_EQ(textOf(window, "EId"), "3");
        type(window, "EColumnOrigen", "DBORN");
        choose(window, "cbFieldType", "DATE");
        choose(window, "cbControlType", "D  TDateTimePicker");
        user.answers("Field is not in table", ModalResult::Yes);
        click(window, "BSaveAndBuild");
        click(window, "BSave");
    });
    TDesignQuilmars designer;
    designer.showModal();

    // The form name was typed in small letters and is stored in capitals.
    EXPECT_EQ(select("select WKZO_EDIT_FORM_ID, SFORMNAME, SMASTERTABLE, STABLE, SPRIMARYKEY,"
                     " SSUBKEY, SNEXTIDSQL, BMULTILINE from KZO_EDIT_FORM"),
              QStringList{"1|CONTACTS|DEBTOR|XCONTACT|WXCONTACT_ID|WACCOUNTID|select"
                          " GEN_ID(GEN_WXCONTACT_ID,1) a from rdb$database|1"});
    EXPECT_TRUE(db().generatorExists("GEN_WXCONTACT_ID"));
    EXPECT_EQ(select("select WKZO_EDIT_FIELDS_ID, SCOLUMNORIGEN, SCONTROLTYPE, WCONTROLX,"
                     " WCONTROLY, WCONTROLWIDTH, WCONTROLHEIGTH, WLENGTH from KZO_EDIT_FIELDS"
                     " order by 1"),
              (QStringList{"2|SNAME|S|170|65|110|50|60", "3|DBORN|D|170|65|110|50|60"}));
    // The key and the linked key come first, then the fields in the order in which they were
    // built.
    EXPECT_EQ(select("select RDB$FIELD_NAME from RDB$RELATION_FIELDS where RDB$RELATION_NAME ="
                     " 'XCONTACT' order by RDB$FIELD_POSITION"),
              (QStringList{"WXCONTACT_ID", "WACCOUNTID", "SNAME", "DBORN"}));
    // The length comes from ESize, so the column was made as wide as the field allows.
    EXPECT_EQ(coreLink().GetFieldLength("XCONTACT", "SNAME"), 60);

    // The debtor screen now has the page, whose rows draw their keys from the generator.
    const ScopedLocale dutch("nl_NL");
    // The option is written before the host is started, and the locale above makes 1-2-1990 the
    // first of February.
    coreLink().WriteNwReportOp("USEQUILMARPLUGIN", "True");
    const int debtor = addDebtor("Jansen");
    HostDriver host(*this, {"Quilmars"});
    host.open("Debiteuren", debtor, [&](QDialog& screen) {
        // This form keeps several rows per debtor, so a row is added before its fields are filled.
        click(screen, "bAddRow");
        type(screen, "SNAME", "Piet");
        type(screen, "DBORN", "1-2-1990");
        click(screen, "bRecordOk");
    });
    // Key 1 is the first value of the generator, which nothing has drawn from before.
    EXPECT_EQ(select("select WXCONTACT_ID, WACCOUNTID, SNAME, DBORN from XCONTACT"),
              QStringList{"1|" + QString::number(debtor) + "|Piet|1990-02-01"});
}

// Field ids are unique over all forms, so saving a form must clear the rows of its old ids and
// must refuse an id that another form holds.
TEST_F(FormDesigner, AFieldWhoseIdChangedLeavesNoOldRowAndTakesNoOtherFormsField)
{
    const auto field = [](int id, const QString& column) {
        return DesignedField{.id = id, .SColumnOrigen = column, .SControlType = "S"};
    };
    defineForm("EERSTE", "DEBTOR", "XEERSTE", "WACCOUNTID", false, {field(1, "SA"), field(2, "SB")},
               {"varchar(10)", "varchar(10)"});
    defineForm("TWEEDE", "DEBTOR", "XTWEEDE", "WACCOUNTID", false, {field(7, "SC")},
               {"varchar(10)"});
    const auto idsOf = [&](const QString& form) {
        return select("select WKZO_EDIT_FIELDS_ID from KZO_EDIT_FIELDS where SFORMNAME = ?"
                      " order by 1",
                      {form});
    };

    // SB goes from id 2 to id 5. Row 2 has to disappear, or the form would show the field twice.
    saveEditFields("EERSTE", {field(1, "SA"), field(5, "SB")});
    EXPECT_EQ(idsOf("EERSTE"), (QStringList{"1", "5"}));
    EXPECT_THAT(errorOf([&] {
                    // Id 7 belongs to TWEEDE, and the error names that form.
                    saveEditFields("EERSTE", {field(1, "SA"), field(7, "SB")});
                }),
                HasText("TWEEDE"));
    // The refused save changed neither form: EERSTE still has 5 for SB, and TWEEDE still has its
    // 7.
    EXPECT_EQ(idsOf("EERSTE"), (QStringList{"1", "5"}));
    EXPECT_EQ(idsOf("TWEEDE"), QStringList{"7"});
}

TEST_F(FormDesigner, RefusesADefinitionThatLacksAPartOrNamesWhatIsNoTable)
{
    struct Case {
        const char* table;
        const char* key;
        const char* linked;
        const char* error;
    };
    // Each case breaks one thing: no table, no linked key, and a table name that is no identifier.
    // The last message shows the name in capitals, though it was typed partly in small letters.
    for (const auto& [table, key, linked, error] : std::initializer_list<Case>{
             {"", "", "WACCOUNTID", "Table is empty!"},
             {"XA", "WXA_ID", "", "Subkey is empty!"},
             {"XA; drop table ACCOUNT", "W", "WACCOUNTID",
              "De tabel \"XA; DROP TABLE ACCOUNT\" is geen geldige naam in de database."}}) {
        user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
            click(window, "BAddForm");
            type(window, "DBEdit1", "F");
            type(window, "DBEdit2", "F");
            type(window, "DBComboBox1", "DEBTOR");
            type(window, "DBEdit4", table);
            // The key is typed after the table, because entering a table name fills the key box
            // with a proposal that this replaces.
            type(window, "DBEdit5", key);
            type(window, "DBCbLinkedKey", linked);
            user.reads(error);
            click(window, "BSaveForm");
        });
        TDesignQuilmars().showModal();
    }
    // One count after the loop covers all three cases, since no attempt may leave a definition
    // behind.
    EXPECT_EQ(select("select count(*) from KZO_EDIT_FORM"), QStringList{"0"});
}

TEST_F(FormDesigner, DeletingADefinitionKeepsTablesThatAreNotOnlyItsOwn)
{
    defineForm("ONE", "DEBTOR", "XSHARED", "WACCOUNTID", false,
               {{.id = 1, .SColumnOrigen = "SNOTE"}}, {"varchar(10)"});
    // defineForm creates the table it is given, so TWO gets a table of its own first and is
    // pointed at XSHARED afterwards. Naming XSHARED here would fail on a table that already
    // exists.
    defineForm("TWO", "DEBTOR", "XSHARED2", "WACCOUNTID", false,
               {{.id = 2, .SColumnOrigen = "SNOTE"}}, {"varchar(10)"});
    db().execute("update KZO_EDIT_FORM set STABLE = 'XSHARED' where SFORMNAME = 'TWO'");
    defineForm("OWN", "DEBTOR", "XOWN", "WACCOUNTID", false, {{.id = 3, .SColumnOrigen = "SNOTE"}},
               {"varchar(10)"});
    // This form names ACCOUNT, a table of the host that no designed form created.
    db().execute("insert into KZO_EDIT_FORM (WKZO_EDIT_FORM_ID, SFORMNAME, STABLE) values (9,"
                 " 'HOSTS', 'ACCOUNT')");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        // The grid lists the forms by id: ONE, TWO, OWN, HOSTS. Deleting from the bottom up keeps
        // the remaining row numbers valid.
        for (int row : {3, 2, 0}) {
            clickCell(window, "DBGrid1", row);
            user.answers("Delete ? This wil delete your data!", ModalResult::Yes);
            // Row 2 is OWN, the only form whose table goes with it. For HOSTS and ONE the user is
            // told that just the form is removed.
            if (row != 2)
                user.reads("Alleen het formulier wordt verwijderd.");
            click(window, "BDeleteForm");
        }
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(select("select SFORMNAME from KZO_EDIT_FORM"), QStringList{"TWO"});
    EXPECT_EQ(select("select SFORMNAME from KZO_EDIT_FIELDS"), QStringList{"TWO"});
    EXPECT_TRUE(db().tableExists("XSHARED"));
    EXPECT_TRUE(db().tableExists("ACCOUNT"));
    EXPECT_FALSE(db().tableExists("XOWN"));
}

TEST_F(FormDesigner, GeneratesFieldsFromTheColumnsOfTheTable)
{
    // An older table with a column of the same name and another scale comes first in the catalogue.
    db().execute("create table XOLDER (FPRICE numeric(12,1))");
    // Without fields the table starts with only its key WSTOCKID, which gets no field when the
    // columns are turned into fields below.
    defineForm("GEN", "STOCK", "XGEN", "WSTOCKID", false, {}, {});
    db().execute("alter table XGEN add SNAME varchar(30), add FPRICE numeric(12,3), add DDAY date,"
                 " add BOK smallint, add LMEMO blob sub_type text, add WACCOUNTID integer,"
                 " add WGROUPID integer, add WSTOCK_GROUP integer");
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        click(window, "bGenOnTable");
        // The field generated last is the selected one. Its caption is made from the column name,
        // with the underscore as a space and only the first letter a capital.
        EXPECT_EQ(textOf(window, "EColumnOrigen"), "WSTOCK_GROUP");
        EXPECT_EQ(textOf(window, "ETranslaton"), "Wstock group");
        EXPECT_EQ(textOf(window, "ELeft"), "10");
        // Fields are laid out 150 apart from left 10. Seven fit, up to 910, so the eighth starts a
        // new line at 10, 60.
        EXPECT_EQ(textOf(window, "ETop"), "60");
        QTest::mouseClick(&control<QWidget>(window, "FPRICE"), Qt::LeftButton);
        EXPECT_EQ(textOf(window, "cbFieldType"), "FLOAT");
        // Three decimals come from XGEN's own numeric(12,3); the column of the same name in XOLDER
        // would have given 1.
        EXPECT_EQ(textOf(window, "EPersision"), "3");
        click(window, "BSave");
    });
    TDesignQuilmars().showModal();
    // The column's name counts as well as its type: WACCOUNTID, WGROUPID and WSTOCK_GROUP are all
    // integers but become OA, IL and S. Only the varchar gets a length.
    EXPECT_EQ(select("select SCOLUMNORIGEN, SCONTROLTYPE, WCONTROLX, WCONTROLY, WLENGTH,"
                     " coalesce(LLOOKUPSQL, '') from KZO_EDIT_FIELDS order by 1"),
              (QStringList{"BOK|B|460|20|0|", "DDAY|D|310|20|0|", "FPRICE|F|160|20|0|",
                           "LMEMO|M|610|20|0|", "SNAME|S|10|20|30|", "WACCOUNTID|OA|760|20|0|",
                           "WGROUPID|IL|910|20|0|GROUPS26", "WSTOCK_GROUP|S|10|60|0|"}));
}

TEST_F(FormDesigner, KeepsPendingEditsWhenAnotherFieldIsSelectedAndShowsANewCaptionAtOnce)
{
    defineForm("TWO", "DEBTOR", "XTWO", "WACCOUNTID", false,
               {{.id = 1,
                 .SColumnOrigen = "SFIRST",
                 .WControlX = 10,
                 .WControly = 20,
                 .WControlWidth = 100,
                 .WControlHeigth = 20},
                {.id = 2,
                 .SColumnOrigen = "SSECOND",
                 .WControlX = 150,
                 .WControly = 20,
                 .WControlWidth = 100,
                 .WControlHeigth = 20}},
               {"varchar(10)", "varchar(10)"});
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        QTest::mouseClick(&control<QWidget>(window, "SFIRST"), Qt::LeftButton);
        // This value is not saved before the other field is selected, so it has to be carried over
        // to SFIRST by the selection itself.
        type(window, "ETop", "77");
        // The picker opens inside the click on Button1, so its steps are registered from within
        // the steps of the outer window.
        user.inWindow("Kies een tekst", [&](QDialog& picker) {
            type(picker, "eNewText", "Roepnaam");
            click(picker, "bAddText");
            click(picker, "bOk");
        });
        click(window, "Button1");
        const auto& caption = control<QLabel>(window, "SFIRST_LABEL");
        EXPECT_EQ(caption.text(), "Roepnaam");
        EXPECT_GE(caption.width(), caption.sizeHint().width()) << "the new caption is not cut";
        QTest::mouseClick(&control<QWidget>(window, "SSECOND"), Qt::LeftButton);
        // The box now shows SSECOND's own 20. The 77 typed before must neither stay in the box nor
        // reach this field.
        EXPECT_EQ(textOf(window, "ETop"), "20");
        EXPECT_EQ(textOf(window, "cbControls"), "2 SSECOND") << "the list follows the selection";
        choose(window, "cbControls", "1 SFIRST");
        EXPECT_EQ(textOf(window, "EColumnOrigen"), "SFIRST") << "and a field is picked from it";
        click(window, "BSave");
    });
    TDesignQuilmars().showModal();
    // The field stores the number of its text negated, hence the minus in the join. SSECOND has no
    // text, and the left join keeps its row with a null.
    EXPECT_EQ(select("select SCOLUMNORIGEN, WCONTROLY, f.SDESCRIPTION from KZO_EDIT_FIELDS left"
                     " join FREETRANSLATE f on -f.WTRNID = WCOLUMNTRANSLATION order by 1"),
              (QStringList{"SFIRST|77|Roepnaam", "SSECOND|20|null"}));
}

TEST_F(FormDesigner, DeletesTheSelectedFieldOrTheTickedOnes)
{
    DesignedFields fields;
    // The fields start at 120, 230, 340 and 450 and are 100 wide, so they do not overlap and a
    // click on S1 reaches S1.
    for (int id = 1; id <= 4; ++id)
        fields.append({.id = id,
                       .SColumnOrigen = "S" + QString::number(id),
                       .WControlX = 10 + 110 * id,
                       .WControly = 20,
                       .WControlWidth = 100,
                       .WControlHeigth = 20});
    defineForm("FOUR", "DEBTOR", "XFOUR", "WACCOUNTID", false, fields,
               {"varchar(5)", "varchar(5)", "varchar(5)", "varchar(5)"});
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        QTest::mouseClick(&control<QWidget>(window, "S1"), Qt::LeftButton);
        // The first answer is no, so S1 must still be selected and the second click must ask
        // again.
        user.answers("Delete control ?", ModalResult::No);
        click(window, "BDelete");
        user.answers("Delete control ?", ModalResult::Yes);
        click(window, "BDelete");
        // With its field deleted, nothing is selected and the drag handles are hidden.
        EXPECT_FALSE(control<QWidget>(window, "BMiddle").isVisible());
        click(window, "BitBtn6");
        auto& list = control<QListWidget>(window, "CheckListBox1");
        // S3 is still at index 2 after S1 has gone, so the ticks at 2 and 3 hit S3 and S4, and S2
        // alone remains.
        EXPECT_EQ(list.item(2)->text(), "@S3");
        list.item(2)->setCheckState(Qt::Checked);
        list.item(3)->setCheckState(Qt::Checked);
        click(window, "BitBtn7");
        click(window, "BSave");
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(select("select SCOLUMNORIGEN from KZO_EDIT_FIELDS"), QStringList{"S2"});
}

// Shared by the two tests below, which compute their expected places from 10, 20. Members left out
// keep the defaults of DesignedField.
const DesignedField nameAt10And20{.id = 1,
                                  .SColumnOrigen = "SNAME",
                                  .WControlX = 10,
                                  .WControly = 20,
                                  .WControlWidth = 100,
                                  .WControlHeigth = 20};

TEST_F(FormDesigner, AFieldDraggedBelowItsGroupStaysInSightWithItsLabel)
{
    defineForm("ONE", "DEBTOR", "XONE", "WACCOUNTID", false, {nameAt10And20}, {"varchar(10)"});
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        QTest::mouseClick(&control<QWidget>(window, "SNAME"), Qt::LeftButton);
        // Each drag starts where the previous one ended: first down and to the right, then only
        // right, then only down, so the group has to grow in both directions.
        for (const QPoint distance : {QPoint(300, 400), QPoint(500, 0), QPoint(0, 300)}) {
            drag(window, "BMiddle", distance);
            // Qt posts layout requests instead of handling them at once. They are delivered here
            // so that the sizes checked below are the new ones.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const auto& field = control<QWidget>(window, "SNAME");
            const auto& group = control<QWidget>(window, "Form_ONE");
            EXPECT_TRUE(field.parentWidget()->rect().contains(field.geometry()));
            // The field's place is mapped to the group, because the group need not be its direct
            // parent. Both levels must contain the field completely.
            EXPECT_TRUE(group.rect().contains(QRect(field.mapTo(&group, QPoint()), field.size())))
                << "the field is not clipped by its group";
            EXPECT_EQ(control<QWidget>(window, "SNAME_LABEL").pos(), field.pos() - QPoint(0, 15))
                << "its label goes along";
        }
        user.answers("Close without save ?", ModalResult::Yes);
    });
    TDesignQuilmars().showModal();
}

// Cancel must undo a drag in the field, in the detail boxes and in what a later save writes.
TEST_F(FormDesigner, AfterCancelTheDetailsShowTheStoredPlaceOfTheChosenField)
{
    defineForm("ONE", "DEBTOR", "XONE", "WACCOUNTID", false, {nameAt10And20}, {"varchar(10)"});
    user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
        click(window, "BitBtn4");
        QTest::mouseClick(&control<QWidget>(window, "SNAME"), Qt::LeftButton);
        drag(window, "BMiddle", {30, 40});
        // The drag has reached the boxes: 20 + 40 = 60.
        EXPECT_EQ(textOf(window, "ETop"), "60");
        click(window, "BCancel");
        click(window, "BitBtn4");
        EXPECT_EQ(placeOf(window, "SNAME").topLeft(), QPoint(10, 20));
        // Boxes still holding the dragged place would read 40 and 60 here.
        for (const auto& [box, stored] : {std::pair{"ELeft", "10"}, {"ETop", "20"}})
            EXPECT_EQ(textOf(window, box), stored) << box;
        // Nor does a later save take the dragged place from the boxes.
        click(window, "BSave");
    });
    TDesignQuilmars().showModal();
    EXPECT_EQ(select("select WCONTROLX, WCONTROLY from KZO_EDIT_FIELDS"), QStringList{"10|20"});
}

} // namespace
} // namespace kzo::formdesigner
