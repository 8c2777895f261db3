/*
 * Tests picking stock items into named lists, mostly through the selection form and once on
 * SelectionList directly. One grid holds the candidates found by the search, the other the items
 * of the current list, and an item in the list is left out of the candidates. Adding and removing
 * therefore moves rows between the grids, and the tests check both sides, the total and finally
 * the stored rows.
 */
#include "tests/productfeed/feed_test.h"
#include "webshop/feeds/selection_list.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace kzo::feeds {
namespace {

class SelectionForm : public FeedTest {
protected:
    SelectionForm()
    {
        // The quantities order the items differently from their codes, so a sort on stock cannot
        // pass by accident. The numbers go into ids by code.
        for (const auto& [code, description, quantity] : {std::tuple{"BEL", "Fietsbel", 4},
                                                          {"LAMP", "Koplamp", 9},
                                                          {"SLOT", "Ringslot", 1},
                                                          {"ZADEL", "Zadel", 6}})
            ids[code] = addItem(code, description, {{"FQTYONHAND", quantity}});
    }

    QMap<QString, int> ids;
};

// Emits the header's signal directly, which reaches the form's handler without needing the
// position of the title on screen.
void clickTitle(QWidget& form, const QString& grid, int column)
{
    Q_EMIT control<QTableView>(form, grid).horizontalHeader()->sectionClicked(column);
}

TEST_F(SelectionForm, SearchesAndAddsItemsToANamedList)
{
    openLists([&](QDialog& form) {
        // The search looks at the start of the code: all four codes contain an L, but only LAMP
        // begins with it.
        type(form, "SSTOCKCODE", "L");
        click(form, "bSearch");
        EXPECT_EQ(codesOf(form, "DBGrid1"), (QStringList{"LAMP"}));
        click(form, "BitBtn1");
        EXPECT_EQ(codesOf(form, "DBGrid2"), QStringList{"LAMP"});
        // LAMP was the only hit, and as a member of the list it is no longer a candidate.
        EXPECT_EQ(rowsOf(form, "DBGrid1"), QStringList());
        EXPECT_EQ(titlesOf(form, "DBGrid2"),
                  (QStringList{"Artikelcode", "Omschrijving", "Voorraad"}));

        type(form, "SSTOCKCODE", "");
        click(form, "bSearch");
        EXPECT_EQ(codesOf(form, "DBGrid1"), (QStringList{"BEL", "SLOT", "ZADEL"}));
        // Row 1 of BEL, SLOT and ZADEL is SLOT.
        doubleClickCell(form, "DBGrid1", 1);
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"LAMP", "SLOT"}));
        EXPECT_EQ(textOf(form, "Ltotal"), "2");
        // The cursor stays on the row number, which is now the last row.
        EXPECT_EQ(control<QAbstractItemView>(form, "DBGrid1").currentIndex().row(), 1);

        // Typing another name switches to that list at once. It is empty, so all four items are
        // candidates again, including the two that are in "default".
        type(form, "cbExportname", "fietsen");
        EXPECT_EQ(rowsOf(form, "DBGrid2"), QStringList());
        EXPECT_EQ(codesOf(form, "DBGrid1"), (QStringList{"BEL", "LAMP", "SLOT", "ZADEL"}));
        EXPECT_EQ(itemsOf(form, "cbExportname"), QStringList{"fietsen"});
        click(form, "BitBtn2");
        EXPECT_EQ(textOf(form, "Ltotal"), "4");
        EXPECT_EQ(rowsOf(form, "DBGrid1"), QStringList());
        // After adding all, the cursor is on the last of the four rows.
        EXPECT_EQ(control<QAbstractItemView>(form, "DBGrid2").currentIndex().row(), 3);
    });
    EXPECT_EQ(listed("default"), (QStringList{"LAMP", "SLOT"}));
    EXPECT_EQ(listed("fietsen"), (QStringList{"BEL", "LAMP", "SLOT", "ZADEL"}));

    // A new name is stored only once an item joins it.
    openLists([&](QDialog& form) {
        EXPECT_EQ(itemsOf(form, "cbExportname"), (QStringList{"default", "fietsen"}));
        type(form, "cbExportname", "leeg");
        EXPECT_EQ(rowsOf(form, "DBGrid2"), QStringList());
        type(form, "cbExportname", "fietsen");
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"BEL", "LAMP", "SLOT", "ZADEL"}));
    });
    EXPECT_EQ(select("select distinct SEXPORTNAME from CATALYNE order by 1"),
              (QStringList{"default", "fietsen"}));
}

TEST_F(SelectionForm, RemovesTheSelectedRowsOrAll)
{
    // The rows are inserted before any form is opened, so the table has to be made here.
    prepareLists();
    for (const char* code : {"BEL", "LAMP", "SLOT", "ZADEL"})
        addToList("default", ids[code]);
    openLists([&](QDialog& form) {
        clickCell(form, "DBGrid2", 0);
        // The second click keeps the first row selected, so rows 0 and 2, BEL and SLOT, go
        // together.
        clickCell(form, "DBGrid2", 2, 0, Qt::ControlModifier);
        click(form, "BitBtn3");
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"LAMP", "ZADEL"}));
        EXPECT_EQ(textOf(form, "Ltotal"), "2");
        EXPECT_EQ(codesOf(form, "DBGrid1"), (QStringList{"BEL", "SLOT"}));
        // A double click in the list removes the row, the counterpart of adding in the other grid.
        // Row 1 is ZADEL by now.
        doubleClickCell(form, "DBGrid2", 1);
        EXPECT_EQ(codesOf(form, "DBGrid2"), QStringList{"LAMP"});
    });
    EXPECT_EQ(listed("default"), QStringList{"LAMP"});

    // A second list with the same item shows that emptying one list leaves the others alone.
    addToList("ander", ids["BEL"]);
    openLists([&](QDialog& form) {
        click(form, "BitBtn4");
        EXPECT_EQ(rowsOf(form, "DBGrid2"), QStringList());
        EXPECT_EQ(textOf(form, "Ltotal"), "0");
        EXPECT_EQ(codesOf(form, "DBGrid1").size(), 4);
    });
    EXPECT_EQ(listed("default"), QStringList());
    EXPECT_EQ(listed("ander"), QStringList{"BEL"});
}

TEST_F(SelectionForm, SortsOnTheClickedTitleAscendingThenDescending)
{
    prepareLists();
    for (const char* code : {"SLOT", "BEL", "ZADEL"})
        addToList("default", ids[code]);
    openLists([&](QDialog& form) {
        // On stock the order is 1, 4 and 6: SLOT, BEL, ZADEL. Another click on the same title
        // reverses it, and a third turns it back.
        clickTitle(form, "DBGrid2", 2);
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"SLOT", "BEL", "ZADEL"}));
        clickTitle(form, "DBGrid2", 2);
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"ZADEL", "BEL", "SLOT"}));
        clickTitle(form, "DBGrid2", 2);
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"SLOT", "BEL", "ZADEL"}));
        // A different title starts ascending again, here on the description: Fietsbel, Ringslot,
        // Zadel.
        clickTitle(form, "DBGrid2", 1);
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"BEL", "SLOT", "ZADEL"}));

        // The candidates keep their order through a new search.
        clickTitle(form, "DBGrid1", 0);
        // The second click makes the order descending. It cannot be seen with one candidate, but
        // it shows as soon as BEL comes back below LAMP.
        clickTitle(form, "DBGrid1", 0);
        EXPECT_EQ(codesOf(form, "DBGrid1"), QStringList{"LAMP"});
        click(form, "BitBtn3");
        EXPECT_EQ(codesOf(form, "DBGrid1"), (QStringList{"LAMP", "BEL"}));
    });
}

TEST_F(SelectionForm, AddsAnItemOnlyOnceAndLosesItWithTheStockItem)
{
    prepareLists();
    SelectionList list;
    list.open("default");
    // The search statement is read from the record that prepareLists stored, so the list is tested
    // with the same SQL as the form.
    list.searchCandidates(
        TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(
            "select LLOOKUPSQL from KZO_SEARCH_FIELDS where WKZO_SEARCH_FIELDS_ID = 3000")
            .toText(),
        "STOCK.SSTOCKCODE = 'BEL'");
    list.addCurrentCandidate();
    // The first call took BEL out of the candidates, so this call and the next find nothing to
    // add.
    list.addCurrentCandidate();
    list.addAllCandidates();
    EXPECT_EQ(listed("default"), QStringList{"BEL"});
    EXPECT_EQ(list.rows().rowCount(), 1);

    addToList("ander", ids["BEL"]);
    // The item is in two lists, and the cascade of the foreign key clears both.
    db().execute("delete from STOCK where WSTOCKID = ?", {ids["BEL"]});
    EXPECT_EQ(select("select count(*) from CATALYNE"), QStringList{"0"});
}

} // namespace
} // namespace kzo::feeds
