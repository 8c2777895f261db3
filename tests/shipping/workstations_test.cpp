// Two workstations on one administration, on a file or on a server, hand a parcel to its carrier
// once. The other workstation has a data folder, core link and attachment of its own, and its pages
// act through them.
#include "host/routines/stock_routines.h"
#include "platform/io/files.h"
#include "shipping/schema.h"
#include "tests/shipping/shipping_test.h"
#include "tests/support/firebird_server.h"
#include "tests/support/http_peer.h"
#include "tests/support/workstation.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace kzo::shipping {
namespace {

const QString barcodePath = "/shipment/v1_1/barcode";
const QString labelPath = "/shipment/v2_2/label";
// The label carries the same barcode that the barcode request hands out in the first test.
const QByteArray labelAnswer = R"({"MergedLabels": [], "ResponseShipments": [
    {"Barcode": "3S1", "Labels": [{"Content": "/9gzUzE="}]}]})";

enum class Office { File, Server };

// GoogleTest calls this to show the parameter in its messages.
void PrintTo(Office office, std::ostream* stream)
{
    *stream << (office == Office::File ? "a file" : "a server");
}

class Workstations : public ShippingTest, public testing::WithParamInterface<Office> {
protected:
    Workstations()
    {
        DatabaseAddress books{.database = folder.filePath("books.fdb")};
        // On a file the administration of ShippingTest is used as it is. A server starts with
        // another one, so the tables, customer and item are made again, and the inherited ids are
        // replaced by those of the new database.
        if (GetParam() == Office::Server) {
            server.emplace();
            books = server->administration("kantoor");
            open(books, "kantoor");
            checkSchema();
            customer = addCustomer("Hoofdstraat 12a", "1234 ab", "Ede", "Nederland");
            item = TDataBaseStockRoutines::AddStockItem("FRAME", "Frame", {{"FGROSSWEIGHT", 1150}});
        }
        settings::parcelwareFolder.write(out.path());
        map("03085", Carrier::Parcelware, item);
    }

    // Set up as an office does: after this workstation's settings, with a copy of its folder.
    Workstation& other()
    {
        // Made at the first call and kept after that, so a test writes the settings that both
        // workstations need before it calls this.
        if (!other_)
            other_.emplace(*link);
        return *other_;
    }

    // A second page on the same document, as the other workstation's host opens it.
    std::unique_ptr<PluginPage> otherPage()
    {
        // The page is created and filled inside at(), so that it belongs to the other workstation.
        // It opens whatever document `invoice` names at that moment.
        return other().at([&] {
            auto page = plugin.createPage("KZOAddEditItemToDocPlugin");
            screen.layout()->addWidget(&page->widget());
            page->send(QString("INIT=1\r\nACCOUNTID=%1\r\nTYPEID=10").arg(customer));
            page->send("EDIT=" + QString::number(invoice));
            return page;
        });
    }

    QString processOn(PluginPage& on)
    {
        // Click and post both run as the other workstation. The post names the current `invoice`,
        // so a test with several documents must set it to the one that this page shows.
        return other().at([&] {
            click(on.widget(), "BProcess");
            return errorOf([&] { on.send(QString("POST=%1\r\nNOSHOW=1").arg(invoice)); });
        });
    }

    // Counts the files of all documents, not just the current one.
    int files() { return int(QDir(out.path()).entryList({"*.csv"}).size()); }

    ScopedLocale dutch{"nl_NL"};
    std::optional<FirebirdServer> server;
    QTemporaryDir out;
    // Declared last and so destroyed first, while the server and the folders above still exist.
    std::optional<Workstation> other_;
};

// Through a carrier that takes a file, one that registers a number, and a web link.
TEST_P(Workstations, APageOpenedBeforeDoesNotSendWhatTheOtherSent)
{
    settings::glsNumber.write("12345678");
    // Items 99 and 98 only make these carriers available; the invoiced item stays with Parcelware
    // until a test chooses otherwise.
    map("GLS01", Carrier::Gls, 99);
    HttpPeer postal;
    postal.onGet(barcodePath, PeerAnswer{.body = R"({"Barcode": "3S1"})"});
    postal.onPost(labelPath, PeerAnswer{.body = labelAnswer});
    settings::postalAddress.write(postal.url());
    settings::postalApiKey.write("sleutel");
    settings::postalCustomerCode.write("ABCD");
    settings::postalCustomerNumber.write("112");
    map("04940", Carrier::PostalLabels, 98);
    // Sums every trace that a carrier leaves, as a file, a registered number or a web request, so
    // one comparison serves all three carriers.
    const auto handedOn = [&] {
        return files() + int(registered().size()) + int(postal.requests().size());
    };
    for (const QString& carrier : {QString("Parcelware"), QString("GLS"), postalLabelService}) {
        QWidget& form = openPage(addInvoice(customer));
        choose(form, "ShipmentType", carrier);
        ASSERT_EQ(post(), noError);
        // Opened after the parcel is stored but before it is sent, so this page still believes it
        // can send.
        const auto elsewhere = otherPage();
        EXPECT_EQ(process(), noError);
        const int before = handedOn();

        EXPECT_EQ(processOn(*elsewhere), "Dit pakket is al op een andere werkplek verzonden, op "
                                         "07-03-2024 14:05:09; het wordt niet nog eens verzonden.")
            << carrier;
        EXPECT_EQ(handedOn(), before) << carrier;
        // count(DDATE) skips nulls, so 1|1 means one parcel, and that one sent.
        EXPECT_EQ(stored("count(*), count(DDATE)"), "1|1");
        // The page now shows the parcel as it was sent.
        EXPECT_EQ(textOf(elsewhere->widget(), "DDATE"), "07-03-2024 14:05:09");
        EXPECT_FALSE(control(elsewhere->widget(), "BProcess").isEnabled());
    }
    // Over the three rounds: one file from Parcelware, one number each from GLS and the postal
    // carrier, and one barcode and one label request.
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(registered().size(), 2);
    EXPECT_TRUE(registered().contains("3S1"));
    EXPECT_EQ(postal.requests(barcodePath).size(), 1);
    EXPECT_EQ(postal.requests(labelPath).size(), 1);
    EXPECT_EQ(attachments().size(), 1);
}

TEST_P(Workstations, AParcelThatTheOtherIsSendingWaitsAndKeepsWhatWasTyped)
{
    QWidget& form = openPage(addInvoice(customer));
    ASSERT_EQ(post(), noError);
    type(form, "SCITY", "Wageningen");
    {
        // Plays the other workstation in the middle of sending: the row stays locked until this
        // transaction ends.
        Transaction sending(other().db());
        other().db().query("select * from PARCEL where WDOCID = ? with lock", {invoice});
        QString error;
        // The process must wait for the lock a while and then give up with a message, without
        // hanging or sending.
        expectAWaitOfAFewSeconds([&] { error = process(); });
        EXPECT_EQ(error, "Dit pakket wordt op een andere werkplek verzonden of gewijzigd; "
                         "probeer het zo opnieuw.");
        sending.commit();
    }
    EXPECT_EQ(files(), 0);
    EXPECT_EQ(textOf(form, "SCITY"), "Wageningen");
    EXPECT_EQ(stored("count(DDATE)"), "0");

    // The page still remembers that it was asked to send, so a plain post is enough once the lock
    // is gone. It sends the city that was typed before the wait.
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(stored("SCITY, iif(DDATE is null, 0, 1)"), "Wageningen|1");
}

TEST_P(Workstations, TheGlsNumberThatTheOtherIsTakingIsWaitedForAndNamed)
{
    settings::glsNumber.write("12345678");
    settings::glsNextNumber.write("00007");
    map("GLS01", Carrier::Gls, 99);
    QWidget& form = openPage(addInvoice(customer));
    choose(form, "ShipmentType", "GLS");
    {
        Transaction taking(other().db());
        // This row holds the next GLS number; locking it is what a workstation does while it takes
        // one.
        other().db().query("select * from OPREPORT where STROPTION = 'PARPLU_GLSNXTNU' with lock");
        type(form, "SCITY", "Wageningen");
        QString error;
        expectAWaitOfAFewSeconds([&] { error = process(); });
        EXPECT_EQ(error, "Het volgende GLS-nummer wordt op een andere werkplek genomen; probeer "
                         "het zo opnieuw.");
        EXPECT_EQ(textOf(form, "SCITY"), "Wageningen");
        taking.commit();
    }
    EXPECT_TRUE(registered().isEmpty());
    // The failed attempt must not use up a number, or the range would get a gap.
    EXPECT_EQ(settings::glsNextNumber.read(), "00007");
    EXPECT_EQ(post(), noError);
    // The barcode is the GLS number 12345678, the drawn 00007 and one closing digit.
    EXPECT_EQ(registered("BARCODE"), QStringList{"12345678000071"});
}

TEST_P(Workstations, ADocumentGetsOneParcelWhicheverPageStoresItFirst)
{
    openPage(addInvoice(customer));
    // Both pages are open before a parcel exists, so each of them believes it has to add one.
    const auto elsewhere = otherPage();
    ASSERT_EQ(post(), noError);
    type(elsewhere->widget(), "SCITY", "Wageningen");
    user.reads("Het pakket van dit document is intussen op een andere werkplek opgeslagen; dat "
               "pakket staat nu hier. Controleer het en sla het opnieuw op.");
    // Nothing is sent here although no error comes back: the page swaps its own input for the
    // stored parcel and tells the user. The typed Wageningen is gone and Ede stays.
    EXPECT_EQ(processOn(*elsewhere), noError);
    EXPECT_EQ(stored("count(*), min(SCITY), count(DDATE)"), "1|Ede|0");
    EXPECT_EQ(textOf(elsewhere->widget(), "SCITY"), "Ede");
    EXPECT_EQ(files(), 0);

    // The second attempt starts from the parcel that the user has now seen, so it goes out.
    EXPECT_EQ(processOn(*elsewhere), noError);
    EXPECT_EQ(stored("count(*), count(DDATE)"), "1|1");
    EXPECT_EQ(files(), 1);
}

// Pages of two documents, one on each workstation, opened before either sends: each draws a number
// of its own from the one range.
TEST_P(Workstations, TwoWorkstationsDrawEachGlsNumberOnce)
{
    settings::glsNumber.write("12345678");
    settings::glsNextNumber.write("00007");
    map("GLS01", Carrier::Gls, 99);
    QList<int> documents;
    // Both parcels are stored for GLS but not sent, so no number has been drawn yet.
    for (int document = 0; document < 2; ++document) {
        choose(openPage(addInvoice(customer)), "ShipmentType", "GLS");
        ASSERT_EQ(post(), noError);
        documents.append(invoice);
    }
    // This workstation's page shows the second document; the other opens the first.
    invoice = documents[0];
    // otherPage() reads `invoice`, which is why it is switched before and after this call.
    const auto elsewhere = otherPage();
    invoice = documents[1];
    EXPECT_EQ(process(), noError);
    invoice = documents[0];
    EXPECT_EQ(processOn(*elsewhere), noError);
    // Skips the eight digits of the GLS number and takes the five after them. The second document
    // was sent first and so has 00007, and the first one has 00008.
    EXPECT_EQ(registered("SDOCNO, substring(BARCODE from 9 for 5)"),
              (QStringList{"F000002|00007", "F000001|00008"}));
    // Read on the other workstation, to show that both see the same counter.
    EXPECT_EQ(other().at([] { return settings::glsNextNumber.read(); }), "00009");
}

// Runs each test above twice, once per kind of administration.
INSTANTIATE_TEST_SUITE_P(Office, Workstations, testing::Values(Office::File, Office::Server),
                         [](const auto& office) {
                             // Test names allow no blanks, so the texts of PrintTo cannot serve
                             // here.
                             return office.param == Office::File ? "OnAFile" : "OnAServer";
                         });

} // namespace
} // namespace kzo::shipping
