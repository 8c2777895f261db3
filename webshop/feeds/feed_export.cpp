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

// Rows that belong to rows of the list, walked beside its items: each query gives the list row's
// WCATALYNAID first and is in the order of those ids, as the items are. Nothing of the whole list
// is held.
class AlongTheList {
public:
    AlongTheList(const QString& sql, const Params& params) : rows_(hostConnection(), sql)
    {
        rows_.open(params);
        more_ = rows_.next();
    }

    // The rows of the list row with this id; the ids must come in rising order.
    Rows of(qint64 listRow)
    {
        while (more_ && rows_[0].toInt64() < listRow)
            more_ = rows_.next();
        Rows found;
        while (more_ && rows_[0].toInt64() == listRow) {
            found.push_back(rows_.row());
            more_ = rows_.next();
        }
        return found;
    }

private:
    Statement rows_;
    bool more_ = false;
};

// The columns of a result from one to another, as a row of their own has them.
std::shared_ptr<const Columns> columnsBetween(const Columns& all, int from, int to)
{
    return std::make_shared<const Columns>(
        std::vector<Column>(all.begin() + from, all.begin() + to));
}

// Hands each line of the feed, the header first, to the writer; gives what is missing, item by
// item.
QStringList walkFeed(const FeedSettings& settings, const QString& listName,
                     const std::function<void(const QString&)>& write)
{
    using Stock = TDataBaseStockRoutines;
    AlongTheList agreements("select c.WCATALYNAID, " + Stock::agreementPriceColumns("a") + ", "
                                + agreementColumns("a")
                                + " from CATALYNE c join PRICE_AGREEMENT a"
                                  " on a.WSTOCKID = c.WSTOCKID and (a.WACCOUNTID = ? or"
                                  " a.WACCOUNTID is null) where c.SEXPORTNAME = ?"
                                  " order by c.WCATALYNAID",
                            {settings.debtorId, listName});
    const int priceList = Stock::GetPriceList(settings.debtorId);
    TaxFactors taxFactors;

    QStringList log;
    write(feedHeader(settings.type));
    // A description's key is its item and language, so the item has at most one here; it comes in
    // the item's row, in the columns after DESCRIBED, which is null where there is none.
    Statement items(hostConnection(),
                    "select c.WCATALYNAID, s.WOUTPUTTAXID, " + stockColumnsOf(settings.type, "s")
                        + ", " + Stock::itemPriceColumns("s") + ", d.WSTOCKID as DESCRIBED, "
                        + descriptionColumns("d")
                        + " from CATALYNE c join STOCK s on (s.WStockid = c.WStockid)"
                          " left join STOCK_DESCRIPTIONS d on d.WSTOCKID = c.WSTOCKID"
                          " and d.WLANGUAGEID = ? where c.SEXPORTNAME = ?"
                          " order by c.WCATALYNAID");
    const Columns& columns = *items.columns();
    const int listRowColumn = columns.indexOf("WCATALYNAID");
    const int taxColumn = columns.indexOf("WOUTPUTTAXID");
    const int described = columns.indexOf("DESCRIBED");
    const auto stockColumns = columnsBetween(columns, 0, described);
    const auto descriptionOnly = columnsBetween(columns, described + 1, columns.size());
    for (items.open({settings.languageId, listName}); items.next();) {
        std::vector<Value> values = items.values();
        const qint64 listRow = values[listRowColumn].toInt64();
        const int tax = values[taxColumn].toInt();
        Row description;
        if (!values[described].isNull())
            description =
                Row(descriptionOnly, {std::make_move_iterator(values.begin() + described + 1),
                                      std::make_move_iterator(values.end())});
        values.resize(described);
        FeedItem item{.stock = Row(stockColumns, std::move(values)),
                      .description = std::move(description),
                      .agreement = Stock::firstAgreement(agreements.of(listRow)),
                      .taxFactor = taxFactors.of(tax)};
        item.price = [&](Decimal quantity) {
            return Stock::getStockPrice(priceList, item.stock, item.agreement, quantity);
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
    // Lines go to the file in blocks of about this size.
    constexpr qsizetype block = 64 * 1024;
    AtomicFile file(path);
    QByteArray bytes;
    bytes.reserve(2 * block);
    WrittenFeed written{.items = -1}; // the header is no item
    written.log = walkFeed(settings, listName, [&](const QString& line) {
        appendAnsi(bytes, line);
        bytes.append(crlf);
        if (bytes.size() >= block) {
            file.write(bytes);
            bytes.resize(0);
        }
        ++written.items;
    });
    file.write(bytes);
    file.commit();
    return written;
}

} // namespace kzo::feeds
