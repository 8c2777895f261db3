/*
 * Keeps the CATALYNE row that places a stock item in the shop's list, through one data set that
 * holds the row last opened. Adding and removing both pass through write, which applies what is
 * pending and takes back a refused change.
 */
#include "webshop/shop_list.h"

#include "host/core_link.h"
#include "platform/error.h"
#include "webshop/feeds/schema.h"

namespace kzo::webshop {

ShopListEntry::ShopListEntry()
    : rows_(hostConnection(), "CATALYNE", "WCATALYNAID", DataSet::Updates::Immediate)
{
}

void ShopListEntry::open(int stockId)
{
    feeds::ensureSelectionTable();
    rows_.close();
    rows_.open("select * from CATALYNE where SEXPORTNAME = :Name and WSTOCKID = :WStockid",
               {shopListName, stockId});
}

void ShopListEntry::keep(int stockId, bool listed)
{
    if (!rows_.isOpen())
        open(stockId);
    write([&] {
        // When the row already agrees with the wish neither branch runs, so keeping a listed item
        // again adds no second row.
        if (listed && rows_.isEmpty()) {
            rows_.append();
            rows_.set("WCATALYNAID", coreLink().GetNewIdStr(feeds::listGenerator));
            rows_.set("WSTOCKID", stockId);
            rows_.set("BSELECTED", 1);
            rows_.set("SEXPORTNAME", shopListName);
            rows_.post();
        } else if (!listed && !rows_.isEmpty()) {
            rows_.remove();
        }
    });
}

void ShopListEntry::removeOpened()
{
    write([&] {
        if (rows_.isOpen() && !rows_.isEmpty())
            rows_.remove();
    });
}

void ShopListEntry::cancelPending()
{
    if (rows_.hasPendingUpdates())
        rows_.cancelUpdates();
}

// A refused change is undone, so that the rows show what the database holds and the next attempt
// starts afresh.
void ShopListEntry::write(const std::function<void()>& change)
{
    try {
        change();
        if (rows_.hasPendingUpdates())
            DataSet::applyUpdates({&rows_});
    } catch (const Error& error) {
        // Two steps, as a failure can strike at either stage: cancel drops a row still being
        // edited, cancelPending the changes posted but not yet applied.
        rows_.cancel();
        cancelPending();
        throw Error(error.message());
    }
}

} // namespace kzo::webshop
