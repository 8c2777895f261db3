// The lines of the feed files, each built from the rows of one item.
#pragma once

#include "platform/db/row.h"
#include "webshop/feeds/feed_types.h"

#include <functional>
#include <optional>

namespace kzo::feeds {

struct FeedItem {
    Row stock;       // the columns of STOCK that the lines read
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

// What the lines read, with a table's alias, as select lists: of STOCK, besides WOUTPUTTAXID
// and the columns of its price; of STOCK_DESCRIPTIONS; and of PRICE_AGREEMENT, besides those of
// the price.
QString stockColumnsOf(FeedType type, const QString& alias);
QString descriptionColumns(const QString& alias);
QString agreementColumns(const QString& alias);

QString feedHeader(FeedType type);
FeedLine feedLine(const FeedSettings& settings, const FeedItem& item);

} // namespace kzo::feeds
