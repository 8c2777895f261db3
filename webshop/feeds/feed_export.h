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

struct WrittenFeed {
    qsizetype items = 0;
    QStringList log;
};
// The same feed, written line by line as the items are read, so that a long list need not be held:
// ANSI with CR LF; the file appears only once it is whole.
WrittenFeed writeFeed(const FeedSettings& settings, const QString& listName, const QString& path);

} // namespace kzo::feeds
