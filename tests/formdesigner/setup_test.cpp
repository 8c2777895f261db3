#include "formdesigner/settings.h"
#include "formdesigner/ui/setup_dialog.h"
#include "tests/formdesigner/formdesigner_test.h"

namespace kzo::formdesigner {
namespace {

using SetupDialog = FormDesignerTest;

TEST_F(SetupDialog, StoresTheSwitchAndAddsTheStockEntrySearchOnce)
{
    const auto save = [&](const QString& choice) {
        user.inWindow("Extra velden", [&](QDialog& window) {
            EXPECT_EQ(textOf(window, "rgActivate"), settings::enabled.read() ? "Aan" : "Uit");
            choose(window, "rgActivate", choice);
            click(window, "bSave");
        });
        TSetupQuilmar().showModal();
    };
    const auto stockEntry = [&] {
        return select("select WKZO_SEARCH_FIELDS_ID, SCONTROLTYPE, LLOOKUPSQL from"
                      " KZO_SEARCH_FIELDS where SFORMNAME = 'STOCKENTRY'");
    };
    save("Uit");
    EXPECT_EQ(coreLink().ReadNwReportOp("USEQUILMARPLUGIN"), "False");
    save("Aan");
    EXPECT_EQ(coreLink().ReadNwReportOp("USEQUILMARPLUGIN"), "True");
    EXPECT_EQ(stockEntry(), QStringList{"9999|SQ|Select  stock.*  from stock"});

    // Another row that holds id 9999 keeps the type out, without a word.
    db().execute("delete from KZO_SEARCH_FIELDS");
    defineSearch("ANDERS", "select * from STOCK", {});
    db().execute("update KZO_SEARCH_FIELDS set WKZO_SEARCH_FIELDS_ID = 9999");
    save("Uit");
    EXPECT_EQ(coreLink().ReadNwReportOp("USEQUILMARPLUGIN"), "False");
    EXPECT_TRUE(stockEntry().isEmpty());

    // Nor is it added beside a type of that name in another case, which it could not stand by.
    db().execute("delete from KZO_SEARCH_FIELDS");
    defineSearch(" StockEntry", "select * from STOCK", {});
    save("Aan");
    EXPECT_EQ(select("select count(*) from KZO_SEARCH_FIELDS"), QStringList{"1"});
}

} // namespace
} // namespace kzo::formdesigner
