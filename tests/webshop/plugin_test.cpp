/*
 * Drives the built plug-in the way the host does: through its pages in host screens, through the
 * text messages that a page receives, and through its exported entry points. The tests tick or
 * clear cbInExport, post the record and then ask inShop() which items stand in the shop's list.
 * EDIT and DELETE make a page show the state of an item, while POST and DELETE change the list.
 * Later tests provoke a clash of keys and run a second plug-in in the same process.
 */
#include "tests/support/host_driver.h"
#include "tests/webshop/webshop_test.h"

#include "hostapp/plugin_library.h"

#include <QCheckBox>
#include <QCursor>
#include <QUuid>

namespace kzo::webshop {
namespace {

using MorvanePlugin = WebshopTest;

TEST_F(MorvanePlugin, DescribesItselfAndNeedsAnOpenAdministration)
{
    EXPECT_EQ(std::pair(plugin.nameId(), plugin.groupId()), std::pair(0, 3375));
    EXPECT_FALSE(QUuid(plugin.identity()).isNull());
    // A GUID of 36 characters with its braces.
    EXPECT_EQ(plugin.identity().size(), 38);
    // The context is compared with its case: STOCK gives the first option and stock the second, as
    // do DOC and an empty context.
    for (auto [context, option] : {std::pair{"STOCK", "USEMORVNKPLIN"},
                                   {"MAIN", "USEMORVNKPLIN"},
                                   {"stock", "USEMORVANE"},
                                   {"DOC", "USEMORVANE"},
                                   {"", "USEMORVANE"}})
        EXPECT_EQ(plugin.enabled(context), (PluginAnswer{option, 44})) << context;

    // With the link gone, the entry points have to answer with an error before they use it.
    close();
    EXPECT_EQ(errorOf([&] { plugin.menu(); }), "DMQXCoreLink not assigned!");
    for (const char* entry : {"KZOAddEditItemToStockPlugin", "KZOAddEditItemToGenKzo"})
        EXPECT_EQ(errorOf([&] { plugin.createPage(entry); }), "DMQXCoreLink not assigned!");
}

TEST_F(MorvanePlugin, TheStockItemPageKeepsTheItemInTheShopsList)
{
    const int item = addItem("BEL", "Fietsbel");
    // This is the option that the plug-in names for STOCK, so it is switched on before the host
    // driver starts.
    link->WriteNwReportOp("USEMORVNKPLIN", "True");
    HostDriver host(*this, {"Morvane"});
    // The list table is made by the page when no selection form ever made it.
    host.open("Artikelen", item, [&](QDialog& screen) {
        choose(screen, "tabs", "Morvane");
        EXPECT_FALSE(isChecked(screen, "cbInExport"));
        EXPECT_FALSE(isShown(screen, "PBotom"));
        click(screen, "cbInExport");
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(inShop(), QStringList{"BEL"});
    host.open("Artikelen", item, [&](QDialog& screen) {
        EXPECT_TRUE(isChecked(screen, "cbInExport"));
        click(screen, "bRecordOk");
    });
    // Saving again without a change must not list the item twice.
    EXPECT_EQ(inShop(), QStringList{"BEL"});
    host.open("Artikelen", item, [&](QDialog& screen) {
        click(screen, "cbInExport");
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(inShop(), QStringList());

    // A new item has no number while the box is ticked, so the choice has to wait until the record
    // is saved.
    host.add("Artikelen", [&](QDialog& screen) {
        type(screen, "SSTOCKCODE", "SLOT");
        choose(screen, "tabs", "Morvane");
        click(screen, "cbInExport");
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(inShop(), QStringList{"SLOT"});
}

TEST_F(MorvanePlugin, RecordEventsReachOnlyTheStockItemPage)
{
    const int item = addItem("BEL", "Fietsbel");
    addToShop(item);
    const auto page = plugin.createPage("KZOAddEditItemToStockPlugin");
    EXPECT_EQ(page->caption(), "Morvane");
    page->send("EDIT=" + QString::number(item));
    EXPECT_TRUE(isChecked(page->widget(), "cbInExport"));
    page->send("COPY=" + QString::number(item));
    EXPECT_EQ(inShop(), QStringList{"BEL"});
    control<QCheckBox>(page->widget(), "cbInExport").setChecked(false);
    // The host may break a message anywhere.
    page->send("POST=" + QString::number(item).insert(1, "\r\n"));
    EXPECT_EQ(inShop(), QStringList());

    page->send("NEW=");
    EXPECT_FALSE(isChecked(page->widget(), "cbInExport"));
    control<QCheckBox>(page->widget(), "cbInExport").setChecked(true);
    page->send("POST=" + QString::number(item));
    EXPECT_EQ(inShop(), QStringList{"BEL"});
    page->send("DELETE=" + QString::number(item));
    EXPECT_EQ(inShop(), QStringList());

    const auto settings = plugin.createPage("KZOAddEditItemToGenKzo");
    EXPECT_EQ(settings->caption(), "Morvane");
    EXPECT_FALSE(isShown(settings->widget(), "rgActivate"));
    // The settings page gets the same message as the stock page and must not touch the list.
    settings->send("EDIT=" + QString::number(item));
    EXPECT_EQ(inShop(), QStringList());

    // Something that is not one of its pages is left alone.
    QWidget stranger;
    plugin.entry<decltype(KZOUNLOADFORM)>("KZOUNLOADFORM")(handleOf(&stranger));
    plugin.entry<decltype(KZOSTOCKUNLOADFORM)>("KZOSTOCKUNLOADFORM")(handleOf(&stranger));
    EXPECT_EQ(stranger.objectName(), "");
}

TEST_F(MorvanePlugin, APostThatTheDatabaseRefusesLeavesNothingPending)
{
    const int item = addItem("BEL", "Fietsbel");
    const int other = addItem("SLOT", "Ringslot");
    // Another list already holds the key that the generator hands out next.
    feeds::ensureSelectionTable();
    // gen_id with a step of 0 reads the generator without moving it, so adding 1 gives the key
    // that the page's next insert will draw.
    db().execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED, SEXPORTNAME)"
                 " values (gen_id(GEN_CATALYN, 0) + 1, ?, 1, 'ANDERS')",
                 {other});
    const auto page = plugin.createPage("KZOAddEditItemToStockPlugin");
    page->send("EDIT=" + QString::number(item));
    control<QCheckBox>(page->widget(), "cbInExport").setChecked(true);
    EXPECT_THAT(errorOf([&] { page->send("POST=" + QString::number(item)); }), HasText("CATALYNE"));
    EXPECT_EQ(inShop(), QStringList());
    // A generator does not go back when an insert fails, so this attempt draws the next key and
    // succeeds.
    page->send("POST=" + QString::number(item));
    EXPECT_EQ(inShop(), QStringList{"BEL"});
}

TEST_F(MorvanePlugin, DeleteShowsTheDeletedItemAndAPageOfItsOwnOpensAtTheMouse)
{
    const int listed = addItem("BEL", "Fietsbel");
    const int unlisted = addItem("SLOT", "Ringslot");
    addToShop(listed);
    const auto page = plugin.createPage("KZOAddEditItemToStockPlugin");
    page->send("EDIT=" + QString::number(listed));
    EXPECT_TRUE(isChecked(page->widget(), "cbInExport"));
    // The page turns to the item being deleted, which is not listed, so the box clears; the listed
    // item keeps its place.
    page->send("DELETE=" + QString::number(unlisted));
    EXPECT_FALSE(isChecked(page->widget(), "cbInExport"));
    EXPECT_EQ(inShop(), QStringList{"BEL"});

    // The pointer is placed before show(), because the page takes its position from it on opening.
    QCursor::setPos(130, 90);
    page->widget().show();
    EXPECT_EQ(page->widget().pos(), QPoint(130, 90));
}

TEST_F(MorvanePlugin, WorksBesideTheProductFeedsInOneProcess)
{
    const int item = addItem("BEL", "Fietsbel");
    const PluginLibrary feeds = loadPlugin("Catalyne");
    const auto page = plugin.createPage("KZOAddEditItemToStockPlugin");
    page->send("NEW=");
    control<QCheckBox>(page->widget(), "cbInExport").setChecked(true);
    page->send("POST=" + QString::number(item));
    // The script for the window is given before menu() opens it. Both plug-ins use the same table,
    // so the name MORVANE has to show the one row that the stock page wrote.
    user.inWindow("Catalyne", [](QDialog& form) {
        type(form, "cbExportname", "MORVANE");
        EXPECT_EQ(rowsOf(form, "DBGrid2").size(), 1);
    });
    feeds.menu();
    EXPECT_EQ(inShop(), QStringList{"BEL"});
}

} // namespace
} // namespace kzo::webshop
