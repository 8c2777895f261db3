// The shop's stock levels: triggers log every item whose stock may have changed, and the upload
// sends each logged item of the shop's list once, then empties the log up to what it read.
#pragma once

#include "platform/db/row.h"
#include "platform/text/decimal.h"
#include "webshop/log.h"
#include "webshop/shop_requests.h"

#include <QHash>

namespace kzo::webshop {

inline constexpr char stockLogTable[] = "AUTO_UPDATE_STOCK";

// Creates the log table and its triggers when the table is missing. A failing statement is
// written to the log and the next one runs.
void ensureStockLog(Log& log);

// On hand, less what unposted invoices and quotes take, plus unposted purchases.
struct Availability {
    Decimal onHand, invoiced, purchased, quoted;
    Decimal available() const { return onHand - invoiced + purchased - quoted; }
};

// What the unposted documents hold of many items, read in one pass: of every item, or of those that
// a query of WSTOCKID gives. For most of a shop's items the first is less work: the unposted lines
// are read either way, and the query would be run again for each of them.
class ListAvailability {
public:
    ListAvailability();
    ListAvailability(const QString& items, const Params& params);
    Availability of(int stockId, Decimal onHand) const;

private:
    QHash<std::pair<int, int>, Decimal> unposted_; // by item and document type
};

// "0.########" with "." as separator.
QString stockValue(Decimal quantity);

// Sends every logged item of the list; an "<error>" answer, or one cut off inside a tag, stops the
// run and keeps the log.
void uploadStock(ShopService& service, const ShopAccount& account, Log& log, Progress& progress);

} // namespace kzo::webshop
