/*
 * Runs the stock upload against a ShopPeer, from the change that a trigger logs to the level that
 * the shop receives. The rows in AUTO_UPDATE_STOCK link the two: changes to stock and document
 * lines add them, and a run sends a level for the logged items on the shop's list and then empties
 * the table. An error answer breaks that off, so the rows have to survive it for the next run.
 */
#include "host/codes.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "platform/text/formats.h"
#include "tests/webshop/shop_peer.h"
#include "tests/webshop/webshop_test.h"
#include "webshop/stock_upload.h"

namespace kzo::webshop {
namespace {

class NoteLog : public Log, public Progress {
public:
    void start(const QString&, qint64 maximum) override { steps = maximum; }
    void at(qint64) override {}
    qint64 steps = 0;
    void add(const QString& line) override { lines.append(line); }
    void replaceAll(const QString& text) override
    {
        lines = text.isEmpty() ? QStringList() : QStringList{text};
    }
    QStringList lines;
};

class StockUpload : public WebshopTest {
protected:
    // The table and triggers have to be there before a test adds stock, or its changes would go
    // unlogged and upload would send nothing.
    void SetUp() override { ensureStockLog(log); }

    void upload()
    {
        ShopService service(client, shop.url());
        // One object serves as log and progress. The key must be the one given to the peer below,
        // which answers any other signature with an error that ends the run.
        uploadStock(service, {.shopId = "S1", .stockKey = "sleutel"}, log, log);
    }

    QStringList sent()
    {
        QStringList values;
        for (const PeerRequest& request : shop.requests("/stock/update*"))
            values.append(request.query["productid"] + "=" + request.query["stock_value"]);
        return values;
    }

    QStringList logged() { return select("select WSTOCKID from AUTO_UPDATE_STOCK order by 1"); }

    NoteLog log;
    ShopPeer shop{"", "sleutel", {}};
    HttpClient client;
};

TEST_F(StockUpload, TakesWhatUnpostedInvoicesPurchasesAndQuotesHold)
{
    const int bel = addItem("BEL", "Fietsbel");
    const int slot = addItem("SLOT", "Ringslot");
    addToShop(bel);
    addToShop(slot);
    addDocuments(bel);
    db().execute("update STOCK set FQTYONHAND = 10");
    upload();
    EXPECT_EQ(sent(), (QStringList{"BEL=12", "SLOT=10"}));
    // Each sign belongs to the figure after it: 10 on hand, minus 2 invoiced, plus 5 purchased,
    // minus 1 quoted, makes 12.
    EXPECT_TRUE(log.lines.contains("BEL Total=12: Current=10- Inv=2+ Pur=5- Quo=1:"))
        << log.lines.join("\n").toStdString();
}

TEST_F(StockUpload, TheTriggersLogEveryItemWhoseStockMayHaveChanged)
{
    EXPECT_EQ(log.lines, QStringList());
    const int bel = addItem("BEL", "Fietsbel");
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Jan");
    const int invoice = TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, "");
    TDataBaseDocumentRoutines::AddDocLineStock(invoice, bel, 4, Decimal(7), Decimal(1));
    // A line without a stock item logs nothing, and neither does the last update, which sets 5
    // again and changes only the description. The two rows come from the invoice line and the
    // change to 5.
    db().execute("insert into DOCLINE (WDOCID, WDOCLINEID, WSTOCKID) values (?, 9, 0)", {invoice});
    db().execute("update STOCK set FQTYONHAND = 5");
    db().execute("update STOCK set FQTYONHAND = 5, SDESCRIPTION = 'Bel'");
    EXPECT_EQ(logged(), QStringList({QString::number(bel), QString::number(bel)}));

    // A second run finds the table and makes nothing.
    ensureStockLog(log);
    EXPECT_EQ(log.lines, QStringList());
}

TEST_F(StockUpload, SendsEachListedItemOnceAndEmptiesTheLog)
{
    const int bel = addItem("BEL", "Fietsbel", {{"FQTYONHAND", 5}});
    const int slot = addItem("SLOT", "Ringslot");
    const int half = addItem("HALF", "Halve", {{"FQTYONHAND", Decimal("2.5")}});
    addToShop(bel);
    addToShop(half);
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Jan");
    const int invoice = TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, "");
    TDataBaseDocumentRoutines::AddDocLineStock(invoice, bel, 4, Decimal(7), Decimal(1));
    // One up and one down: SLOT ends at its old level but is logged all the same.
    for (int times = 0; times < 2; ++times)
        db().execute("update STOCK set FQTYONHAND = FQTYONHAND + 0 + 1 - 1 + ? where WSTOCKID = ?",
                     {times == 0 ? 1 : -1, slot});
    db().execute("update STOCK set FQTYONHAND = 2.5 + 1 where WSTOCKID = ?", {half});
    db().execute("update STOCK set FQTYONHAND = 2.5 where WSTOCKID = ?", {half});

    upload();
    EXPECT_EQ(sent(), (QStringList{"BEL=-2", "HALF=2.5"}));
    // Counts items, not rows: BEL, SLOT and HALF, though the last two changed twice. SLOT is not
    // on the shop's list, so it is not sent, yet its rows go too.
    EXPECT_EQ(log.steps, 3);
    EXPECT_EQ(logged(), QStringList());
    EXPECT_EQ(log.lines.first(), "Starten met voorraad verwerking naar Morvane!");
    EXPECT_TRUE(log.lines.contains("BEL Total=-2: Current=5- Inv=7+ Pur=0- Quo=0:"));
    const QString halfUnit = formatNumber(Decimal("2.5"));
    EXPECT_TRUE(log.lines.contains("HALF Total=" + halfUnit + ": Current=" + halfUnit
                                   + "- Inv=0+ Pur=0- Quo=0:"));
    EXPECT_FALSE(log.lines.join("").contains("sleutel"));
    EXPECT_EQ(log.lines.last(), "Voorraad verwerken voltooid!");

    // An empty log asks only for the request id.
    upload();
    EXPECT_EQ(sent().size(), 2);
    EXPECT_EQ(shop.requests("/RPC/id*").size(), 2);
}

TEST_F(StockUpload, MakesTheListTableWhenNoSelectionFormDidYet)
{
    upload();
    EXPECT_TRUE(db().tableExists("CATALYNE"));
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(StockUpload, AnErrorAnswerStopsTheRunAndKeepsTheLog)
{
    const int bel = addItem("BEL", "Fietsbel");
    addToShop(bel);
    db().execute("update STOCK set FQTYONHAND = 3");
    // The error counts with or without an end tag. The second pass changes no stock: it sends the
    // item from the row that the first one left.
    for (const char* answer : {"<error>Onbekend artikel</error>", "x<error>Onbekend artikel"}) {
        shop.onGet("/stock/update*", {.body = answer});
        EXPECT_EQ(errorOf([&] { upload(); }), "Onbekend artikel") << answer;
        EXPECT_EQ(logged(), QStringList{QString::number(bel)});
    }
}

} // namespace
} // namespace kzo::webshop
