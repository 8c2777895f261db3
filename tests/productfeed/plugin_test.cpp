/*
 * Loads the built plug-in and checks what it tells the host, what its first opening adds to the
 * database and how its menu entry behaves. Opening the form creates the list table, its generator,
 * the image column and the search fields when they are absent, so the tests start from an
 * administration without them and read the system tables afterwards.
 */
#include "tests/productfeed/feed_test.h"
#include "tests/support/host_driver.h"

#include <QUuid>

namespace kzo::feeds {
namespace {

using Plugin = FeedTest;

TEST_F(Plugin, DescribesItselfAndNeedsAnOpenAdministration)
{
    EXPECT_EQ(std::pair(plugin.nameId(), plugin.groupId()), std::pair(3392, 3375));
    EXPECT_FALSE(QUuid(plugin.identity()).isNull());
    // The identity is written with its braces: 36 characters and 2.
    EXPECT_EQ(plugin.identity().size(), 38);
    for (const char* context : {"", "STOCK", "MAIN", "DOC"})
        EXPECT_EQ(plugin.enabled(context), (PluginAnswer{"USECATLYNE", 90})) << context;

    // With the administration closed, the menu entry must fail with a message and not open a form.
    close();
    EXPECT_EQ(errorOf([&] { plugin.menu(); }), "DMQXCoreLink not assigned!");
}

TEST_F(Plugin, FirstOpeningCreatesTheListTableAndASecondCreatesNothing)
{
    // Asks for the whole range 3000 to 3007, so that rows created beyond the expected five would
    // show up as well.
    const auto searchRows = [&] {
        return select("select WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN,"
                      " WCOLUMNTRANSLATION, WCONTROLX, WCONTROLY, WCONTROLWIDTH,"
                      " WCONTROLHEIGTH, SCONTROLTYPE, WLENGTH, SUSESTRINGLIKE"
                      " from KZO_SEARCH_FIELDS where WKZO_SEARCH_FIELDS_ID between 3000 and 3007"
                      " order by WKZO_SEARCH_FIELDS_ID");
    };
    addItem("BEL", "Fietsbel");
    // Used for both openings: the second must look exactly like the first, with the empty list
    // "default" and the one item as a candidate.
    const auto shown = [&](QDialog& form) {
        EXPECT_EQ(textOf(form, "cbExportname"), "default");
        EXPECT_EQ(rowsOf(form, "DBGrid2"), QStringList());
        EXPECT_EQ(codesOf(form, "DBGrid1"), QStringList{"BEL"});
        EXPECT_EQ(titlesOf(form, "DBGrid1"),
                  (QStringList{"Artikelcode", "Omschrijving", "Voorraad"}));
        EXPECT_EQ(textOf(form, "Ltotal"), "0");
        EXPECT_FALSE(isShown(form, "BShow"));
        EXPECT_EQ(textOf(form, "cbExportType"), "");
    };
    openLists(shown);

    EXPECT_TRUE(db().tableExists("CATALYNE"));
    EXPECT_TRUE(db().generatorExists("GEN_CATALYN"));
    EXPECT_TRUE(db().columnExists("STOCK", "X_PRODUCTS_IMAGE"));
    // Both rules must cascade, so that deleting a stock item also takes it out of the lists.
    EXPECT_EQ(select("select RDB$CONSTRAINT_NAME from RDB$REF_CONSTRAINTS"
                     " where RDB$CONSTRAINT_NAME = 'FK_CATALYNE_STOCK'"
                     " and RDB$UPDATE_RULE = 'CASCADE' and RDB$DELETE_RULE = 'CASCADE'")
                  .size(),
              1);
    EXPECT_EQ(select("select distinct RDB$USER from RDB$USER_PRIVILEGES"
                     " where RDB$RELATION_NAME = 'CATALYNE' and RDB$GRANT_OPTION = 1"),
              QStringList{"SYSDBA"});
    const QStringList created{"3000|CATALYN|SQL|0|0|0|0|0|SQ|0|null",
                              "3001|CATALYN|STOCK.SSTOCKCODE|652|10|15|100|15|S|15|E",
                              "3002|CATALYN|STOCK.SDESCRIPTION|178|115|15|150|15|S|35|B",
                              "3003|CATALYN|STOCK.FQTYONHAND|227|270|15|100|15|F|35|",
                              "3007|CATALYNX|SQL|0|0|0|0|0|SQ|0|null"};
    EXPECT_EQ(searchRows(), created);

    openLists(shown);
    // A second round of inserts would show here as extra or changed rows.
    EXPECT_EQ(searchRows(), created);
}

TEST_F(Plugin, StopsTheCreationAtTheFirstFailingStatement)
{
    // The generator is in the way, so its creation fails. The table, made before it, remains, and
    // the search fields, which come after it, are not reached.
    db().execute("create generator GEN_CATALYN");
    EXPECT_THAT(errorOf([&] { plugin.menu(); }), HasText("GEN_CATALYN"));
    EXPECT_TRUE(db().tableExists("CATALYNE"));
    EXPECT_EQ(select("select count(*) from KZO_SEARCH_FIELDS where SFORMNAME starting 'CATALYN'"),
              QStringList{"0"});
}

TEST_F(Plugin, OpensFromTheHostsMenuAndGivesTheFormsModalResult)
{
    addItem("BEL", "Fietsbel");
    addItem("SLOT", "Ringslot");
    HostDriver host(*this, {"Catalyne"});
    // The host's own list of items is open while the image column is added.
    host.show("Artikelen");
    user.inWindow("Catalyne", [](QDialog& form) {
        // Adds all candidates, so both items land in the list.
        click(form, "BitBtn2");
        EXPECT_EQ(codesOf(form, "DBGrid2"), (QStringList{"BEL", "SLOT"}));
    });
    host.menu("Selecties en productfeeds");
    EXPECT_EQ(listed("default"), (QStringList{"BEL", "SLOT"}));
    // The host's own list still shows its two items after the column was added underneath it.
    EXPECT_EQ(host.rows().size(), 2);

    // Closed by its close box.
    EXPECT_EQ(openLists([](QDialog&) {}), int(ModalResult::Cancel));
}

} // namespace
} // namespace kzo::feeds
