#include "webshop/feeds/feed_export.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "platform/text/ansi.h"
#include "platform/text/lines.h"
#include "webshop/feeds/feed_lines.h"

#include <QHash>

namespace kzo::feeds {
namespace {

// Each query reads the rows of the whole list at once; the first row of an item counts.
QHash<int, Row> rowsByItem(const QString& sql, const Params& params)
{
    QHash<int, Row> found;
    for (Row& row : hostConnection().query(sql, params)) {
        const int item = row["WSTOCKID"].toInt();
        if (!found.contains(item))
            found.insert(item, std::move(row));
    }
    return found;
}

QHash<int, Row> agreementsOf(int debtorId, const QString& listName)
{
    return TDataBaseStockRoutines::priceAgreements(
        hostConnection().query("select a.* from PRICE_AGREEMENT a"
                               " where (a.WACCOUNTID = ? or a.WACCOUNTID is null) and a.WSTOCKID in"
                               " (select c.WSTOCKID from CATALYNE c where c.SEXPORTNAME = ?)",
                               {debtorId, listName}));
}

// Hands each line of the feed, the header first, to the writer; gives what is missing, item by
// item.
QStringList walkFeed(const FeedSettings& settings, const QString& listName,
                     const std::function<void(const QString&)>& write)
{
    const QHash<int, Row> descriptions =
        rowsByItem("select d.* from STOCK_DESCRIPTIONS d"
                   " where d.WLANGUAGEID = ? and d.WSTOCKID in"
                   " (select c.WSTOCKID from CATALYNE c where c.SEXPORTNAME = ?)",
                   {settings.languageId, listName});
    const QHash<int, Row> agreements = agreementsOf(settings.debtorId, listName);
    const int priceList = TDataBaseStockRoutines::GetPriceList(settings.debtorId);
    TaxFactors taxFactors;

    QStringList log;
    write(feedHeader(settings.type));
    Statement items(hostConnection(),
                    "select s.* from CATALYNE c join STOCK s on (s.WStockid = c.WStockid)"
                    " where c.SEXPORTNAME = ? order by c.WCATALYNAID");
    for (items.open({listName}); items.next();) {
        const Row stock = items.row();
        const int id = stock["WSTOCKID"].toInt();
        FeedItem item{.stock = stock,
                      .description = descriptions.value(id),
                      .agreement = agreements.value(id),
                      .taxFactor = taxFactors.of(stock["WOUTPUTTAXID"].toInt())};
        item.price = [&](Decimal quantity) {
            return TDataBaseStockRoutines::getStockPrice(priceList, item.stock, item.agreement,
                                                         quantity);
        };
        FeedLine line = feedLine(settings, item);
        if (line.line)
            write(*line.line);
        log.append(line.log);
    }
    return log;
}

} // namespace

Feed buildFeed(const FeedSettings& settings, const QString& listName)
{
    Feed feed;
    feed.log = walkFeed(settings, listName, [&](const QString& line) { feed.lines.append(line); });
    return feed;
}

WrittenFeed writeFeed(const FeedSettings& settings, const QString& listName, const QString& path)
{
    AtomicFile file(path);
    WrittenFeed written{.items = -1}; // the header is no item
    written.log = walkFeed(settings, listName, [&](const QString& line) {
        file.write(toAnsi(line + crlf));
        ++written.items;
    });
    file.commit();
    return written;
}

} // namespace kzo::feeds
