/*
 * Sends parcels through the two steps of UPS: a confirm request is answered with a digest, and an
 * accept request returns that digest for a tracking number and a label per package. An HTTP peer
 * plays the relay, which gets both steps on one address, and the fixture's answer() sets what each
 * step returns. The tests then compare the requests that the peer kept with the registrations,
 * attachments and sent mark of the parcel. The last test replaces that peer by the PHP script from
 * the setup dialog, with a second peer behind it in the place of UPS.
 */
#include "platform/io/files.h"
#include "tests/shipping/shipping_test.h"
#include "tests/shipping/xml_text.h"
#include "tests/support/http_peer.h"
#include "tests/support/php_server.h"

namespace kzo::shipping {
namespace {

// The digest holds +, / and =, so any change to these characters on the way shows up in the accept
// request.
const QByteArray confirmed = "<R><ShipmentDigest>rO0+/=</ShipmentDigest></R>";
// The first image has a line break inside its base64 text and must still be filed as GIF1; the
// second is on one line.
const QByteArray accepted =
    "<R><PackageResults><TrackingNumber>1Z1</TrackingNumber><LabelImage><GraphicImage>R0lG\r\nMQ=="
    "</GraphicImage></LabelImage></PackageResults><PackageResults><TrackingNumber>1Z2</TrackingNumber>"
    "<LabelImage><GraphicImage>R0lGMg==</GraphicImage></LabelImage></PackageResults></R>";

// The second of the two documents in a request.
QByteArray bodyOf(const QByteArray& request)
{
    // Both documents start with an XML declaration, so the last one marks where the second begins.
    // What stands before it is the AccessRequest.
    return request.mid(request.lastIndexOf("<?xml"));
}

class UpsWeb : public ShippingTest {
protected:
    UpsWeb()
    {
        settings::upsRelay.write(relay.url("/ups.php"));
        settings::upsUser.write("jan");
        // The < has to be escaped in the XML; the first test reads the password back to see that
        // it was.
        settings::upsPassword.write("ge<heim");
        settings::upsLicence.write("LICENTIE");
        answer({.body = confirmed}, {.body = accepted});
        map("UPW11", Carrier::UpsWeb, item);
    }

    void answer(const PeerAnswer& toConfirm, const PeerAnswer& toAccept)
    {
        // Only a confirm request has the field "data"; any other request counts as an accept. The
        // answers are captured by copy because the peer calls this long after the caller's
        // temporaries are gone.
        relay.onPost("/ups.php", [=](const PeerRequest& request) {
            return request.fields.contains("data") ? toConfirm : toAccept;
        });
    }

    QString send(int account)
    {
        // A new invoice each time, so a test can send repeatedly. The page stays open for checks
        // on its controls.
        openPage(addInvoice(account));
        return process();
    }

    // Takes the first request since the peer started, so it suits only a test's first shipment;
    // lastRequest() would give the accept.
    QByteArray confirmRequest() { return relay.requests().front().fields["data"].value; }

    HttpPeer relay;
};

TEST_F(UpsWeb, ConfirmsAcceptsAndFilesALabelPerPackage)
{
    settings::sentStatus2.write(9);
    // With 40xDoos in the first row the package is expected with length 40, while width and height
    // are 10.
    typeInCell(openPage(addInvoice(customer)), "DBGrid1", 0, 4, "40xDoos");
    ASSERT_EQ(process(), noError);

    const QByteArray request = confirmRequest();
    EXPECT_EQ(leavesOf(request.left(request.lastIndexOf("<?xml")), "AccessRequest"),
              "AccessLicenseNumber=LICENTIE|UserId=jan|Password=ge<heim");
    // The house number and its addition join the street in one line, the blank leaves the
    // postcode, and a Dutch address has an empty state.
    EXPECT_EQ(
        leavesOf(bodyOf(request), "ShipTo"),
        "CompanyName=Café \"A&B\" <1>|AttentionName=Zoë|PhoneNumber=+31 6-1|AddressLine1=Hoofdstraat 12 a|"
        "City=Ede|StateProvinceCode=|PostalCode=1234AB|CountryCode=NL");
    EXPECT_THAT(leavesOf(bodyOf(request), "Shipper"),
                HasText("Name=Proef & Zoon|AttentionName=Piet Proef"));
    EXPECT_EQ(leavesOf(bodyOf(request), "Service"), "Code=11|Description= UPS Standard");
    EXPECT_EQ(leavesOf(bodyOf(request), "Dimensions"), "Code=CM|Length=40|Width=10|Height=10");
    EXPECT_EQ(
        leavesOf(bodyOf(relay.lastRequest().fields["digest"].value), "ShipmentAcceptRequest"),
        "CustomerContext=Document F000001|RequestAction=ShipAccept|RequestOption=1|ShipmentDigest=rO0+/=");

    EXPECT_EQ(registered(), (QStringList{"1Z1", "1Z2"}));
    ASSERT_EQ(attachments().size(), 2);
    EXPECT_EQ(attachments()[0].content, "GIF1");
    // A label is filed under its own tracking number, and _2 in the file name marks the second
    // package.
    EXPECT_EQ(attachments()[1].summary, R"(SENDIMG|1Z2|file:2024\03\d07140510_2.gif)");
    // The second figure is the 9 written to sentStatus2 above.
    EXPECT_EQ(statusGroups(), "0|9");
    EXPECT_TRUE(isSent());
}

TEST_F(UpsWeb, FromTheUsaItSendsStatesInchesAndForCanadaTheTotal)
{
    settings::upsFromUsa.write(true);
    // The state stands before the postcode: NY 10001 is sent as state NY and postcode 10001, and
    // ON M5H2N2 below as ON and M5H2N2.
    db().execute("update SYSVARS set SPOSTCODE = 'NY 10001', SADDRESS3 = 'USA'");
    const int canadian = addCustomer("5 King St", "ON M5H2N2", "Toronto", "Canada");
    // Without a contact name, the company name is expected as AttentionName too.
    db().execute("update DEBTOR set SCONTACTNAME = null");
    ASSERT_EQ(send(canadian), noError);

    const QByteArray body = bodyOf(confirmRequest());
    EXPECT_THAT(
        leavesOf(body, "ShipTo"),
        HasText(
            "AttentionName=Café \"A&B\" <1>|PhoneNumber=+31 6-1|AddressLine1=5 King St|City=Toronto|"
            "StateProvinceCode=ON|PostalCode=M5H2N2|CountryCode=CA"));
    EXPECT_THAT(leavesOf(body, "ShipFrom"),
                HasText("StateProvinceCode=NY|PostalCode=10001|CountryCode=US"));
    EXPECT_EQ(leavesOf(body, "InvoiceLineTotal"), "MonetaryValue=121");
    EXPECT_THAT(leavesOf(body, "Package"), HasText("Code=IN|Length=21|Width=11|Height=4"));
}

TEST_F(UpsWeb, RetriesAFixedNumberOfTimesAndFilesNoSecret)
{
    // One row per way to fail: the answer to the confirm, the number of requests it should cost, a
    // part of the error, and the groups of the attachments in order.
    struct Case {
        PeerAnswer toConfirm;
        int requests;
        const char* error;
        QStringList filedGroups;
    };
    const PeerAnswer cutShort{.body = confirmed, .delivery = PeerAnswer::Delivery::CutShort};
    // A hard error is final after one request, while "Bad data." is tried five times, and a 503 or
    // a broken connection three times. In the last row the confirm succeeds, and confirms and
    // accepts together make six requests.
    for (const auto& [toConfirm, requests, error, filedGroups] : std::initializer_list<Case>{
             {{.body = "<ErrorSeverity>Hard</ErrorSeverity>"}, 1, "Hard", {"ERROR", "ERRORDIGEST"}},
             {{.body = "Bad data."}, 5, "Bad data.", {"ERRORDIGEST"}},
             {{.status = 503}, 3, "503", {"ERRORDIGEST"}},
             {cutShort, 3, "127.0.0.1", {"ERRORDIGEST"}},
             {{.body = confirmed}, 6, "Error contacting server!", {}}}) {
        // This accept answer has neither a package nor an error. Only the last row gets that far,
        // since the others never yield a digest.
        answer(toConfirm, {.body = "<R/>"});
        // The peer keeps its requests over all rows, so only the difference belongs to this one.
        const auto before = relay.requests().size();
        EXPECT_THAT(send(customer), HasText(error));
        EXPECT_EQ(relay.requests().size() - before, requests) << error;
        // Where something was filed the page has turned to "Niet verzenden"; the last row files
        // nothing and keeps its carrier.
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"),
                  filedGroups.isEmpty() ? "UPS Web" : "Niet verzenden");
        QStringList groups;
        for (const auto& [summary, content] : attachments()) {
            groups.append(summary.section(u'|', 0, 0));
            EXPECT_THAT(content, HasText("<AccessLicenseNumber></AccessLicenseNumber>"));
            EXPECT_THAT(content, HasText("<Password></Password>"));
        }
        EXPECT_EQ(groups, filedGroups);
        EXPECT_FALSE(isSent());
    }
}

TEST_F(UpsWeb, ARefusedAcceptIsFiledWithUpsOwnReasonAndNotRepeated)
{
    answer({.body = confirmed},
           {.body = "<?xml version=\"1.0\"?><ShipmentAcceptResponse><Response>"
                    "<TransactionReference><CustomerContext>Document F000001</CustomerContext>"
                    "</TransactionReference><ResponseStatusCode>0</ResponseStatusCode>"
                    "<ResponseStatusDescription>Failure</ResponseStatusDescription><Error>"
                    "<ErrorSeverity>Hard</ErrorSeverity><ErrorCode>120512</ErrorCode>"
                    "<ErrorDescription>Missing or invalid shipment digest.</ErrorDescription>"
                    "</Error></Response></ShipmentAcceptResponse>"});
    EXPECT_EQ(send(customer), "Missing or invalid shipment digest.");
    // One confirm and one accept: a refusal with a reason is not tried again.
    EXPECT_EQ(relay.requests().size(), 2);
    ASSERT_EQ(attachments().size(), 1);
    // The middle part, which holds the tracking number of a label, is empty here.
    EXPECT_THAT(attachments()[0].summary, HasText("ERROR||"));
    const QByteArray filed = attachments()[0].content;
    // The reason from UPS comes on the first line, with the request and its digest further on.
    EXPECT_THAT(filed.left(filed.indexOf('\n')), HasText("Missing or invalid shipment digest."));
    EXPECT_THAT(filed, HasText("<ShipmentDigest>rO0+/=</ShipmentDigest>"));
    EXPECT_THAT(filed, HasText("<AccessLicenseNumber></AccessLicenseNumber>"));
    EXPECT_THAT(filed, HasText("<Password></Password>"));
    EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "Niet verzenden");
    EXPECT_THAT(registered(), testing::IsEmpty());
    EXPECT_FALSE(isSent());
}

TEST_F(UpsWeb, AnAcceptedShipmentStaysSentWhenTheAnswerBreaksOff)
{
    // The answer ends at "1Z", inside the second tracking number, so only the first package is
    // whole. UPS has accepted the shipment by then, so it must stay marked as sent or a new
    // attempt would book it twice.
    answer({.body = confirmed}, {.body = accepted.left(accepted.indexOf("1Z2") + 2)});
    EXPECT_THAT(send(customer), HasText("onvolledig"));
    EXPECT_EQ(registered(), QStringList{"1Z1"});
    EXPECT_TRUE(isSent());
}

TEST_F(UpsWeb, GoesThroughTheRelayScriptThatTheSetupDialogWrites)
{
    // A real digest makes an accept request of some 28 KB.
    const QByteArray digest = QByteArray(21000, 'x').toBase64();
    // This peer stands for UPS itself, behind the script, and so has a path for each step.
    HttpPeer ups;
    ups.onPost("/ups.app/xml/ShipConfirm",
               {.body = "<R><ShipmentDigest>" + digest + "</ShipmentDigest></R>"});
    ups.onPost("/ups.app/xml/ShipAccept", {.body = accepted});
    const QString script = folder.filePath("relay.php");
    // The handler has to be in place before menu() opens the dialog, just as the file must be
    // picked before the click that asks for it.
    user.inWindow("Setup Parvex", [&](QDialog& setup) {
        user.picksFile(script);
        click(setup, "Button4");
    });
    plugin.menu();
    // Points the written script at the peer instead of the UPS test address; the rest of the
    // script runs as the dialog wrote it.
    writeTextFile(script, readTextFile(script).replace(settings::upsTestAddress, ups.url()));
    const PhpServer server(folder.path());
    settings::upsRelay.write(server.url("/relay.php"));

    ASSERT_EQ(send(customer), noError);
    // The script passes on bare XML, so the document is read from the body and not from a form
    // field.
    EXPECT_THAT(leavesOf(bodyOf(ups.requests().front().body), "ShipTo"),
                HasText("Café \"A&B\" <1>"));
    EXPECT_EQ(registered(), (QStringList{"1Z1", "1Z2"}));
    const QByteArray acceptRequest = ups.lastRequest().body;
    // 21000 bytes make 28000 characters of base64, so the digest alone reaches this size and the
    // request must exceed it.
    EXPECT_GT(acceptRequest.size(), 28000);
    EXPECT_THAT(acceptRequest, HasText("<ShipmentDigest>" + digest + "</ShipmentDigest>"));

    // The PHP server still answers, but the script can no longer reach UPS; the user gets to read
    // that failure.
    writeTextFile(script, readTextFile(script).replace(ups.url(), refusingAddress()));
    EXPECT_EQ(send(customer), "Connection failed.");
}

} // namespace
} // namespace kzo::shipping
