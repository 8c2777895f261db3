/*
 * Books parcels with the aggregator through the shipping page, against a local HTTP peer that
 * plays both the signing script and the booking service. A booking takes three requests: the
 * signature is fetched, the booking is sent with it as a query, and the label is downloaded from
 * the address in the answer. The tests read the peer's recorded requests on one side and the
 * registered parcels, attachments and messages on the other. The last test replaces the signing
 * answer by the script that the plug-in writes, run by a PHP server.
 */
#include "tests/shipping/shipping_test.h"
#include "tests/support/http_peer.h"
#include "tests/support/php_server.h"

#include <QMessageAuthenticationCode>

namespace kzo::shipping {
namespace {

const QString bookingPath = "/api/zending.php";
// The slashes are escaped as JSON allows, and the label address is relative to the service.
const QByteArray booked = R"({"Barcode": "JV41", "LabelUrl": "\/api\/label.php?id=5",
                              "TrackingUrl": "https:\/\/volg.example\/zendingen\/JV41?postcode=1234AB&taal=nl"})";

// The peer answers every step well by default; a test replaces just the answer it wants to go
// wrong.
class Aggregator : public ShippingTest {
protected:
    Aggregator()
    {
        setService(settings::aggregatorService.key, peer.url());
        for (const int number : {1, 2, 3}) {
            const auto account = settings::aggregatorAccount(number);
            // The users u1, u2 and u3 show in a request which account was used. The signing
            // address is the same for all three.
            account.login.user.write("u" + QString::number(number));
            account.login.signingAddress.write(peer.url("/sign"));
        }
        // The blanks and the line break around the signature must be gone when it is sent on: the
        // tests expect a bare c0ffee.
        peer.onGet("/sign*", {.body = " c0ffee \r\n"});
        peer.onGet(bookingPath, {.body = booked});
        peer.onGet("/api/label.php", {.body = "%PDF", .contentType = "application/pdf"});
    }

    // Gives the latest booking, so at least one must have been sent before the call.
    PeerRequest booking() { return peer.requests(bookingPath).back(); }

    HttpPeer peer;
};

TEST_F(Aggregator, BooksRegistersEveryColloAndFilesTheLabel)
{
    QWidget& form = prepare("03086", Carrier::Aggregator1);
    type(form, "DBEdit19", "3");
    // A percent sign, a hash and a letter outside ASCII: each would damage the query if it were
    // sent raw.
    type(form, "SCONTENTDESCRIPTION", "50% #1 ß");
    ASSERT_EQ(process(), noError);

    // The time goes to the signing script encoded, and the booking below carries the same one,
    // since the signature covers it.
    EXPECT_EQ(peer.requests("/sign").front().query["Datum"], "2024%2D03%2D07%2014%3A05%3A09");
    // Pins the order and the encoding of all the parameters. The signature comes last, because it
    // is fetched before the query can be completed.
    EXPECT_EQ(
        booking().target,
        bookingPath
            + "?GebruikerId=u1&Datum=2024%2D03%2D07%2014%3A05%3A09&Carrier=PostNL"
              "&Type=Pakket%20+%20rembours&Referentie=F000001&Naam=Cafe%20%22A%26B%22%20%3C1%3E"
              "&Tav=Zoe&Straat=Hoofdstraat&Nummer=12a&Postcode=1234AB&Plaats=Ede&Land=NL"
              "&Email=z%40klant.example&Telefoonnummer=%2B31%206%2D1&AantalPakketten=3&Gewicht=1"
              "&Opmerking=50%25%20%231%20%C3%9F&HmacSha256=c0ffee");
    // The address in the answer is completed with the service's host. It already has a query, so
    // PrintPdf is joined with an ampersand.
    EXPECT_EQ(peer.lastRequest().target, "/api/label.php?id=5&PrintPdf=true");
    // The answer names one barcode, JV41; the other two of the three collos get the numbers that
    // follow it.
    EXPECT_EQ(registered(), (QStringList{"JV41", "JV42", "JV43"}));
    EXPECT_EQ(registered("EXTRACODE").back(),
              "https://volg.example/zendingen/JV41?postcode=1234AB&taal=nl");
    ASSERT_EQ(attachments().size(), 1);
    // There is one label for the whole booking, filed under the last barcode.
    EXPECT_EQ(attachments()[0].summary, R"(SENDER|JV43|file:2024\03\d071405091_1.pdf)");
    EXPECT_EQ(attachments()[0].content, "%PDF");
    EXPECT_TRUE(isSent());
}

// The query as a strict reader takes it: a character that the query may not hold raw breaks it.
QMap<QString, QString> strictlyDecoded(const QString& target)
{
    // What may stand raw beside letters and digits. The ampersand is absent because the query is
    // split on it, and the equals sign because only the first in a pair separates.
    const QString allowed = "-._~!$'()*+,;:@/?";
    QMap<QString, QString> values;
    for (const QString& pair : target.section(u'?', 1).split(u'&')) {
        const qsizetype separator = pair.indexOf(u'=');
        for (qsizetype at = 0; at < pair.size(); ++at) {
            const QChar character = pair[at];
            if (at == separator)
                continue;
            if (character == u'%') {
                EXPECT_TRUE(isxdigit(pair.at(at + 1).toLatin1())
                            && isxdigit(pair.at(at + 2).toLatin1()))
                    << pair.toStdString();
                // Steps over the two hex digits, which have just been checked.
                at += 2;
            } else {
                EXPECT_TRUE(isalnum(character.toLatin1()) || allowed.contains(character))
                    << "raw " << character.toLatin1() << " in " << pair.toStdString();
            }
        }
        values.insert(pair.left(separator),
                      QUrl::fromPercentEncoding(pair.mid(separator + 1).toLatin1()));
    }
    return values;
}

TEST_F(Aggregator, NoTextCanChangeOrBreakTheRequest)
{
    // Holds the characters with a meaning in a query: unencoded, & and = would add a parameter, #
    // would end the query and + could be read as a blank.
    const QString hostile = R"(A|B"C<D>E{F}G\H^I`J#K+L&M%N=O)";
    QWidget& form = prepare("03085", Carrier::Aggregator1);
    for (const char* column : {"SNAMEADRESS1", "SSTREETNAME", "SCITY", "SCONTENTDESCRIPTION"})
        type(form, column, hostile);
    // Looks encoded already, but is plain text: its percent signs must be encoded themselves, or
    // the service would read "A-".
    type(form, "SNAMEADRESS2", "%41%2D");
    ASSERT_EQ(process(), noError);
    const QMap<QString, QString> query = strictlyDecoded(booking().target);
    for (const char* key : {"Naam", "Straat", "Plaats", "Opmerking"})
        EXPECT_EQ(query[key], hostile) << key;
    EXPECT_EQ(query["Tav"], "%41%2D");
    EXPECT_EQ(query["Datum"], "2024-03-07 14:05:09");
    EXPECT_EQ(query["Email"], "z@klant.example");
    EXPECT_EQ(query["HmacSha256"], "c0ffee");
    // The same 18 parameters as in an ordinary booking, so no text has added or swallowed one.
    EXPECT_EQ(query.size(), 18);
}

TEST_F(Aggregator, SendsTheWeightOfTheChosenColloRow)
{
    QWidget& form = prepare("03086", Carrier::Aggregator1);
    click(form, "nbInsert");
    typeInCell(form, "DBGrid1", 0, 1, "3");
    typeInCell(form, "DBGrid1", 1, 1, "7");
    // Row 0 is chosen again after row 1 was typed in, so the weight sent is 3, not the last one
    // typed. Both weights are stored.
    clickCell(form, "DBGrid1", 0);
    ASSERT_EQ(process(), noError);
    EXPECT_EQ(booking().query["Gewicht"], "3");
    EXPECT_EQ(select("select FWEIGTH from PARCEL_ITEM order by WPARCELNO"),
              (QStringList{"3", "7"}));
}

TEST_F(Aggregator, EachAccountHasItsOwnLoginAndOneMoreForPurchaseOrders)
{
    prepare("SUDY1", Carrier::Aggregator3);
    process();
    EXPECT_EQ(booking().query["GebruikerId"], "u3");
    // Expected for this code on top of the usual parameters.
    EXPECT_EQ(booking().query["NietLeverenBijDeBuren"], "1");

    const auto login = settings::aggregatorAccount(2).purchaseOrderLogin;
    login.user.write("inkoop");
    login.signingAddress.write(peer.url("/sign2"));
    // Kept before the purchase order is made, as the link below runs from this sale to that order.
    const int sale = invoice;
    const int supplier = addCustomer("Kade 1", "5678 CD", "Oss", "Nederland");
    // The supplier gets an address of its own, so that the check at the end can tell whose was
    // sent.
    db().update("DEBTOR", {{"SEMAIL", "leverancier"}}, {"WACCOUNTID", supplier});
    const int order = addInvoice(supplier, DocumentType::PurchaseOrder);
    db().insert("DOC_LINK", {{"WFROMDOCID", sale}, {"WTODOCID", order}});
    map("SUDHL", Carrier::Aggregator2, item);
    openPage(order, DocumentType::PurchaseOrder);
    ASSERT_EQ(process(), noError);
    // The purchase order login brings its own signing address along with its user.
    EXPECT_EQ(peer.requests("/sign2").size(), 1);
    EXPECT_THAT(booking().target, HasText("GebruikerId=inkoop&"));
    EXPECT_THAT(booking().target, HasText("&Carrier=DHL&Type=40296&"));
    // Found through the linked sale: the customer who receives the goods is told, not the
    // supplier.
    EXPECT_EQ(booking().query["Email"], "z@klant.example");
}

TEST_F(Aggregator, AnAnswerWithoutBlanksOrWithLineBreaksIsABookingToo)
{
    map("SUKPN", Carrier::Aggregator1, item);
    // The same answer twice, once without any blanks and once spread over lines with tabs around
    // the colons.
    for (const QByteArray& answer :
         {QByteArray(R"({"Barcode":"JV41","LabelUrl":"\/api\/label.php?id=5",)"
                     R"("TrackingUrl":"https:\/\/volg.example\/JV41"})"),
          QByteArray("{\n\t\"Barcode\" :\n\t\"JV41\",\n\t\"LabelUrl\"\t:  "
                     "\"\\/api\\/label.php?id=5\",\n\t\"TrackingUrl\" : "
                     "\"https:\\/\\/volg.example\\/JV41\"\n}")}) {
        peer.onGet(bookingPath, {.body = answer});
        // Clears the parcel of the previous round, so that registered() holds this booking alone.
        db().execute("delete from PARCEL_XDBSEND");
        openPage(addInvoice(customer));
        ASSERT_EQ(process(), noError) << answer.constData();
        EXPECT_EQ(registered("SSHIPMENT_IDENTCODE, EXTRACODE"),
                  QStringList{"JV41|https://volg.example/JV41"});
        ASSERT_EQ(attachments().size(), 1);
        EXPECT_EQ(attachments()[0].content, "%PDF");
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "SU");
        EXPECT_TRUE(isSent());
    }
}

TEST_F(Aggregator, ARefusalClearsTheCarrierAndKeepsTheSignatureToItself)
{
    type(prepare("SUKPN", Carrier::Aggregator1), "SHOUSNR", " ");
    EXPECT_EQ(process(), "Huisnr is leeg!");
    // An error text under a good status, an answer without the expected fields, a bare error
    // status, and a good booking that breaks off during transfer. None of them may count as a
    // booking.
    for (const PeerAnswer& answer :
         {PeerAnswer{.body = R"({"error": "c0ffee klopt niet"})"},
          {.body = "{}"},
          {.status = 500},
          {.body = booked, .delivery = PeerAnswer::Delivery::CutShort}}) {
        peer.onGet(bookingPath, answer);
        openPage(addInvoice(customer));
        const QString error = process();
        EXPECT_TRUE(error.startsWith(peer.url(bookingPath))) << error;
        // The first answer repeats the signature, and the request's address carries it too; the
        // message must show it in neither.
        EXPECT_FALSE(error.contains("c0ffee"));
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "Niet verzenden");
    }
    EXPECT_THAT(registered(), testing::IsEmpty());
}

// The aggregator names the fault in the body of an error status; the status alone says nothing.
TEST_F(Aggregator, AnErrorStatusShowsWhatTheAggregatorSaid)
{
    map("SUKPN", Carrier::Aggregator1, item);
    for (const auto& [status, body, words] :
         {std::tuple{400, QByteArray(R"({"error": "Postcode 1234AB hoort niet bij Ede"})"),
                     "Postcode 1234AB hoort niet bij Ede"},
          {401, R"({"error":"HmacSha256 c0ffee is ongeldig"})", "HmacSha256  is ongeldig"},
          {422, "{\r\n  \"error\": \"Gewicht te hoog\",\r\n  \"code\": 12\r\n}", "Gewicht te hoog"},
          {500, booked, "JV41"},
          {503, "", "503"}}) {
        peer.onGet(bookingPath,
                   {.status = status, .body = body, .contentType = "application/json"});
        openPage(addInvoice(customer));
        const QString error = process();
        // The message opens with the address and its query, which helps to find the request, but
        // without the signature.
        EXPECT_TRUE(error.startsWith(peer.url(bookingPath) + "?GebruikerId=u1&")) << error;
        EXPECT_THAT(error, HasText(QString::number(status)));
        EXPECT_THAT(error, HasText(words)) << error;
        EXPECT_FALSE(error.contains("c0ffee")) << error;
        EXPECT_EQ(textOf(page->widget(), "ShipmentType"), "Niet verzenden");
    }
    EXPECT_THAT(registered(), testing::IsEmpty());
}

TEST_F(Aggregator, AFailedLabelDownloadIsReportedAndTheParcelStaysSent)
{
    peer.onGet("/api/label.php", {.status = 404});
    prepare("SUKPN", Carrier::Aggregator1);
    EXPECT_THAT(process(), HasText("404"));
    // The booking itself has succeeded by the time the label fails, so the parcel must not be
    // offered for sending again.
    EXPECT_TRUE(isSent());

    // Both failures are shown, and the booking is kept all the same.
    QWidget& form = openPage(addInvoice(customer));
    // Makes storing the parcel's row fail as well, after the booking has been accepted.
    db().execute("alter table PARCEL_ITEM add constraint NO_GLASS check (SDESCRIPTION <> 'glas')");
    typeInCell(form, "DBGrid1", 0, 4, "glas");
    const QString error = process();
    EXPECT_THAT(error, HasText("404"));
    EXPECT_THAT(error, HasText("NO_GLASS"));
    EXPECT_TRUE(isSent());
    EXPECT_EQ(post(), noError);
    // One booking for each of the two documents: posting after the failure has not booked the
    // second again.
    EXPECT_EQ(peer.requests(bookingPath).size(), 2);

    // The label address redirects to a server that refuses the connection. This is shown as a
    // message of its own, and processing ends without an error or an attachment.
    peer.onGet("/api/label.php", redirectTo(refusingAddress() + "/label"));
    openPage(addInvoice(customer));
    user.reads("Error+Location=" + refusingAddress());
    EXPECT_EQ(process(), noError);
    EXPECT_TRUE(isSent());
    EXPECT_THAT(attachments(), testing::IsEmpty());
}

TEST_F(Aggregator, TheWrittenScriptSignsWithAnyKey)
{
    // Quotes, a backslash, a dollar sign and braces all mean something in PHP source, so a key
    // copied in without escaping would change or break the script.
    const QString key = R"(k"\$x{$y}é)";
    // Works out the expected signature independently of the script: HMAC-SHA256 in hex over the
    // UTF-8 bytes of the key.
    const auto signatureOf = [&](const QByteArray& text) {
        return QString(
            QMessageAuthenticationCode::hash(text, key.toUtf8(), QCryptographicHash::Sha256)
                .toHex());
    };
    // Serves the folder into which the script is about to be written.
    const PhpServer server(folder.path());
    peer.onGet("/api/validate_apikey.php", {.body = "sleutel in orde"});
    user.inWindow("Setup Parvex", [&](QDialog& setup) {
        // The leading blank must be dropped, since the signatures are compared with those of the
        // bare key.
        type(setup, "ESUApiKEy", " " + key);
        user.picksFile(folder.filePath("sign.php"));
        click(setup, "bGenPHPFile");
        type(setup, "ESUSignURL", "");
        // Without an address the test button stops at this message.
        user.reads("Geen Sign url opgegeven!");
        click(setup, "Button3");
        type(setup, "ESUSignURL", server.url("/sign.php"));
        // The second click shows two messages in this order, so both answers are prepared before
        // it.
        user.reads("sleutel in orde");
        user.reads("404");
        click(setup, "Button3");
        click(setup, "Button1");
    });
    plugin.menu();
    // The check signs the user directly followed by the time, without a separator.
    EXPECT_EQ(peer.lastRequest().query["HmacSha256"], signatureOf("u12024-03-07 14:05:09"));

    prepare("SUKPN", Carrier::Aggregator1);
    ASSERT_EQ(process(), noError);
    // For a booking the postcode is appended, so the signed text ends in "09" and "1234AB" run
    // together.
    EXPECT_EQ(booking().query["HmacSha256"], signatureOf("u12024-03-07 14:05:091234AB"));
}

} // namespace
} // namespace kzo::shipping
