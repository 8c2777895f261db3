// The web shop in the demo, switched on: the shop's list of items, a default item for unknown
// codes, the stock change log, and a file of orders to import.
#include "demo/demo.h"

#include "host/core_link.h"
#include "host/routines/stock_routines.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "webshop/feeds/schema.h"
#include "webshop/log.h"
#include "webshop/settings.h"
#include "webshop/stock_upload.h"

#include <QDir>

namespace kzo::demo {
namespace {

namespace settings = webshop::settings;

const QStringList shopItems{"BND-2837", "BIN-2800", "SLT-0900", "BEL-0080", "LMP-0040"};

// The orders came in over the last two days, after the shop was last read.
QString recentOrders(QDate today)
{
    return readResource("demo/data/webshop_orders.xml")
        .replace("{{DAY-2}}", today.addDays(-2).toString(Qt::ISODate))
        .replace("{{DAY-1}}", today.addDays(-1).toString(Qt::ISODate));
}

// The log table is new, so nothing fails.
class QuietLog : public webshop::Log {
public:
    void add(const QString& line) override { throw Error(line); }
    void replaceAll(const QString&) override {}
};

} // namespace

void addWebshop()
{
    feeds::ensureSelectionTable();
    QuietLog log;
    webshop::ensureStockLog(log);
    Connection& connection = hostConnection();
    Transaction transaction(connection);
    for (const QString& code : shopItems) {
        connection.execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED, SEXPORTNAME)"
                           " values (gen_id(GEN_CATALYN, 1), ?, 1, 'MORVANE')",
                           {TDataBaseStockRoutines::GetStockID(code)});
    }
    settings::enabled.write(true);
    settings::defaultItem.write(TDataBaseStockRoutines::GetStockID("BEL-0080"));
    settings::shopId.write("demo");
    settings::listNumber.write("1");
    settings::httpBaseUrl.write("https://www.fietsonderdelen.example/images/");
    const QDate today = desktop().today();
    settings::syncDate.write(today.addDays(-3).toString("yyyyMMdd"));
    transaction.commit();

    const QString folder = coreLink().GetLocalSaveDir() + "webshop/";
    QDir().mkpath(folder);
    writeFile(folder + "bestellingen.xml", recentOrders(today).toUtf8());
}

} // namespace kzo::demo
