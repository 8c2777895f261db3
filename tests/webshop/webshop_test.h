// The built Morvane.kz5 on an administration with stock items, and the shop's list.
#pragma once

#include "host/routines/stock_routines.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"
#include "webshop/feeds/schema.h"

namespace kzo::webshop {

class WebshopTest : public HostTest {
protected:
    int addItem(const QString& code, const QString& description, Fields more = {})
    {
        return TDataBaseStockRoutines::AddStockItem(code, description, std::move(more));
    }

    void addToShop(int item)
    {
        feeds::ensureSelectionTable();
        db().execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED, SEXPORTNAME)"
                     " values (gen_id(GEN_CATALYN, 1), ?, 1, 'MORVANE')",
                     {item});
    }

    QStringList inShop()
    {
        return select("select s.SSTOCKCODE from CATALYNE c join STOCK s using (WSTOCKID)"
                      " where c.SEXPORTNAME = 'MORVANE' order by s.SSTOCKCODE");
    }

    // Opens the settings form through the plug-in's menu entry.
    void openSettings(std::function<void(QDialog&)> script)
    {
        user.inWindow("Morvane", std::move(script));
        plugin.menu();
    }

    PluginLibrary plugin = loadPlugin("Morvane");
};

} // namespace kzo::webshop
