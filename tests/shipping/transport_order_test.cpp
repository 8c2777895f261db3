/*
 * Sends parcels as transport orders to an HTTP peer that plays the relay, and checks what is
 * posted, registered, filed and marked as sent. The fixture writes the relay address and the
 * account into the settings and prepares a successful answer, which a test replaces to play a
 * failure. A test then opens a page on a new invoice and processes it; that posts the envelope,
 * whose answer decides the order number and the documents to file. Expectations on the envelope
 * read the peer's last request, so they follow the process() they are about.
 */
#include "tests/shipping/shipping_test.h"
#include "tests/shipping/xml_text.h"
#include "tests/support/http_peer.h"

namespace kzo::shipping {
namespace {

// The blanks around T77 have to be trimmed, since the barcode is expected as bare T77. The two
// Contents are filed as PDF1 and PDF2.
const QByteArray ordered = "<Success>true</Success><OrderNumber><![CDATA[ T77 ]]></OrderNumber>"
                           "<Contents>UERGMQ==</Contents><Contents>UERGMg==</Contents>";

class TransportOrder : public ShippingTest {
protected:
    TransportOrder()
    {
        settings::transportRelay.write(relay.url("/order"));
        // Account 2 goes with Carrier::Transport2 below; its user and customer number come back in
        // the expected envelope.
        const auto account = settings::transportAccount(2);
        account.user.write("tweede");
        account.password.write("geheim");
        account.customerId.write("42");
        relay.onPost("/order", {.body = ordered});
        map("TRS01", Carrier::Transport2, item);
    }

    QByteArray envelope() { return relay.lastRequest().fields["data"].value; }

    HttpPeer relay;
};

TEST_F(TransportOrder, IsPostedAsOneLineAndItsDocumentsAreFiled)
{
    settings::readyStatus.write(8);
    // Without a telephone number the expected address runs from City straight to Email, with no
    // leaf for it.
    db().execute("update DEBTOR set STELEPHONE1 = null");
    QWidget& form = openPage(addInvoice(customer));
    type(form, "DBEdit19", "2");
    // Only the first row gets a text, so the first goods line reads Pallet and the second
    // Goederen.
    typeInCell(form, "DBGrid1", 0, 4, "Pallet");
    ASSERT_EQ(process(), noError);

    const QString line =
        "ExchangePacking=true|Length=60|Width=60|Height=60|Weight=10|PackageUnitID=COL|";
    EXPECT_EQ(
        leavesOf(envelope(), "Envelope"),
        "username=tweede|password=geheim|CustomerReference=xy-12/3|TransportInstruction=|"
        "OrderType=DELIVERY_LARGE|Quantity=1|GoodsDescription=Pallet|"
            + line + "Quantity=1|GoodsDescription=Goederen|" + line
            + "Name=Café \"A&B\" <1>|NameAddition=Zoë|Street=Hoofdstraat|StreetNumber=12|ZipCode=1234AB|"
              "City=Ede|Email=z@klant.example|Country=NL|Name=Proef & Zoon|NameAddition=|"
              "Street=Dorpsstraat|StreetNumber=7|ZipCode=2801AB|City=Gouda|Country=NL|CustomerID=42");
    EXPECT_FALSE(envelope().contains('\n'));
    EXPECT_EQ(registered("BARCODE, SSHIPMENT_IDENTCODE"), QStringList{"T77|null"});
    ASSERT_EQ(attachments().size(), 2);
    // The path holds the moment of filing: 7 March 2024, 14:05:09 gives the folder 2024\03 and
    // d07140509. The _2 marks the second document.
    EXPECT_EQ(attachments()[1].summary, R"(SENDER|F000001|file:2024\03\d07140509_2.pdf)");
    EXPECT_EQ(attachments()[1].content, "PDF2");
    EXPECT_EQ(statusGroups(), "8|0");
    EXPECT_TRUE(isSent());
}

TEST_F(TransportOrder, AFailureFilesTheRequestWithoutItsPasswordAndKeepsTheCarrier)
{
    // A refusal in the answer, an HTTP error and a connection that breaks off: each must leave the
    // parcel unsent with its carrier still chosen, so that the user can try again.
    for (const auto& [answer, error] :
         {std::pair{PeerAnswer{.body = "<Success>false</Success>"},
                    "Error in service! <Success>false"},
          {{.status = 500}, "500"},
          {{.body = ordered, .delivery = PeerAnswer::Delivery::CutShort}, "127.0.0.1"}}) {
        relay.onPost("/order", answer);
        openPage(addInvoice(customer));
        EXPECT_THAT(process(), HasText(error));
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_EQ(leavesOf(attachments()[0].content, "authentication"),
                  "username=tweede|password=");
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "HTS Group 2");
        EXPECT_FALSE(isSent());
    }
    // The page still shows the last invoice of the loop, whose sending failed, so a plain post
    // tries again. It stops at the country, and the attachment then filed is empty.
    type(page->widget(), "SCOUNTRY", "nederland");
    EXPECT_EQ(post(), "ISO code 2 not found for nederland");
    EXPECT_EQ(attachments().back().content, "");
}

TEST_F(TransportOrder, AnOrderStaysSentWhenADocumentIsIncomplete)
{
    // Fifteen bytes are the closing tag of 11 and four characters of the second document, which
    // now ends in UERG. The order number and the first document are still whole.
    relay.onPost("/order", {.body = ordered.chopped(15)});
    openPage(addInvoice(customer));
    EXPECT_THAT(process(), HasText("onleesbaar"));
    EXPECT_EQ(registered("BARCODE"), QStringList{"T77"});
    EXPECT_EQ(attachments().size(), 1);
    EXPECT_TRUE(isSent());

    // Both answers accept the order without giving a number: the first has an empty element, the
    // second has none at all.
    for (const QByteArray& answer :
         {QByteArray("<Success>true</Success><OrderNumber></OrderNumber>"
                     "<Contents>UERGMQ==</Contents>"),
          QByteArray(
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
              "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
              "<ns1:CreateTransportOrderResponse><Result><Success>true</Success>"
              "<Documents><Document><Name>vrachtbrief.pdf</Name><Contents>UERGMQ==</Contents>"
              "</Document></Documents></Result></ns1:CreateTransportOrderResponse>"
              "</SOAP-ENV:Body></SOAP-ENV:Envelope>")}) {
        relay.onPost("/order", {.body = answer});
        openPage(addInvoice(customer));
        EXPECT_THAT(process(), HasText("geen ordernummer"));
        ASSERT_EQ(attachments().size(), 1) << "the documents of the accepted order are kept";
        EXPECT_THAT(attachments()[0].summary, HasText("SENDER|F00000"));
        EXPECT_EQ(attachments()[0].content, "PDF1");
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "HTS Group 2");
        EXPECT_TRUE(isSent());
    }
    // One registration per accepted order of this test; those without a number are kept with an
    // empty barcode.
    EXPECT_EQ(registered("BARCODE"), (QStringList{"T77", "", ""}));
}

} // namespace
} // namespace kzo::shipping
