/*
 * Drives the parcel page and the plugin menu against a local HTTP peer that plays the postal
 * carrier, and checks what the user is told, what is registered and which attachments are filed. A
 * send first fetches barcodes with GET and then posts one label request carrying them. The
 * fixture's default handlers number the barcodes and echo each one inside its label image, so a
 * test can trace a barcode from request to attachment. Individual tests replace a handler with a
 * fixed answer before they send. The recurring distinction is between a refusal, which leaves the
 * parcel unsent, and a booking with missing or unreadable labels, which must still count as sent
 * so that it isn't booked twice.
 */
#include "tests/shipping/shipping_test.h"
#include "tests/support/http_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kzo::shipping {
namespace {

// Both paths serve to install a handler and to look up recorded requests. They hold no query
// string, although the barcode request does carry one in its target.
const QString barcodePath = "/shipment/v1_1/barcode";
const QString labelPath = "/shipment/v2_2/label";

// A request for one collo holds Shipments as a bare object, and one for several holds an array.
// Wrapping the object lets callers loop and count in the same way for both. A body that isn't JSON
// gives an empty array.
QJsonArray shipmentsIn(const PeerRequest& request)
{
    const QJsonValue shipments = QJsonDocument::fromJson(request.body)["Shipments"];
    return shipments.isObject() ? QJsonArray{shipments} : shipments.toArray();
}

// Answers with one label for each shipment in the request, under the barcode that the request gave
// it. The image is the two bytes FF D8 followed by the barcode text, so an attachment shows which
// shipment it belongs to.
PeerAnswer labelsFor(const PeerRequest& request)
{
    QJsonArray shipments;
    for (const QJsonValue shipment : shipmentsIn(request)) {
        const QByteArray image = "\xff\xd8" + shipment["Barcode"].toString().toUtf8();
        shipments.append(QJsonObject{
            {"Barcode", shipment["Barcode"]},
            {"Labels", QJsonArray{QJsonObject{{"Content", QString(image.toBase64())}}}}});
    }
    return {.body =
                QJsonDocument({{"MergedLabels", QJsonArray()}, {"ResponseShipments", shipments}})
                    .toJson()};
}

class PostalLabels : public ShippingTest {
protected:
    // The members, including the peer, are built before this body runs, so the peer's address is
    // available for the settings. Tests that need another answer override these handlers later.
    PostalLabels()
    {
        settings::postalAddress.write(carrier.url());
        settings::postalApiKey.write("sleutel");
        // The blanks are deliberate: the requests are expected to carry the number trimmed, as
        // CustomerNumber=112 in the barcode query and "112" in the label body.
        settings::postalCustomerNumber.write(" 112 ");
        settings::postalCustomerCode.write("ABCD");
        // Each call hands out the next number, so the first answer is {"Barcode": "3S1"} and the
        // second holds 3S2. The counter thus also tells how many barcodes have been given out.
        carrier.onGet(barcodePath, [this](const PeerRequest&) {
            return PeerAnswer{.body =
                                  R"({"Barcode": "3S)" + QByteArray::number(++barcodes) + "\"}"};
        });
        carrier.onPost(labelPath, labelsFor);
        map("04940", Carrier::PostalLabels, item);
    }

    // Each call makes a new invoice, so a loop of sends never reuses a parcel. The result is the
    // error text of the process step, or noError when everything went well.
    QString send(int collo)
    {
        type(openPage(addInvoice(customer)), "DBEdit19", QString::number(collo));
        return process();
    }

    // Declared before the peer and so destroyed after it, because the barcode handler increments
    // this counter through the captured fixture. Being atomic keeps the count right if the peer
    // runs its handler on another thread.
    std::atomic<int> barcodes = 0;
    HttpPeer carrier;
};

// A collo count of 0 is sent as one shipment. This is the test that pins down the complete label
// request; the others look only at parts of it.
TEST_F(PostalLabels, OneColloIsOneShipmentWithCustoms)
{
    settings::sentStatus.write(7);
    ASSERT_EQ(send(0), noError);

    EXPECT_EQ(carrier.requests(barcodePath).front().target,
              barcodePath + "?CustomerCode=ABCD&CustomerNumber=112&Type=3S&Serie=0000000-9999999");
    // The label request follows the barcode request, so the last one recorded is the label
    // request.
    const PeerRequest request = carrier.lastRequest();
    EXPECT_EQ(request.header("apikey"), "sleutel");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // Both sides are parsed and printed again, so spacing and key order don't matter while every
    // key and value does.
    EXPECT_EQ(QJsonDocument::fromJson(request.body).toJson(), QJsonDocument::fromJson(R"({
        "Customer": {
            "Address": {"AddressType": "02", "City": "Gouda", "CompanyName": "Proef & Zoon",
                        "Countrycode": "NL", "HouseNr": "7", "Street": "Dorpsstraat", "Zipcode": "2801AB"},
            "CollectionLocation": "", "ContactPerson": "info@proef.example", "CustomerCode": "ABCD",
            "CustomerNumber": "112", "Email": "info@proef.example", "Name": "info@proef.example"},
        "Message": {"MessageID": "F000001", "MessageTimeStamp": "07-03-2024 14:05:09",
                    "Printertype": "GraphicFile|JPG 600 dpi"},
        "Shipments": {
            "Addresses": [{"AddressType": "01", "City": "Ede", "Countrycode": "NL", "FirstName": "",
                           "CompanyName": "Café \"A&B\" <1>", "HouseNr": "12", "HouseNrExt": "a",
                           "Name": "Zoë", "Street": "Hoofdstraat", "Zipcode": "1234AB"}],
            "Barcode": "3S1",
            "Contacts": [{"ContactType": "01", "Email": "z@klant.example", "TelNr": "0182-123456"}],
            "Customs": [{"Content": [{"Description": "Goederen", "Quantity": "1", "Weight": "2000",
                                      "CountryOfOrigin": "NL"}],
                         "Currency": "EUR", "Invoice": true, "InvoiceNr": "F000001",
                         "ShipmentType": "Commercial Goods"}],
            "DeliveryAddress": "01", "Dimension": {"Weight": "2000"}, "ProductCodeDelivery": "4950"}})")
                                                                  .toJson());

    EXPECT_EQ(registered("SSHIPMENT_IDENTCODE, POSTALBARCODE, BARCODE"),
              QStringList{"3S1|1234AB|null"});
    ASSERT_EQ(attachments().size(), 1);
    // The file name follows from the same moment as MessageTimeStamp: 07-03-2024 14:05:09 becomes
    // folder 2024\03 and name d07140509, with _1 after it.
    EXPECT_EQ(attachments()[0].summary, R"(SENDIMG|3S1|file:2024\03\d07140509_1.jpg)");
    // The literal is split because a hex escape takes in all hex digits that follow it: written as
    // one piece, the 3 of 3S1 would become part of \xd8.
    EXPECT_EQ(attachments()[0].content, "\xff\xd8"
                                        "3S1");
    EXPECT_EQ(statusGroups(), "7|0");
    EXPECT_TRUE(isSent());
}

TEST_F(PostalLabels, UpToFourColloGetALabelEach)
{
    // The customs block is present for two colli but absent for three and four. Each round has its
    // own invoice, so the attachments number just that round's colli, and the last one carries the
    // latest barcode given out.
    for (const int collo : {2, 3, 4}) {
        ASSERT_EQ(send(collo), noError);
        const QJsonArray shipments = shipmentsIn(carrier.lastRequest());
        ASSERT_EQ(shipments.size(), collo);
        EXPECT_EQ(shipments.last()["Dimension"]["Weight"].toString(), "1.15");
        EXPECT_EQ(shipments.last().toObject().contains("Customs"), collo == 2);
        ASSERT_EQ(attachments().size(), collo);
        EXPECT_EQ(attachments().back().content, "\xff\xd8"
                                                "3S" + QByteArray::number(barcodes));
    }
    EXPECT_EQ(send(5), "Aantal verzending mag niet groter zijn dan 4.");
    // The accepted sends register 2 + 3 + 4 = 9 barcodes. The equality also shows that the refused
    // send of five fetched none, since the counter would otherwise be ahead of the registered
    // rows.
    EXPECT_EQ(registered().size(), barcodes);
}

TEST_F(PostalLabels, AnAnswerWithoutALabelIsFiledAndClearsTheCarrier)
{
    // Three failures without a usable answer: plain text instead of JSON, whose text is itself
    // shown as the reason, a bare status 500, and a body whose delivery is broken off.
    for (const auto& [answer, error] :
         {std::pair{PeerAnswer{.body = "Ongeldige postcode"}, "Ongeldige postcode"},
          {{.status = 500}, "Error getting Label "},
          {{.body = R"({"MergedLabels": []})", .delivery = PeerAnswer::Delivery::CutShort},
           "Error getting Label "}}) {
        carrier.onPost(labelPath, answer);
        EXPECT_THAT(send(1), HasText(error));
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "Niet verzenden");
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_THAT(attachments()[0].summary, HasText("ERROR||"));
        EXPECT_THAT(attachments()[0].content.split('\n').front(), HasText(error));
        // With the carrier cleared, the page can still be posted without an error, and the parcel
        // stays unsent.
        EXPECT_EQ(post(), noError);
        EXPECT_FALSE(isSent());
    }
}

// ResponseShipments and Labels may each be an array or a single object. The three answers cover
// object with object, array with object, and object with array, and must all give the same image.
TEST_F(PostalLabels, OneShipmentOrOneLabelMayComeAsAnObject)
{
    const QByteArray jpeg = QByteArray("\xff\xd8"
                                       "3S1")
                                .toBase64();
    for (const QByteArray& answer :
         {R"({"MergedLabels": [], "ResponseShipments": {"Barcode": "3S1", "Labels": {"Content": ")"
              + jpeg
              + R"(", "Labeltype": "Label", "OutputType": "JPG"}, "Errors": [], "Warnings": []}})",
          R"({"MergedLabels": [], "ResponseShipments": [{"Barcode": "3S1", "Labels": {"Content": ")"
              + jpeg + R"("}}]})",
          R"({"MergedLabels": [], "ResponseShipments": {"Barcode": "3S1", "Labels": [{"Content": ")"
              + jpeg + R"("}]}})"}) {
        carrier.onPost(labelPath, {.body = answer, .contentType = "application/json"});
        // The fixed answer names 3S1 in every round, so the rows of the previous round have to go
        // before the exact comparison below.
        db().execute("delete from PARCEL_XDBSEND");
        ASSERT_EQ(send(1), noError) << answer.constData();
        EXPECT_EQ(registered(), QStringList{"3S1"});
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_EQ(attachments()[0].content, "\xff\xd8"
                                            "3S1");
        EXPECT_TRUE(isSent());
    }
}

// The barcode in the answer differs from the 3S1 style that the peer gave out, which shows that
// registration follows the answer. The reason is found both in an Errors array inside the shipment
// and in a single Errors object beside it.
TEST_F(PostalLabels, ABookingWithoutALabelIsRegisteredAndReported)
{
    for (const QByteArray& answer :
         {QByteArray(R"({"MergedLabels": [], "ResponseShipments": [{"Barcode": "3SABCD0000001",
              "DownPartnerBarcode": "", "DownPartnerID": "", "DownPartnerLocation": [], "Labels": [],
              "ProductCodeDelivery": "4950", "Errors": [{"Code": "111", "Description": "No label available"}],
              "Warnings": []}]})"),
          QByteArray(R"({"MergedLabels": [], "ResponseShipments": {"Barcode": "3SABCD0000001"},
              "Errors": {"Code": "111", "Description": "No label available"}})")}) {
        carrier.onPost(labelPath, {.body = answer, .contentType = "application/json"});
        db().execute("delete from PARCEL_XDBSEND");
        const QString error = send(1);
        EXPECT_THAT(error, HasText("aangemeld bij de vervoerder, met barcode 3SABCD0000001"));
        EXPECT_THAT(error, HasText("geen label bij: No label available"));
        EXPECT_EQ(registered("SSHIPMENT_IDENTCODE, POSTALBARCODE"),
                  QStringList{"3SABCD0000001|1234AB"});
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_THAT(attachments()[0].summary, HasText("ERROR||"));
        EXPECT_THAT(attachments()[0].content.split('\n').front(), HasText("No label available"));
        // The filed error holds the request as well as the reason, recognisable by the customer
        // code that only the request carries.
        EXPECT_THAT(attachments()[0].content, HasText("\"CustomerCode\": \"ABCD\""));
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), postalLabelService);
        EXPECT_TRUE(isSent());
        // Posting the page after the booking must not reach the carrier again, so the request
        // count is taken first and compared afterwards.
        const auto requests = carrier.requests().size();
        EXPECT_EQ(post(), noError);
        EXPECT_EQ(carrier.requests().size(), requests);
    }
}

// Each way in which the service, or the gateway before it, gives its reason for a refusal.
const std::pair<PeerAnswer, const char*> refusals[]{
    {{.status = 400,
      .body = R"({"Errors": [{"Code": "13", "Description":
                                   "Invalid Zipcode for Shipments[0].Addresses[0]"}]})",
      .contentType = "application/json"},
     "Invalid Zipcode for Shipments[0].Addresses[0]"},
    {{.status = 401,
      .body = R"({"ErrorMessage": "Invalid API key", "ErrorNumber": 4})",
      .contentType = "application/json"},
     "Invalid API key"},
    {{.status = 400,
      .body = R"({"Error": {"ErrorCode": "3000", "ErrorMessage": "Request format is invalid"}})",
      .contentType = "application/json"},
     "Request format is invalid"},
    {{.status = 401,
      .body = R"({"fault": {"faultstring": "Invalid ApiKey",
                            "detail": {"errorcode": "oauth.v2.InvalidApiKey"}}})",
      .contentType = "application/json"},
     "Invalid ApiKey"},
    {{.status = 400,
      .body =
          R"({"Errors": {"Error": [{"Code": "2", "Description": "Barcode serie is ongeldig"}]}})",
      .contentType = "application/json"},
     "Barcode serie is ongeldig"},
};

// In contrast with a booking without a label, a refusal sets the page back to not sending and
// registers nothing, whatever JSON shape the reason comes in.
TEST_F(PostalLabels, ARefusalShowsTheCarriersOwnReason)
{
    for (const auto& [answer, reason] : refusals) {
        carrier.onPost(labelPath, answer);
        const QString error = send(1);
        EXPECT_THAT(error, HasText("Error getting Label "));
        EXPECT_THAT(error, HasText(reason));
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_THAT(attachments()[0].content.split('\n').front(), HasText(reason));
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "Niet verzenden");
        EXPECT_FALSE(isSent());
    }
    EXPECT_THAT(registered(), testing::IsEmpty());
}

// The barcode step understands the same refusal shapes as the label step. A failure here ends the
// send, so no label request may follow in any round.
TEST_F(PostalLabels, ARefusedBarcodeShowsAndFilesTheCarriersOwnReason)
{
    for (const auto& [answer, reason] : refusals) {
        carrier.onGet(barcodePath, answer);
        const QString error = send(1);
        EXPECT_THAT(error, HasText("Error getting barcode "));
        EXPECT_THAT(error, HasText(reason));
        ASSERT_EQ(attachments().size(), 1) << reason;
        EXPECT_THAT(attachments()[0].summary, HasText("ERROR||"));
        EXPECT_THAT(attachments()[0].content.split('\n').front(), HasText(reason));
        EXPECT_FALSE(isSent());
    }
    // Refused without a status, the answer says why all the same.
    carrier.onGet(barcodePath, PeerAnswer{.body = refusals[2].first.body});
    // The wording tells the two cases apart: an error status gives "Error getting barcode", while
    // an answer without one that lacks a barcode gives "Error creating barcode".
    EXPECT_THAT(send(1), testing::AllOf(HasText("Error creating barcode : "),
                                        HasText("Request format is invalid")));
    EXPECT_THAT(carrier.requests(labelPath), testing::IsEmpty());
    EXPECT_THAT(registered(), testing::IsEmpty());
}

// What the service booked is the user's, and so is knowing what it did not book, and why.
TEST_F(PostalLabels, APartialBookingRegistersWhatWasBookedAndTellsWhatWasNot)
{
    // The content is the Base64 form of FF D8 3S1, the same image that the default handler would
    // make for the first barcode.
    const QByteArray one = R"({"Barcode": "3S1", "Labels": [{"Content": "/9gzUzE="}]})";
    struct Case {
        int collo;
        PeerAnswer answer;
        QStringList told;
    };
    // The cases are two colli of which only 3S1 comes back, a booked shipment with an error beside
    // it, and a booked shipment under status 500. The last shows that shipments in the body count
    // even when the status reports failure.
    for (
        const auto& [collo, answer, told] : std::initializer_list<Case>{
            {2,
             {.body = R"({"MergedLabels": [], "ResponseShipments": [)" + one + "]}",
             .contentType = "application/json"},
             {"3S1", "3S2", "niet aangemeld"}},
            {1,
             {.body =
                  R"({"MergedLabels": [], "ResponseShipments": [)" + one
                  + R"(], "Errors": [{"Code": "5", "Description": "Adres is niet gecontroleerd"}]})",
             .contentType = "application/json"},
             {"3S1", "Adres is niet gecontroleerd"}},
            {1,
             {.status = 500,
             .body = R"({"MergedLabels": [], "ResponseShipments": [)" + one + "]}",
             .contentType = "application/json"},
             {"3S1", "500"}}}) {
        db().execute("delete from PARCEL_XDBSEND");
        // Starting the count again makes every round request 3S1, and 3S2 as well for two colli,
        // so that the request agrees with the fixed answer.
        barcodes = 0;
        carrier.onPost(labelPath, answer);
        const QString error = send(collo);
        for (const QString& text : told)
            EXPECT_THAT(error, HasText(text)) << answer.body.constData();
        EXPECT_EQ(registered("SSHIPMENT_IDENTCODE, POSTALBARCODE"), QStringList{"3S1|1234AB"});
        const auto filed = attachments();
        // The label that did arrive is filed first, and the error with the complete answer after
        // it.
        ASSERT_EQ(filed.size(), 2) << answer.body.constData();
        EXPECT_THAT(filed[0].summary, HasText("SENDIMG|3S1|"));
        EXPECT_EQ(filed[0].content, "\xff\xd8"
                                    "3S1");
        EXPECT_THAT(filed[1].summary, HasText("ERROR||"));
        EXPECT_THAT(filed[1].content, HasText(answer.body));
        EXPECT_TRUE(isSent());
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), postalLabelService);
    }
}

// The request confirmed the barcodes that it carried: the parcel is booked, only without labels.
TEST_F(PostalLabels, AnAnswerWithoutShipmentsBooksTheBarcodesOfTheRequest)
{
    int labelRequests = 0;
    // The list of shipments is missing, empty, null, or holds a shipment without a barcode. All
    // four count as naming no booked barcode, so those of the request are used.
    for (const QByteArray body :
         {R"({"MergedLabels": []})", R"({"MergedLabels": [], "ResponseShipments": []})",
          R"({"MergedLabels": [], "ResponseShipments": null})",
          R"({"MergedLabels": [], "ResponseShipments": [{"Labels": []}]})"}) {
        SCOPED_TRACE(body.toStdString());
        carrier.onPost(labelPath, {.body = body, .contentType = "application/json"});
        // Worked out before the send, which takes two barcodes: the first round expects 3S1 and
        // 3S2, the second 3S3 and 3S4.
        const QString first = QString::number(barcodes + 1);
        const QString second = QString::number(barcodes + 2);
        const QString error = send(2);
        EXPECT_THAT(error, HasText("aangemeld bij de vervoerder, met barcode 3S" + first + ", 3S"
                                   + second));
        EXPECT_THAT(error, HasText("geen label"));
        // Rows of earlier rounds stay in the table here. After the second send the counter is 4,
        // so mid(2) skips the first two rows and leaves 3S3 and 3S4.
        EXPECT_EQ(registered("SSHIPMENT_IDENTCODE, POSTALBARCODE").mid(barcodes - 2),
                  (QStringList{"3S" + first + "|1234AB", "3S" + second + "|1234AB"}));
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_THAT(attachments()[0].summary, HasText("ERROR||"));
        EXPECT_THAT(attachments()[0].content, HasText(body));
        EXPECT_TRUE(isSent());
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), postalLabelService);
        EXPECT_EQ(post(), noError);
        // The count goes up by one per round, though the page is posted again after the send. A
        // second booking of the same parcel would show up here.
        EXPECT_EQ(carrier.requests(labelPath).size(), ++labelRequests);
    }
}

TEST_F(PostalLabels, AnAnswerWithoutShipmentsKeepsTheParcelSentFromTheMenuToo)
{
    carrier.onPost(labelPath, {.body = R"({"MergedLabels": [], "ResponseShipments": []})"});
    type(openPage(addInvoice(customer)), "DBEdit19", "2");
    // This saves the parcel without sending it, so the menu call below is what makes the booking.
    ASSERT_EQ(post(), noError);
    const QString error = errorOf([&] {
        plugin.menu(QString("CONTEXT2=%1\r\nPLUGIN=1\r\nACCOUNTID=%2\r\nTYPEID=10")
                        .arg(invoice)
                        .arg(customer));
    });
    EXPECT_THAT(error, HasText("aangemeld bij de vervoerder, met barcode 3S1, 3S2"));
    EXPECT_EQ(registered(), (QStringList{"3S1", "3S2"}));
    EXPECT_TRUE(isSent());
    // The carrier has to remain stored with the parcel, although the menu call ends in an error.
    EXPECT_EQ(stored("BSENDPARCEL"), QString::number(int(Carrier::PostalLabels)));
    EXPECT_EQ(carrier.requests(labelPath).size(), 1);
}

TEST_F(PostalLabels, ABarcodeThatCannotBeRegisteredIsNamed)
{
    // 2 + 58 gives 60 characters, ten more than the column holds. The booking has already been
    // made by then, so the error quotes the barcode in full and the parcel still counts as sent.
    const QByteArray barcode = "3S" + QByteArray(58, 'A');
    carrier.onPost(labelPath, {.body = R"({"MergedLabels": [], "ResponseShipments": [{"Barcode": ")"
                                       + barcode + R"(", "Labels": [{"Content": "QQ=="}]}]})"});
    EXPECT_THAT(send(1),
                HasText("\"" + barcode + "\" van 60 tekens past niet in een kolom van 50."));
    EXPECT_TRUE(isSent());
    EXPECT_EQ(textOf(page->widget(), "ShipmentType"), postalLabelService);
}

TEST_F(PostalLabels, WithoutABarcodeNothingIsBooked)
{
    carrier.onGet(barcodePath, {.status = 401});
    EXPECT_THAT(send(1), testing::AllOf(HasText("Error getting barcode "), HasText("401")));
    carrier.onGet(barcodePath, {.body = "<html>"});
    EXPECT_THAT(send(1), HasText("Error creating barcode : {"));
    // This comes last because the setting turns later requests away from the peer. It covers a
    // connection that is refused, where there is no answer at all to quote.
    settings::postalAddress.write(refusingAddress());
    EXPECT_THAT(send(1), HasText("Error getting barcode "));
    EXPECT_THAT(carrier.requests(labelPath), testing::IsEmpty());
}

// The first label isn't valid Base64 and the second is. One bad label must neither undo the
// booking nor keep either barcode from being registered.
TEST_F(PostalLabels, ABookedParcelIsSavedAsSentEvenWhenItsLabelIsUnreadable)
{
    carrier.onPost(labelPath, {.body = R"({"MergedLabels": [], "ResponseShipments": [
        {"Barcode": "3SA", "Labels": [{"Content": "!?"}]}, {"Barcode": "3SB", "Labels": [{"Content": "QQ=="}]}]})"});
    EXPECT_THAT(send(2), HasText("onleesbaar"));
    EXPECT_TRUE(isSent());
    EXPECT_EQ(registered(), (QStringList{"3SA", "3SB"}));

    // Opening the same invoice again and posting it must not book a second time, so the peer still
    // counts a single label request.
    openPage(invoice);
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(carrier.requests(labelPath).size(), 1);
}

} // namespace
} // namespace kzo::shipping
