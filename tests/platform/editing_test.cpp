/*
 * Drives a window of editors, grid and navigator as a user would, with all of them bound to one
 * data set. What is typed travels from the editor to the data set's current row, and moving to
 * another row posts it to the database; the tests check both ends. Messages and questions are
 * announced to `user` before the action that raises them.
 */
#include "platform/ui/bound_editors.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/layouts.h"
#include "platform/ui/memo.h"
#include "platform/ui/navigator.h"
#include "tests/platform/scratch_database.h"
#include "tests/support/controls.h"
#include "tests/support/scripted_user.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace kzo {
namespace {

class Editing : public ScratchDatabase {
protected:
    Editing()
    {
        add(1, "a");
        add(2, "b");
        add(3, "c");
        auto* fields = new FieldRows;
        bindEditor(fields->add<QLineEdit>("Naam", "name"), items, "NAME");
        bindEditor(fields->add<QLineEdit>("Prijs", "price"), items, "PRICE");
        bindEditor(fields->add<QPlainTextEdit>("Notitie", "note"), items, "NOTE");
        auto* grid = named<DataGrid>(
            "grid", items, QList<GridColumn>{{"Nr", "ID"}, {"Naam", "NAME"}, {"Prijs", "PRICE"}});
        grid->setEditable(true);
        window.setLayout(vbox({fields, grid, new Navigator(items)}));
        // Opened after everything is bound, so the controls take their first values from the data
        // set's own notice of the change.
        items.open("select * from ITEM order by ID");
        window.show();
    }

    ScopedLocale dutch{"nl_NL"};
    ScriptedUser user;
    QWidget window;
    DataSet items{connection, "ITEM", "ID", DataSet::Updates::Immediate};
};

TEST(CharacterLimit, CutsWhatIsPastedAtAWholeCharacter)
{
    QLineEdit edit;
    limitCharacters(&edit, 3);
    // An emoji takes two units: the text is cut after three characters, which are 1 + 2 + 2 = 5
    // units, and never halfway through a pair.
    edit.insert("a😀😀b");
    EXPECT_EQ(edit.text(), "a😀😀") << "three characters in five units";
    edit.clear();
    edit.insert("ab😀");
    edit.setCursorPosition(1);
    edit.insert("c");
    EXPECT_EQ(edit.text(), "ab😀") << "nothing more is typed";
    edit.clear();
    edit.insert("abc😀");
    EXPECT_EQ(edit.text(), "abc");
}

TEST(Log, ShowsItsLastLineAsWhenItWasFilledALineAtATime)
{
    QStringList lines;
    for (int line = 1; line <= 200; ++line)
        lines.append("regel " + QString::number(line));
    QPlainTextEdit memo;
    memo.resize(300, 100);
    memo.show();
    showLog(memo, lines);
    // The memo lays itself out and settles its scroll range while events are handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.toPlainText(), lines.join('\n'));
    // Without this the next check would also pass if there were nothing to scroll, with both
    // values at 0.
    EXPECT_GT(memo.verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum());
}

TEST_F(Editing, TypedValuesReachTheRowAndLeavingItPosts)
{
    type(window, "name", "zeszes");
    type(window, "note", "een\ntwee");
    // Only key strokes, with nothing that ends the editing of this field: the click on the
    // navigator has to bring the price to the row before it moves on.
    QTest::keyClicks(&control(window, "price"), "12,5");
    click(window, "nbNext");

    EXPECT_EQ(rowsOf(window, "grid"), (QStringList{"1|zesze|12,50", "2|b|", "3|c|"}));
    EXPECT_EQ(textOf(window, "name"), "b");
    // The line break typed as a single "\n" is stored as "\r\n".
    EXPECT_EQ(connection.queryValue("select NOTE from ITEM where PRICE = 12.5"), "een\r\ntwee");
    EXPECT_FALSE(items.isEditing());
}

TEST_F(Editing, AValueThatIsShownStartsAtItsBeginning)
{
    items.set("NAME", "lang");
    auto* name = window.findChild<QLineEdit*>("name");
    // Far too narrow for the text, so the cursor's place decides which part is seen.
    name->resize(8, name->height());
    EXPECT_EQ(name->text(), "lang");
    EXPECT_EQ(name->cursorPosition(), 0);
    click(window, "nbNext");
    EXPECT_EQ(name->text(), "b");
    EXPECT_EQ(name->cursorPosition(), 0);
}

TEST_F(Editing, TextThatIsNoNumberIsReportedAndTheOldValueReturns)
{
    type(window, "price", "3");
    user.reads("'3x' is geen geldig getal");
    type(window, "price", "3x");
    // The value that returns is the 3 accepted a moment ago, not the empty price that the row had
    // when it was opened.
    EXPECT_EQ(textOf(window, "price"), "3,00");
}

// A list whose entries carry data stores the data; one that takes typing stores what it shows.
TEST_F(Editing, AComboBoxStoresItsDataOrTheTextThatCanBeTyped)
{
    for (const bool editable : {false, true}) {
        QComboBox box;
        box.setEditable(editable);
        box.addItem("a", 1);
        box.addItem("kies", 2);
        bindEditor(&box, items, "NAME");
        // Emitting the signal does not itself move the box's current index, so the entry must come
        // from the index it carries: 1 is "kies" with data 2.
        Q_EMIT box.activated(1);
        EXPECT_EQ(items["NAME"].toText(), editable ? "kies" : "2") << editable;
    }
}

TEST_F(Editing, TheGridEditsAddsAndRemovesRows)
{
    typeInCell(window, "grid", 1, 1, "x");
    items.post();
    user.answers("verwijderen", ModalResult::Yes);
    click(window, "nbFirst");
    click(window, "nbDelete");
    EXPECT_EQ(textOf(window, "name"), "x");

    click(window, "nbInsert");
    // The new row takes the ID of "c". Clicking row 0 tries to post it, the primary key refuses,
    // and the data set must stay on the unfinished row so that the user can correct or cancel it.
    typeInCell(window, "grid", 2, 0, "3");
    user.reads("PRIMARY");
    clickCell(window, "grid", 0);
    EXPECT_EQ(items.state(), DataSet::State::Insert);
    click(window, "nbCancel");
    EXPECT_EQ(rowsOf(window, "grid"), (QStringList{"2|x|", "3|c|"}));
    EXPECT_EQ(names(), "x,c");
}

} // namespace
} // namespace kzo
