// The built Catalyne.kz5 on an administration with stock items, and helpers to fill lists.
#pragma once

#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"
#include "webshop/feeds/schema.h"

namespace kzo::feeds {

class FeedTest : public HostTest {
protected:
    // The table and the image column, as the first opening of the form leaves them.
    void prepareLists()
    {
        ensureSelectionTable();
        ensureImageColumn();
    }

    int addItem(const QString& code, const QString& description, Fields more = {})
    {
        return TDataBaseStockRoutines::AddStockItem(code, description, std::move(more));
    }

    void addToList(const QString& list, int item)
    {
        db().execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, SEXPORTNAME)"
                     " values (gen_id(GEN_CATALYN, 1), ?, ?)",
                     {item, list});
    }

    QStringList listed(const QString& list)
    {
        return select("select s.SSTOCKCODE from CATALYNE c join STOCK s using (WSTOCKID)"
                      " where c.SEXPORTNAME = ? order by s.SSTOCKCODE",
                      {list});
    }

    // Opens the selection form through the plug-in's menu entry and returns its modal result.
    int openLists(std::function<void(QDialog&)> script)
    {
        user.inWindow("Catalyne", std::move(script));
        return plugin.menu();
    }

    PluginLibrary plugin = loadPlugin("Catalyne");
};

// The first cell of each row of a grid.
inline QStringList codesOf(const QWidget& window, const QString& grid)
{
    QStringList codes;
    for (const QString& row : rowsOf(window, grid))
        codes.append(row.section(u'|', 0, 0));
    return codes;
}

} // namespace kzo::feeds
