/*
 * Works off the log of changed stock. The logged items, the listed items and their unposted
 * quantities are fetched as whole sets, then a loop looks each logged item up in memory and sends
 * its available quantity. Only a loop that ends without an error reaches the delete.
 */
#include "webshop/stock_upload.h"

#include "host/codes.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/db/script.h"
#include "platform/db/statement.h"
#include "platform/error.h"
#include "platform/io/files.h"
#include "platform/text/formats.h"
#include "webshop/feeds/schema.h"
#include "webshop/shop_list.h"

namespace kzo::webshop {
namespace {

// Shared by the log text and the value sent, so both round alike and differ only in their
// separator.
constexpr int mostDecimals = 8;

QString localNumber(Decimal number)
{
    return number.rounded(mostDecimals).toPlainText(decimalSeparator());
}

} // namespace

void ensureStockLog(Log& log)
{
    if (TDataBaseRoutines::TableExist(stockLogTable))
        return;
    runScriptPastErrors(hostConnection(), readResource("webshop/stock_log.sql"),
                        [&](const DatabaseError& error) { log.add(error.message()); });
}

ListAvailability::ListAvailability() : ListAvailability("", {}) {}

// The text of items is spliced in as a subquery and params fill its placeholders; when it is
// empty, the filter is left out and every item is summed.
ListAvailability::ListAvailability(const QString& items, const Params& params)
{
    Statement sums(hostConnection(),
                   "select l.WSTOCKID, h.WTYPEID, sum(l.FQTYSHIPPED) from DOCLINE l"
                   " join DOCHEAD h on h.WDOCID = l.WDOCID where h.BPOSTED = 0"
                   " and h.WTYPEID in (?, ?, ?)"
                       + (items.isEmpty() ? QString() : " and l.WSTOCKID in (" + items + ")")
                       + " group by 1, 2");
    // Placeholders are filled by position: the three types stand first in the statement, so the
    // caller's values have to follow them.
    Params all{DocumentType::Invoice, DocumentType::Purchase, DocumentType::Quote};
    all.insert(all.end(), params.begin(), params.end());
    for (sums.open(all); sums.next();)
        unposted_.insert({sums[0].toInt(), sums[1].toInt()}, sums[2].toDecimal());
}

// An item without unposted lines has no entry and gets default values. On hand 10, invoiced 4,
// purchased 5 and quoted 2 make 10 - 4 + 5 - 2 = 9 available.
Availability ListAvailability::of(int stockId, Decimal onHand) const
{
    const auto unposted = [&](DocumentType type) { return unposted_.value({stockId, int(type)}); };
    return {onHand, unposted(DocumentType::Invoice), unposted(DocumentType::Purchase),
            unposted(DocumentType::Quote)};
}

QString stockValue(Decimal quantity)
{
    return quantity.rounded(mostDecimals).toPlainText(u'.');
}

void uploadStock(ShopService& service, const ShopAccount& account, Log& log, Progress& progress)
{
    feeds::ensureSelectionTable();
    Connection& db = hostConnection();
    int highest = 0;
    // Ids 5 and 9 of one item come back as a single row with 9, so the item is sent once however
    // often it was logged.
    const Rows logged = db.query("Select max( WAUTO_UPDATE_ID),WSTOCKID from AUTO_UPDATE_STOCK"
                                 " group by WSTOCKID");
    const QString answer = service.requestIdAnswer(account.shopId);
    log.clear();
    // An answer in which no id is found is used whole as the request id.
    const QString requestId = idIn(answer).value_or(answer);
    log.add("Starten met voorraad verwerking naar Morvane!");
    // The logged items of the list and their unposted quantities are read at once, not one by one.
    const QString loggedOfList = "select WSTOCKID from CATALYNE where SEXPORTNAME = ? and WSTOCKID"
                                 " in (select WSTOCKID from AUTO_UPDATE_STOCK)";
    QHash<int, Row> listed;
    Statement items(db, "select s.SSTOCKCODE, s.FQTYONHAND, c.* from CATALYNE c join STOCK s on"
                        " s.WSTOCKID = c.WSTOCKID where c.SEXPORTNAME = ? and c.WSTOCKID in"
                        " (select WSTOCKID from AUTO_UPDATE_STOCK)");
    for (items.open({shopListName}); items.next();) {
        if (const int stockId = items["WSTOCKID"].toInt(); !listed.contains(stockId))
            listed.insert(stockId, items.row());
    }
    const ListAvailability unposted(loggedOfList, {shopListName});
    progress.start("Verwerken voorraad nivo...", qint64(logged.size()));
    qint64 done = 0;
    for (const Row& entry : logged) {
        progress.at(++done);
        // Taken before the skip below, so entries of items outside the list are deleted at the end
        // too.
        highest = std::max(highest, entry[0].toInt());
        const int stockId = entry[1].toInt();
        const Row item = listed.value(stockId);
        if (!item)
            continue;
        const QString code = item["SSTOCKCODE"].toText();
        const Availability stock = unposted.of(stockId, item["FQTYONHAND"].toDecimal());
        log.add(code + " Total=" + localNumber(stock.available()) + ":" + " Current="
                + localNumber(stock.onHand) + "-" + " Inv=" + localNumber(stock.invoiced) + "+"
                + " Pur=" + localNumber(stock.purchased) + "-" + " Quo=" + localNumber(stock.quoted)
                + ":");
        const QString value = stockValue(stock.available());
        // The key is signed, never logged.
        log.add(account.shopId + code + value + requestId);
        log.add(digest(account.shopId + account.stockKey + code + value + requestId));
        // Throwing skips the delete, so the next run sends items again that were already sent;
        // each value is a full quantity, not a difference.
        if (const auto error =
                stockUpdateFault(service.updateStock(account, code, value, requestId)))
            throw Error(*error);
    }
    // An entry logged with a higher id during the sending stays for the next run.
    db.execute("delete from AUTO_UPDATE_STOCK where WAUTO_UPDATE_ID <= ?", {highest});
    log.add("Voorraad verwerken voltooid!");
}

} // namespace kzo::webshop
