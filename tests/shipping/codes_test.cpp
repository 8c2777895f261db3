/*
 * Drives the shipment search window and the list of registered codes with scripted clicks, then
 * checks what they leave in the database and which links they open. The search test stores its own
 * parcels and runs the SQL fragment that the plugin returns against DOCHEAD. The list tests first
 * process a GLS parcel, so that there is a registered code to show. A window's script is handed
 * over before the message that opens the window.
 */
#include "tests/shipping/shipping_test.h"

namespace kzo::shipping {
namespace {

class ShipmentCodesTest : public ShippingTest {
protected:
    // The ids that the host's list is left with.
    QStringList searchFor(const QString& postcode)
    {
        user.inWindow("SearchParvex", [&](QDialog& search) {
            type(search, "SPOSTALCODE", postcode);
            click(search, "bSearch");
            EXPECT_EQ(titlesOf(search, "DBGrid1"),
                      (QStringList{"Documentnr", "Datum", "Postcode", "Huisnr", "Huisnr tv",
                                   "Straat", "Parcelware code"}));
            click(search, "BOk");
        });
        // The fragment is appended behind "where 1 = 1", so it must begin with "and" or be empty.
        clause = plugin.search("KZODOCSEARCH");
        return select("select WDOCID from DOCHEAD where 1 = 1 " + clause + " order by 1");
    }

    void inCodeList(const std::function<void(QDialog&)>& script)
    {
        user.inWindow("Parvex info", script);
        page->send("CONTEXT=" + QString::number(invoice));
    }

    QString clause;
};

TEST_F(ShipmentCodesTest, TheSearchFiltersTheDocumentList)
{
    // Ids 1 and 2 get 1111AA and 3 to 13 the other postcode: two hits come back as literal ids,
    // eleven as a subselect.
    for (int id = 1; id <= 13; ++id) {
        db().insert("PARCEL", {{"WPARCEL_ID", id},
                               {"WDOCID", addInvoice(customer)},
                               {"SPOSTALCODE", id <= 2 ? "1111AA" : "2222BB"}});
    }
    // This invoice has no parcel, so an empty postcode must find 13 documents and not 14.
    addInvoice(customer);
    EXPECT_EQ(searchFor("1111AA").size(), 2);
    EXPECT_EQ(clause, "and dochead.Wdocid in (1,2)");
    EXPECT_EQ(searchFor("2222BB").size(), 11);
    EXPECT_THAT(clause, HasText("(Select a.Wdocid from dochead a"));
    EXPECT_EQ(searchFor("").size(), 13);
    // The quote has to be compared as text; read as SQL it would change the condition.
    EXPECT_EQ(searchFor("' or 1=1").size(), 0);

    user.inWindow("SearchParvex", [](QDialog& search) { click(search, "BOk"); });
    EXPECT_EQ(plugin.search("KZODOCSEARCH"), "");
}

TEST_F(ShipmentCodesTest, CodesAreListedAddedAndTracked)
{
    prepare("GLS01", Carrier::Gls);
    process();
    inCodeList([&](QDialog& list) {
        EXPECT_TRUE(isChecked(list, "cbISShipped"));
        EXPECT_EQ(textOf(list, "cbType"), "2 GLS");
        doubleClickCell(list, "DBGrid1", 0);
        click(list, "nbInsert");
        typeInCell(list, "DBGrid1", 1, 0, "3S&1");
    });
    EXPECT_EQ(registered("SDOCNO, SSHIPMENT_IDENTCODE, EXTRACODE, POSTALBARCODE").back(),
              "F000001|3S&1|F000001|1234AB");

    inCodeList([&](QDialog& list) { doubleClickCell(list, "DBGrid1", 1); });
    ASSERT_EQ(user.opened.size(), 2);
    EXPECT_THAT(user.opened[0].toEncoded(),
                HasText("/tracking2/cgi-bin/ttlink.asp?NVRL=&VREF=00000XY123&CHK="));
    // The ampersand of 3S&1 is sent as %26, since a bare one would end the B parameter.
    EXPECT_THAT(user.opened[1].toEncoded(), HasText("/basicsearch.aspx?lang=nl&B=3S%261&P=1234AB"));
}

TEST_F(ShipmentCodesTest, OnlyYesUndoesOrDeletesAShipment)
{
    prepare("GLS01", Carrier::Gls);
    process();
    inCodeList([&](QDialog& list) {
        for (const char* command : {"Button2", "bDeleteall"}) {
            user.answers("Dit kan gevolgen hebben", ModalResult::No);
            click(list, command);
        }
        EXPECT_TRUE(isSent());
        user.answers("Dit kan gevolgen hebben", ModalResult::Yes);
        click(list, "Button2");
        EXPECT_EQ(stored("BEXPORTED, DDATE"), "0|null");
        EXPECT_FALSE(isShown(list, "cbType"));
        user.answers("Dit kan gevolgen hebben", ModalResult::Yes);
        click(list, "bDeleteall");
        EXPECT_FALSE(list.isVisible());
    });
    EXPECT_EQ(stored("count(*)"), "0");
    EXPECT_THAT(registered(), testing::IsEmpty());
}

} // namespace
} // namespace kzo::shipping
