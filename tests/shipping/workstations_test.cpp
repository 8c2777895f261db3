// Two workstations on one administration, on a file or on a server, hand a parcel to its carrier
// once. The other workstation is a page of its own and an attachment of its own to the same
// database.
#include "host/routines/stock_routines.h"
#include "platform/io/files.h"
#include "shipping/schema.h"
#include "tests/shipping/shipping_test.h"
#include "tests/support/firebird_server.h"

#include <QDir>

namespace kzo::shipping {
namespace {

enum class Office { File, Server };

void PrintTo(Office office, std::ostream* stream)
{
    *stream << (office == Office::File ? "a file" : "a server");
}

class Workstations : public ShippingTest, public testing::WithParamInterface<Office> {
protected:
    Workstations()
    {
        DatabaseAddress books{.database = folder.filePath("books.fdb")};
        if (GetParam() == Office::Server) {
            server.emplace();
            books = server->administration("kantoor");
            link = std::make_unique<TDMQXCoreLink>(
                books, HostFolders{.program = folder.filePath("program"),
                                   .base = folder.path(),
                                   .save = folder.filePath("kantoor")});
            checkSchema();
            customer = addCustomer("Hoofdstraat 12a", "1234 ab", "Ede", "Nederland");
            item = TDataBaseStockRoutines::AddStockItem("FRAME", "Frame", {{"FGROSSWEIGHT", 1150}});
        }
        otherWorkstation = std::make_unique<Connection>(books);
        settings::parcelwareFolder.write(out.path());
        map("03085", Carrier::Parcelware, item);
    }

    // A second page on the same document, as the other workstation's host opens it.
    std::unique_ptr<PluginPage> otherPage()
    {
        auto other = plugin.createPage("KZOAddEditItemToDocPlugin");
        screen.layout()->addWidget(&other->widget());
        other->send(QString("INIT=1\r\nACCOUNTID=%1\r\nTYPEID=10").arg(customer));
        other->send("EDIT=" + QString::number(invoice));
        return other;
    }

    QString processOn(PluginPage& on)
    {
        click(on.widget(), "BProcess");
        return errorOf([&] { on.send(QString("POST=%1\r\nNOSHOW=1").arg(invoice)); });
    }

    int files() { return int(QDir(out.path()).entryList({"*.csv"}).size()); }

    ScopedLocale dutch{"nl_NL"};
    std::optional<FirebirdServer> server;
    QTemporaryDir out;
    std::unique_ptr<Connection> otherWorkstation;
};

TEST_P(Workstations, APageOpenedBeforeDoesNotSendWhatTheOtherSent)
{
    settings::glsNumber.write("12345678");
    map("GLS01", Carrier::Gls, 99);
    for (const char* carrier : {"Parcelware", "GLS"}) {
        QWidget& form = openPage(addInvoice(customer));
        choose(form, "ShipmentType", carrier);
        ASSERT_EQ(post(), noError);
        const auto other = otherPage();
        EXPECT_EQ(process(), noError);
        const int handedOn = files() + int(registered().size());

        EXPECT_EQ(processOn(*other), "Dit pakket is al op een andere werkplek verzonden, op "
                                     "07-03-2024 14:05:09; het wordt niet nog eens verzonden.")
            << carrier;
        EXPECT_EQ(files() + int(registered().size()), handedOn) << carrier;
        EXPECT_EQ(stored("count(*), count(DDATE)"), "1|1");
        // The page now shows the parcel as it was sent.
        EXPECT_EQ(textOf(other->widget(), "DDATE"), "07-03-2024 14:05:09");
        EXPECT_FALSE(control(other->widget(), "BProcess").isEnabled());
    }
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(registered().size(), 1);
}

TEST_P(Workstations, AParcelThatTheOtherIsSendingWaitsAndKeepsWhatWasTyped)
{
    QWidget& form = openPage(addInvoice(customer));
    ASSERT_EQ(post(), noError);
    type(form, "SCITY", "Wageningen");
    {
        Transaction sending(*otherWorkstation);
        otherWorkstation->query("select * from PARCEL where WDOCID = ? with lock", {invoice});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(process(), "Dit pakket wordt op een andere werkplek verzonden of gewijzigd; "
                             "probeer het zo opnieuw.");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        sending.commit();
    }
    EXPECT_EQ(files(), 0);
    EXPECT_EQ(textOf(form, "SCITY"), "Wageningen");
    EXPECT_EQ(stored("count(DDATE)"), "0");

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
        Transaction taking(*otherWorkstation);
        otherWorkstation->query(
            "select * from OPREPORT where STROPTION = 'PARPLU_GLSNXTNU' with lock");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(process(),
                  "Het volgende GLS-nummer wordt op een andere werkplek genomen; probeer "
                  "het zo opnieuw.");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        taking.commit();
    }
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_EQ(settings::glsNextNumber.read(), "00007");
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(registered("BARCODE"), QStringList{"12345678000071"});
}

TEST_P(Workstations, ADocumentGetsOneParcelWhicheverPageStoresItFirst)
{
    openPage(addInvoice(customer));
    const auto other = otherPage();
    ASSERT_EQ(post(), noError);
    type(other->widget(), "SCITY", "Wageningen");
    user.reads("Het pakket van dit document is intussen op een andere werkplek opgeslagen; dat "
               "pakket staat nu hier. Controleer het en sla het opnieuw op.");
    EXPECT_EQ(processOn(*other), noError);
    EXPECT_EQ(stored("count(*), min(SCITY), count(DDATE)"), "1|Ede|0");
    EXPECT_EQ(textOf(other->widget(), "SCITY"), "Ede");
    EXPECT_EQ(files(), 0);

    EXPECT_EQ(processOn(*other), noError);
    EXPECT_EQ(stored("count(*), count(DDATE)"), "1|1");
    EXPECT_EQ(files(), 1);
}

INSTANTIATE_TEST_SUITE_P(Office, Workstations, testing::Values(Office::File, Office::Server),
                         [](const auto& office) {
                             return office.param == Office::File ? "OnAFile" : "OnAServer";
                         });

} // namespace
} // namespace kzo::shipping
