// Writes the product feed of one selection list.
#pragma once

#include "webshop/feeds/feed_types.h"

namespace kzo::feeds {

struct Feed {
    QStringList lines; // the header first
    QStringList log;   // what is missing, item by item
};

// The items in the order in which they joined the list.
Feed buildFeed(const FeedSettings& settings, const QString& listName);
// ANSI with CR LF; the file appears only once it is whole.
void writeFeed(const Feed& feed, const QString& path);

} // namespace kzo::feeds
