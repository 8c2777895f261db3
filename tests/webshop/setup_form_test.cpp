/*
 * Drives the settings form as a user would, through its controls, and then compares what it left
 * in the stored parameters, the database and the requests at a ShopPeer. openSettings runs a
 * callback while the form is open, so the answer to a window or notice that a click brings up has
 * to be set on user before that click. Stored settings outlast one opening of the form, which lets
 * a test open it again and see what was kept.
 */
#include "platform/io/files.h"
#include "platform/text/ansi.h"
#include "tests/support/host_driver.h"
#include "tests/webshop/order_xml.h"
#include "tests/webshop/shop_peer.h"
#include "tests/webshop/webshop_test.h"

#include <QDateEdit>
#include <QTimeEdit>

#include <atomic>

namespace kzo::webshop {
namespace {

using namespace Qt::StringLiterals;
using SetupForm = WebshopTest;

// Gives date and time as one 14-digit text, the shape of the change_time in an order request.
QString shownMoment(QDialog& form)
{
    return control<QDateEdit>(form, "dtDate").date().toString("yyyyMMdd")
           + control<QTimeEdit>(form, "dtTime").time().toString("HHmmss");
}

TEST_F(SetupForm, ShowsTheDefaultsWhenNothingIsStored)
{
    openSettings([&](QDialog& form) {
        EXPECT_EQ(itemsOf(form, "PageControl1"),
                  (QStringList{"Orders", "Update voorraad nivo", "Artikelen", "Instellen"}));
        EXPECT_EQ(textOf(form, "rgActivate"), "Off");
        for (const char* edit : {"EPrivateKey", "EStockPrivate", "EUsername", "EPassword",
                                 "EFtpServer", "EShopId", "EDefItem", "EAccount"})
            EXPECT_EQ(textOf(form, edit), "") << edit;
        EXPECT_EQ(textOf(form, "EProductLijstNr"), "");
        EXPECT_TRUE(isChecked(form, "cbUploadImages"));
        EXPECT_TRUE(isChecked(form, "cbUPload"));
        EXPECT_FALSE(isChecked(form, "cbRpcDownload"));
        EXPECT_FALSE(isChecked(form, "cbSyncStock"));
        EXPECT_EQ(shownMoment(form), "20080101000000");
        click(form, "Button1");
    });
    EXPECT_EQ(link->ReadSysParam("MORVAN_ACC", "x", 0), "0");
    EXPECT_EQ(link->ReadSysParam("MORVAN_DEFFITEM", "x", 0), "0");
    EXPECT_FALSE(db().tableExists("AUTO_UPDATE_STOCK"));
}

TEST_F(SetupForm, ReadsTheStoredSyncPointOrFallsBack)
{
    // A text that is too short, or that gives no real date or time such as month 13 or hour 25,
    // falls back to 1 January 2008 at midnight. In a text of full length an unreadable part counts
    // as its lowest value: 2024ab05 becomes January and 10xx12 becomes minute 00.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"20240305", "101112", "20240305101112"},
        {"2024", "1011", "20080101000000"},
        {"2024ab05", "10xx12", "20240105100012"},
        {"20241305", "256161", "20080101000000"}};
    for (const auto& [date, time, shown] : cases) {
        link->WriteNwReportOp("MORVA_SYNCDATE", date);
        link->WriteNwReportOp("MORVA_SYNCTIME", time);
        openSettings([&](QDialog& form) { EXPECT_EQ(shownMoment(form), shown) << date << time; });
    }
}

TEST_F(SetupForm, SavingSwitchesTheLinkOnAndKeepsTheKeysProtected)
{
    // The second pass saves over what the first one made: the table and triggers are there
    // already, yet Mlog must stay empty and the trigger count below must stay at two.
    for (int time = 0; time < 2; ++time) {
        openSettings([&](QDialog& form) {
            choose(form, "rgActivate", "On");
            type(form, "EPrivateKey", "orders-geheim");
            type(form, "EPassword", "ftp-geheim");
            click(form, "Button1");
            EXPECT_EQ(textOf(form, "Mlog"), "");
        });
    }
    EXPECT_EQ(link->ReadNwReportOp("USEMORVNKPLIN"), "True");
    EXPECT_TRUE(db().tableExists("AUTO_UPDATE_STOCK"));
    EXPECT_EQ(
        select(
            "select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME starting 'INS_AUTO_UPLOAD'"),
        QStringList{"2"});
    EXPECT_FALSE(link->ReadLongReportOp("MORVA_PKEY").contains("geheim"));
    EXPECT_FALSE(link->ReadNwReportOp("MORVA_FTPPASS").contains("geheim"));
    openSettings([&](QDialog& form) { EXPECT_EQ(textOf(form, "EPrivateKey"), "orders-geheim"); });
}

TEST_F(SetupForm, ImportsPickedOrdersAndMovesTheSyncPoint)
{
    addItem("BEL", "Fietsbel");
    const QString file = folder.filePath("orders.xml");
    writeFile(file, documentOf({TestOrder{}}).toUtf8());
    openSettings([&](QDialog& form) {
        // Without a private key nothing is asked of the shop, whose address is not even set.
        click(form, "cbRpcDownload");
        type(form, "EShopId", "S1");
        user.picksFile(file);
        click(form, "BProcessShopsales");
        EXPECT_EQ(user.lastFileRequest.start, link->GetLocalSaveDir());
        EXPECT_THAT(textOf(form, "mlogOrders"), HasText("W10000 aangemaakt"));
        EXPECT_EQ(shownMoment(form), "20240305101112");
    });
    // The import itself stores the new point, the moment of the order, without a click on Button1.
    EXPECT_EQ(link->ReadNwReportOp("MORVA_SYNCDATE"), "20240305");
    EXPECT_EQ(link->ReadNwReportOp("MORVA_SYNCTIME"), "101112");
    EXPECT_EQ(select("select SDOCNO from DOCHEAD"), QStringList{"W10000"});
    // A picked file stays where it is, unlike a downloaded one, which is gone after the import.
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SetupForm, DownloadsOrdersInTheHostAndSendsTheStockLevelsAfter)
{
    const int bel = addItem("BEL", "Fietsbel", {{"FQTYONHAND", 4}});
    addToShop(bel);
    ShopPeer shop("orders", "voorraad", documentOf({TestOrder{}}).toUtf8());
    setService("MORVANE_RPC", shop.url());
    // Each run asks for a request id first; the stock run must find the order file removed.
    const QString downloads = link->GetLocalSaveDir() + "downloads";
    std::atomic<qsizetype> mostDownloads = 0;
    shop.onGet("/RPC/id*", [&](const PeerRequest&) {
        mostDownloads =
            std::max(mostDownloads.load(), QDir(downloads).entryList(QDir::Files).size());
        return PeerAnswer{.body = "<rpc><id>R7</id></rpc>"};
    });
    HostDriver host(*this, {"Morvane", "Catalyne"});
    const auto importTwice = [&](QDialog& form) {
        // Saving with On comes first, since it makes the triggers that log the stock change of the
        // imported quote; without them the stock run would have nothing to send.
        choose(form, "rgActivate", "On");
        click(form, "Button1");
        click(form, "cbRpcDownload");
        click(form, "cbSyncStock");
        type(form, "EShopId", "S1");
        type(form, "EPrivateKey", "orders");
        type(form, "EStockPrivate", "voorraad");
        click(form, "BProcessShopsales");
        EXPECT_EQ(textOf(form, "PageControl1"), "Update voorraad nivo");
        EXPECT_THAT(textOf(form, "MStockLog"), HasText("Voorraad verwerken voltooid!"));
        click(form, "BProcessShopsales");
        EXPECT_THAT(textOf(form, "mlogOrders"),
                    HasText("W10000 Bestaat al als factuur of offerte!"));
    };
    user.inWindow("Morvane", importTwice);
    host.menu("Morvane");
    const QList<PeerRequest> orders = shop.requests("/RPC/orders/list*");
    ASSERT_EQ(orders.size(), 2);
    EXPECT_EQ(orders[0].query["change_time"], "20080101000000");
    EXPECT_EQ(orders[1].query["change_time"], "20240305101112");
    EXPECT_EQ(orders[0].header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(orders[0].header("Accept"), "text/html, */*");
    EXPECT_EQ(select("select count(*) from DOCHEAD"), QStringList{"1"});
    // The quote takes the ordered bell from what can be sold; only the first run logged it.
    const QList<PeerRequest> stock = shop.requests("/stock/update*");
    ASSERT_EQ(stock.size(), 1);
    EXPECT_EQ(stock[0].query["stock_value"], "3");
    // Two runs with two ids each, one for the orders and one for the stock, although the second
    // stock run finds an empty log and sends no level.
    EXPECT_EQ(shop.requests("/RPC/id*").size(), 4);
    EXPECT_EQ(mostDownloads, 0);
    EXPECT_EQ(QDir(downloads).entryList(QDir::Files), QStringList());
}

// The shop writes UTF-8 and says so in the declaration, without a byte-order mark.
TEST_F(SetupForm, ReadsADownloadAsTheEncodingThatItDeclares)
{
    addItem("BEL", "Fietsbel");
    const QString name = u"Zoë O’Brïen 😀"_s;
    const QString declared = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    const QString document = documentOf({TestOrder{.name = name}});
    // Runs one download from a peer of its own and gives the names of the accounts of type 1
    // afterwards. The address is set anew in each call, since the peer lives only that long. An
    // empty notice means that no message is expected.
    const auto download = [&](const QByteArray& orders, const QString& notice) {
        ShopPeer shop("orders", "voorraad", orders);
        setService("MORVANE_RPC", shop.url());
        openSettings([&](QDialog& form) {
            // The box keeps its state between openings, so a second click would switch the
            // download off.
            if (!isChecked(form, "cbRpcDownload"))
                click(form, "cbRpcDownload");
            type(form, "EShopId", "S1");
            type(form, "EPrivateKey", "orders");
            if (!notice.isEmpty())
                user.reads(notice);
            click(form, "BProcessShopsales");
        });
        return select("select SDESCRIPTION from ACCOUNT where WACCOUNTTYPEID = 1");
    };
    // Bytes that are no UTF-8 are refused before anything is stored.
    QString lying = document;
    // ANSI has no smiley, so it goes first. What is left is not UTF-8: the ë of Zoë is a single
    // byte above 0x7F with a space after it, where UTF-8 needs a continuation byte.
    lying.replace(u"😀"_s, "").replace("<?xml version=\"1.0\"?>", declared);
    EXPECT_EQ(download(toAnsi(lying), "zegt UTF-8 te zijn"), QStringList());
    EXPECT_EQ(select("select count(*) from DOCHEAD"), QStringList{"0"});
    EXPECT_EQ(link->ReadNwReportOp("MORVA_SYNCDATE"), "20080101");

    QString utf8 = document;
    utf8.replace("<?xml version=\"1.0\"?>", declared);
    EXPECT_EQ(download(utf8.toUtf8(), {}), QStringList{name});
    // Without a declaration the file is ANSI, as it always was.
    db().execute("delete from DOCLINE");
    db().execute("delete from DOCHEAD");
    EXPECT_EQ(download(document.toUtf8(), {}), QStringList{fromAnsi(name.toUtf8())});

    // A byte-order mark promises as much as a declaration does.
    db().execute("delete from DOCLINE");
    db().execute("delete from DOCHEAD");
    QString unpaired = lying;
    // Half a surrogate pair makes the text invalid as UTF-16. Its declaration still says utf-8,
    // but the mark decides, so the notice names UTF-16.
    unpaired.replace(u"Zoë"_s, QString(QChar(0xd800)));
    // The units are copied in memory order, which fits the mark ff fe only on a little-endian
    // machine.
    const QByteArray utf16(reinterpret_cast<const char*>(unpaired.utf16()), unpaired.size() * 2);
    for (const auto& [bytes, claim] :
         {std::pair<QByteArray, QString>{"\xef\xbb\xbf" + toAnsi(lying), "UTF-8"},
          {"\xff\xfe" + utf16, "UTF-16"}}) {
        EXPECT_EQ(download(bytes, "zegt " + claim
                                      + " te zijn, maar is dat niet. Er is niets"
                                        " ingelezen."),
                  QStringList{fromAnsi(name.toUtf8())})
            << claim;
        EXPECT_EQ(select("select count(*) from DOCHEAD"), QStringList{"0"}) << claim;
    }
    // A value keeps a mark of its own, as the database keeps it.
    const QString marked = u"\ufeffZoë"_s;
    EXPECT_EQ(download("\xef\xbb\xbf" + documentOf({TestOrder{.name = marked}}).toUtf8(), {}),
              QStringList{marked});
}

TEST_F(SetupForm, EditsTheShopsSelectionList)
{
    addItem("BEL", "Fietsbel");
    openSettings([&](QDialog& form) {
        // Set before the click on BSelectItems, which opens the window that this callback works
        // in.
        user.inWindow("Catalyne", [](QDialog& lists) {
            EXPECT_FALSE(isShown(lists, "Panel1"));
            click(lists, "BitBtn2");
        });
        click(form, "BSelectItems");
    });
    EXPECT_EQ(inShop(), QStringList{"BEL"});
}

} // namespace
} // namespace kzo::webshop
