// The lines of the feed files, each built from the rows of one item.
#pragma once

#include "platform/db/row.h"
#include "webshop/feeds/feed_types.h"

#include <functional>
#include <optional>

namespace kzo::feeds {

struct FeedItem {
    Row stock;       // the columns of STOCK, with X_PRODUCTS_IMAGE
    Row description; // of STOCK_DESCRIPTIONS in the chosen language; empty without one
    Row agreement;   // of PRICE_AGREEMENT, the debtor's own before the general one; or empty
    Decimal taxFactor;
    // The unit price for the debtor at a quantity.
    std::function<Decimal(Decimal quantity)> price;
};

struct FeedLine {
    std::optional<QString> line; // none when the item is left out
    QStringList log;
};

QString feedHeader(FeedType type);
FeedLine feedLine(const FeedSettings& settings, const FeedItem& item);

} // namespace kzo::feeds
