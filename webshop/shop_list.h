// The shop's own selection list, "MORVANE": whether a stock item is offered in the web shop.
#pragma once

#include "platform/db/data_set.h"

#include <functional>

namespace kzo::webshop {

inline constexpr char shopListName[] = "MORVANE";

// The list's row of one stock item. Changes reach the database at once.
class ShopListEntry {
public:
    ShopListEntry();

    // Creates the list table when it is missing, then loads the item's row.
    void open(int stockId);
    bool isListed() const { return rows_.isOpen() && !rows_.isEmpty(); }
    // Adds a row for the item, unless the last opened one had a row already. Removes the opened
    // row when the item is no longer listed. A change that fails is undone before it is raised.
    void keep(int stockId, bool listed);
    // Removes the last opened row, if there is one.
    void removeOpened();
    void cancelPending();

private:
    void write(const std::function<void()>& change);

    DataSet rows_;
};

} // namespace kzo::webshop
