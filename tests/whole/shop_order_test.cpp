// A shop order on its way through the office, with every plug-in in the real main window: it is
// imported, gets a designed extra field, is shipped and found again, and the stock it took is sent
// to the shop. The same day runs on a file and on a Firebird server.
#include "host/codes.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "tests/support/controls.h"
#include "tests/support/firebird_server.h"
#include "tests/support/host_driver.h"
#include "tests/support/lookups.h"
#include "tests/webshop/order_xml.h"
#include "tests/webshop/shop_peer.h"

#include <QTreeWidget>

namespace kzo {
namespace {

using testing::ElementsAre;
using webshop::documentOf;
using webshop::ShopPeer;
using webshop::TestOrder;

enum class Office { File, Server };

void PrintTo(Office office, std::ostream* stream)
{
    *stream << (office == Office::File ? "a file" : "a server");
}

class ShopOrder : public HostTest, public testing::WithParamInterface<Office> {
protected:
    ShopOrder()
    {
        if (GetParam() == Office::Server) {
            server.emplace();
            host.host().openAdministration(server->administration("kantoor"));
        }
        setService("MORVANE_RPC", shop.url());
    }

    // The setup form of the web shop, through the host's menu.
    void inShopSetup(std::function<void(QDialog&)> script)
    {
        user.inWindow("Morvane", std::move(script));
        host.menu("Morvane");
    }

    int documentOfOrder(const QString& number)
    {
        return db()
            .queryValue("select WDOCID from DOCHEAD where SEXTERNALID = ?", {number})
            .toInt();
    }

    // The host has no conversion of its own: the office makes the accepted quote its invoice,
    // with its number, lines and pages.
    void invoice(int documentId)
    {
        db().execute("update DOCHEAD set WTYPEID = ? where WDOCID = ?",
                     {int(DocumentType::Invoice), documentId});
    }

    std::optional<FirebirdServer> server;
    HostDriver host{*this, {"Morvane", "Catalyne", "Parvex", "Quilmars"}};
    TestOrder first{.number = "W_10000001"};
    TestOrder second{
        .number = "W_20000002", .email = "els@voorbeeld.nl", .name = "Els", .zip = "9711AB"};
    ShopPeer shop{"orders", "voorraad", documentOf({first, second}).toUtf8()};
};

TEST_P(ShopOrder, IsImportedDesignedShippedFoundAndItsStockSent)
{
    ASSERT_EQ(db().address().server.isEmpty(), GetParam() == Office::File);
    const int bell = TDataBaseStockRoutines::AddStockItem("BEL", "Fietsbel", {{"FQTYONHAND", 4}});
    const int sent =
        TDataBaseRoutines::GetAddGroupNesteled("Verzonden", GroupType::DocumentStatus1);

    // The shop link is switched on, and the orders are downloaded.
    inShopSetup([&](QDialog& form) {
        choose(form, "rgActivate", "On");
        click(form, "cbRpcDownload");
        type(form, "EShopId", "S1");
        type(form, "EPrivateKey", "orders");
        type(form, "EStockPrivate", "voorraad");
        click(form, "Button1");
        click(form, "BProcessShopsales");
        EXPECT_THAT(textOf(form, "mlogOrders"), HasText("W10000 aangemaakt"));
        EXPECT_THAT(textOf(form, "mlogOrders"), HasText("W20000 aangemaakt"));
    });
    EXPECT_EQ(select("select h.SDOCNO, h.WTYPEID, a.SDESCRIPTION, d.SPOSTALCODE,"
                     " (select count(*) from DOCLINE l where l.WDOCID = h.WDOCID"
                     " and l.WSTOCKID = ?) from DOCHEAD h join ACCOUNT a using (WACCOUNTID)"
                     " join DEBTOR d using (WACCOUNTID) order by h.WDOCID",
                     {bell}),
              (QStringList{"W10000|14|Jan Jansen|8011AA|1", "W20000|14|Els|9711AB|1"}));
    // The bell goes into the shop's list on its own page of the item.
    host.open("Artikelen", bell, [&](QDialog& screen) {
        choose(screen, "tabs", "Morvane");
        click(screen, "cbInExport");
        click(screen, "bRecordOk");
    });

    // A form of extra fields is designed for documents.
    user.inWindow("Extra velden", [&](QDialog& setup) {
        choose(setup, "rgActivate", "Aan");
        user.inWindow("Formulieren ontwerpen", [&](QDialog& window) {
            click(window, "BAddForm");
            type(window, "DBEdit1", "levering");
            type(window, "DBEdit2", "Levering");
            type(window, "DBComboBox1", "DOCHEAD");
            type(window, "DBEdit4", "XLEVERING");
            type(window, "DBCbLinkedKey", "WDOCID");
            choose(window, "DBRadioGroup1", "1 to X relation ");
            click(window, "SpeedButton1");
            user.answers("Table XLEVERING does not exsist create now ?", ModalResult::Yes);
            user.answers("Generator GEN_WXLEVERING_ID does not exsist create now ?",
                         ModalResult::Yes);
            click(window, "BSaveForm");
            click(window, "BitBtn4");
            click(window, "BAdd");
            type(window, "EColumnOrigen", "SBEZORGMOMENT");
            choose(window, "cbFieldType", "STRING");
            type(window, "ESize", "30");
            user.answers("Field is not in table, add column?", ModalResult::Yes);
            click(window, "BSaveAndBuild");
            click(window, "BSave");
        });
        click(setup, "bDesignFields");
        click(setup, "bSave");
    });
    host.menu("Extra velden");

    // Parvex sends bells by GLS, and a sent parcel gets the status "Verzonden".
    user.inWindow("Setup Parvex", [&](QDialog& setup) {
        choose(setup, "rgActivate", "Aan");
        choose(setup, "CBReadyForSendStatus", "Verzonden");
        type(setup, "EGLSNummer", "12345678");
        auto& products = control<QTreeWidget>(setup, "TreeView1");
        products.setCurrentItem(products.findItems("GLS01", Qt::MatchStartsWith).front());
        picks(user, "Voorraad code", "BEL");
        click(setup, "SpeedButton1");
        type(setup, "cbCountry", "ALL");
        choose(setup, "cbType", "2 GLS");
        click(setup, "BForceUpdate");
        click(setup, "Button1");
    });
    host.menu("Verzendingen");

    // Both orders are accepted; the first gets its delivery moment and is shipped.
    const int order = documentOfOrder(first.number);
    invoice(order);
    invoice(documentOfOrder(second.number));
    host.open("Documenten", order, [&](QDialog& screen) {
        choose(screen, "tabs", "Extra velden");
        click(screen, "bAddRow");
        type(screen, "SBEZORGMOMENT", "Dinsdag na 12 uur");
        // A new parcel shows itself when the document is saved.
        user.inWindow("Parvex", [](QDialog& parcel) {
            EXPECT_THAT(textOf(parcel, "cbproduct"), HasText("GLS01"));
            click(parcel, "BProcess");
            click(parcel, "BClose");
        });
        click(screen, "bRecordOk");
    });
    EXPECT_EQ(select("select WDOCID, SBEZORGMOMENT from XLEVERING"),
              QStringList{QString::number(order) + "|Dinsdag na 12 uur"});
    EXPECT_EQ(select("select SDOCNO, BARCODE from PARCEL_XDBSEND"),
              QStringList{"W10000|12345678000019"});
    EXPECT_EQ(select("select WREPORTINGGROUP1ID from DOCHEAD where WDOCID = ?", {order}),
              QStringList{QString::number(sent)});

    // The shipment search finds the shipped order by its postcode, and nothing else.
    const auto searchFor = [&](const QString& postcode) {
        host.show("Documenten");
        user.inWindow("SearchParvex", [&](QDialog& search) {
            type(search, "SPOSTALCODE", postcode);
            click(search, "bSearch");
            click(search, "BOk");
        });
        host.filter("Verzendingen");
        return host.rows();
    };
    EXPECT_THAT(searchFor("8011AA"), ElementsAre(HasText("W10000")));
    EXPECT_THAT(searchFor("9711AB"), testing::IsEmpty());

    // Four bells on hand, two invoiced: the shop hears of two.
    inShopSetup([&](QDialog& form) {
        choose(form, "PageControl1", "Update voorraad nivo");
        click(form, "BprocessStockQty");
        EXPECT_THAT(textOf(form, "MStockLog"), HasText("Voorraad verwerken voltooid!"));
    });
    const QList<PeerRequest> stock = shop.requests("/stock/update*");
    ASSERT_EQ(stock.size(), 1);
    EXPECT_EQ(stock[0].query["productid"], "BEL");
    EXPECT_EQ(stock[0].query["stock_value"], "2");
    EXPECT_EQ(select("select count(*) from AUTO_UPDATE_STOCK"), QStringList{"0"});
}

INSTANTIATE_TEST_SUITE_P(Office, ShopOrder, testing::Values(Office::File, Office::Server),
                         [](const auto& office) {
                             return office.param == Office::File ? "OnAFile" : "OnAServer";
                         });

} // namespace
} // namespace kzo
