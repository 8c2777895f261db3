// An order import that is killed half-way, as when the office's computer loses its power.
#include "host/routines/stock_routines.h"
#include "platform/io/files.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"
#include "tests/webshop/order_xml.h"

#include <QProcess>

namespace kzo {
namespace {

using webshop::TestOrder;

constexpr int orderCount = 400;
constexpr int linesPerOrder = 3;

QString manyOrders()
{
    QList<TestOrder> orders;
    for (int number = 1; number <= orderCount; ++number) {
        const QString serial = QString("%1").arg(number, 5, 10, QChar(u'0'));
        TestOrder order{.number = "W_" + serial + "001",
                        .email = "klant" + serial + "@voorbeeld.nl",
                        .name = "Klant " + serial};
        order.lines = {{.number = "BEL"}, {.number = "BEL", .quantity = "2"}, {.number = "SLOT"}};
        orders.append(order);
    }
    return webshop::documentOf(orders);
}

class KilledImport : public HostTest {
protected:
    int count(const QString& sql) { return db().queryValue(sql).toInt(); }

    // Every document holds all the lines of its order, and every debtor came with a document.
    void expectWholeOrdersOnly()
    {
        EXPECT_EQ(count("select count(*) from DOCHEAD h where (select count(*) from DOCLINE l"
                        " where l.WDOCID = h.WDOCID) <> "
                        + QString::number(linesPerOrder)),
                  0);
        EXPECT_EQ(count("select count(*) from DEBTOR d where not exists (select 1 from DOCHEAD h"
                        " where h.WACCOUNTID = d.WACCOUNTID)"),
                  0);
        EXPECT_EQ(count("select count(*) - count(distinct SEXTERNALID) from DOCHEAD"), 0);
    }
};

TEST_F(KilledImport, LeavesWholeOrdersOnlyAndTheNextImportCompletesTheRest)
{
    TDataBaseStockRoutines::AddStockItem("BEL", "Fietsbel");
    TDataBaseStockRoutines::AddStockItem("SLOT", "Ringslot");
    const QString orders = folder.filePath("orders.xml");
    writeFile(orders, manyOrders().toUtf8());
    // A file administration is used by one process at a time.
    close();

    // The import is killed half-way through an order: its debtor and head are written, its lines
    // are not.
    constexpr int killedIn = 40;
    QProcess import;
    import.start(builtFile("bin/import_orders"),
                 {folder.filePath("books.fdb"), orders, QString::number(killedIn)});
    int created = 0;
    while (created < killedIn && import.waitForReadyRead(30'000)) {
        while (import.canReadLine())
            created += import.readLine().contains(" aangemaakt");
    }
    ASSERT_EQ(import.state(), QProcess::Running) << import.readAllStandardError().toStdString();
    import.kill(); // SIGKILL: nothing of the import can tidy up
    import.waitForFinished();
    ASSERT_EQ(import.exitStatus(), QProcess::CrashExit);

    open("books");
    EXPECT_EQ(count("select count(*) from DOCHEAD"), killedIn - 1);
    EXPECT_EQ(count("select count(*) from DEBTOR"), killedIn - 1);
    expectWholeOrdersOnly();

    // The next import, from the shop's own form, adds what is missing and nothing twice.
    const PluginLibrary plugin = loadPlugin("Morvane");
    user.inWindow("Morvane", [&](QDialog& form) {
        user.picksFile(orders);
        click(form, "BProcessShopsales");
        EXPECT_THAT(textOf(form, "mlogOrders"), HasText("Bestaat al als factuur of offerte!"));
        EXPECT_THAT(textOf(form, "mlogOrders"), HasText("Klaar met verwerken!"));
    });
    plugin.menu();
    EXPECT_EQ(count("select count(*) from DOCHEAD"), orderCount);
    EXPECT_EQ(count("select count(*) from DEBTOR"), orderCount);
    expectWholeOrdersOnly();
}

} // namespace
} // namespace kzo
