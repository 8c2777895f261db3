// A stored parcel goes to its carrier as the user left it, on every road that sends it.
#include "platform/io/files.h"
#include "platform/text/ansi.h"
#include "shipping/schema.h"
#include "tests/shipping/shipping_test.h"

namespace kzo::shipping {
namespace {

class StoredParcel : public ShippingTest {
protected:
    StoredParcel()
    {
        settings::parcelwareFolder.write(out.path());
        map("03085", Carrier::Parcelware, item);
    }

    // A new invoice whose parcel the user corrected and saved, without sending it.
    void storeCorrected()
    {
        QWidget& form = openPage(addInvoice(customer));
        type(form, "SSTREETNAME", "Kerkpad");
        type(form, "SHOUSNR", "7");
        type(form, "SHOUSNREXTRA", "b");
        type(form, "FWEIGHT", "3,5");
        ASSERT_EQ(post(), noError);
        ASSERT_EQ(stored("SSTREETNAME, SHOUSNR, SHOUSNREXTRA, FWEIGHT"), "Kerkpad|7|b|3.5");
    }

    QString documentNumber()
    {
        return select("select SDOCNO from DOCHEAD where WDOCID = ?", {invoice}).front();
    }
    QString carrierFile() { return fromAnsi(readFile(out.filePath(documentNumber() + ".csv"))); }

    // "Verzending verwerken", which sends the parcel from a page that nobody sees.
    QString processFromMenu()
    {
        return errorOf([&] {
            plugin.menu(QString("CONTEXT2=%1\r\nPLUGIN=1\r\nACCOUNTID=%2\r\nTYPEID=10")
                            .arg(invoice)
                            .arg(customer));
        });
    }

    ScopedLocale dutch{"nl_NL"};
    QTemporaryDir out;
};

TEST_F(StoredParcel, GoesOutAsTheUserLeftItOnEveryRoad)
{
    const std::pair<const char*, std::function<void()>> roads[]{
        {"a new page",
         [&] {
             QWidget& form = openPage(invoice);
             EXPECT_EQ(textOf(form, "SSTREETNAME"), "Kerkpad");
             EXPECT_EQ(textOf(form, "FWEIGHT"), "3,5");
             EXPECT_EQ(process(), noError);
         }},
        {"the same page after another document",
         [&] {
             const int corrected = invoice;
             page->send("EDIT=" + QString::number(addInvoice(customer)));
             page->send("EDIT=" + QString::number(corrected));
             invoice = corrected;
             EXPECT_EQ(textOf(page->widget(), "SHOUSNR"), "7");
             EXPECT_EQ(process(), noError);
         }},
        {"the menu",
         [&] {
             plugin.menu(QString("CONTEXT2=%1\r\nPLUGIN=1\r\nACCOUNTID=%2\r\nTYPEID=10")
                             .arg(invoice)
                             .arg(customer));
         }},
    };
    for (const auto& [road, send] : roads) {
        storeCorrected();
        send();
        EXPECT_TRUE(isSent()) << road;
        EXPECT_THAT(carrierFile(), HasText(";Kerkpad;7;b;1234AB;Ede;")) << road;
        EXPECT_THAT(carrierFile(), HasText(";3.5;1;xy-12/3;")) << road;
    }
}

// The document may have changed since: the user takes it over when he chooses to.
TEST_F(StoredParcel, IsFilledFromItsChangedDocumentOnlyWhenTheUserAsks)
{
    storeCorrected();
    addLine(invoice, item, 2, 100);
    QWidget& form = openPage(invoice);
    EXPECT_EQ(textOf(form, "FWEIGHT"), "3,5");
    click(form, "Button1");
    EXPECT_EQ(textOf(form, "SSTREETNAME"), "Hoofdstraat");
    EXPECT_EQ(textOf(form, "FWEIGHT"), "2,3");
    EXPECT_EQ(process(), noError);
    EXPECT_THAT(carrierFile(), HasText(";Hoofdstraat;12;a;1234AB;Ede;"));
    EXPECT_THAT(carrierFile(), HasText(";2.3;1;xy-12/3;"));
}

// The city is 46 characters long; its column holds 40.
constexpr auto longCity = "Westervoort (gemeente Westervoort, Gelderland)";
constexpr auto cutCity = "Westervoort (gemeente Westervoort, Gelde";
const QString cityReport =
    "Plaats \"Westervoort (gemeente Westervoort, Gelderland)\" is 6 tekens te lang (er passen er 40 "
    "in).";

TEST_F(StoredParcel, ACutValueGoesOutOnlyWithTheUsersWord)
{
    const int faraway = addCustomer("Hoofdstraat 12a", "1234 ab", longCity, "Nederland");
    struct Case {
        const char* road;
        std::function<void(QWidget&)> correct; // on the page of the stored parcel
        const char* city;                      // that the carrier gets
    };
    for (const auto& [road, correct, city] : std::initializer_list<Case>{
             {"shortened", [](QWidget& form) { type(form, "SCITY", "Westervoort"); },
              "Westervoort"},
             {"retyped as cut",
              [&](QWidget& form) {
                  type(form, "SCITY", cutCity);
                  user.answers(cityReport + "\r\nVerzenden als \"" + cutCity + "\"?",
                               ModalResult::Yes);
                  click(form, "BProcess");
              },
              cutCity},
             {"accepted as cut",
              [&](QWidget& form) {
                  user.answers(cityReport + "\r\nVerzenden als \"" + cutCity + "\"?",
                               ModalResult::Yes);
                  click(form, "BProcess");
              },
              cutCity}}) {
        user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt.\r\n"
                   + cityReport);
        openPage(addInvoice(faraway));
        ASSERT_EQ(post(), noError);
        // Where nobody sees the page, nobody can give his word; reopening does not give it either.
        EXPECT_EQ(processFromMenu(),
                  "Het pakket is niet verzonden, want het adres past niet:\r\n" + cityReport)
            << road;
        EXPECT_FALSE(isSent()) << road;

        QWidget& form = openPage(invoice);
        EXPECT_EQ(textOf(form, "SCITY"), cutCity);
        correct(form);
        ASSERT_EQ(post(), noError) << road;
        if (!isSent()) {
            EXPECT_EQ(processFromMenu(), noError) << road;
        }
        EXPECT_TRUE(isSent()) << road;
        EXPECT_THAT(carrierFile(), HasText(QString(";1234AB;") + city + ";Nederland;")) << road;
    }
}

// The city of the document is changed after its parcel was stored cut: the parcel still holds the
// cut, and nobody has said yet that it may go out so.
TEST_F(StoredParcel, ACutIsKnownAgainAfterItsDocumentChanged)
{
    user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt.\r\n"
               + cityReport);
    openPage(addInvoice(addCustomer("Hoofdstraat 12a", "1234 ab", longCity, "Nederland")));
    ASSERT_EQ(post(), noError);
    db().execute("update MESSAGES set SDESCRIPTION = 'Ede' where WMESSAGEID ="
                 " (select WPOSTAL2ID from DOCHEAD where WDOCID = ?)",
                 {invoice});

    const QString refusal =
        "Het pakket is niet verzonden, want het adres past niet:\r\n" + cityReport;
    EXPECT_EQ(processFromMenu(), refusal);
    EXPECT_FALSE(isSent());

    QWidget& form = openPage(invoice);
    EXPECT_EQ(textOf(form, "SCITY"), cutCity);
    user.answers(cityReport + "\r\nVerzenden als \"" + cutCity + "\"?", ModalResult::Yes);
    EXPECT_EQ(process(), noError);
    EXPECT_THAT(carrierFile(), HasText(QString(";1234AB;") + cutCity + ";Nederland;"));
}

// Parcels stored before they kept their cuts, and tables that were not upgraded yet, know them
// from their documents as those stand.
TEST_F(StoredParcel, ACutStoredByAnEarlierVersionIsKnownFromItsDocument)
{
    for (const bool upgraded : {true, false}) {
        if (!upgraded)
            db().execute("alter table PARCEL drop LCUTTEXTS");
        user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt.\r\n"
                   + cityReport);
        openPage(addInvoice(addCustomer("Hoofdstraat 12a", "1234 ab", longCity, "Nederland")));
        ASSERT_EQ(post(), noError);
        if (upgraded)
            db().execute("update PARCEL set LCUTTEXTS = null");
        EXPECT_EQ(processFromMenu(),
                  "Het pakket is niet verzonden, want het adres past niet:\r\n" + cityReport)
            << upgraded;
        EXPECT_FALSE(isSent()) << upgraded;
    }
    page.reset();
    checkSchema();
    EXPECT_EQ(stored("count(LCUTTEXTS)"), "0");
}

// Saying no leaves the parcel unmarked, for the user to shorten the text.
TEST_F(StoredParcel, ACutThatTheUserDoesNotAcceptIsNotSent)
{
    user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt.\r\n"
               + cityReport);
    QWidget& form =
        openPage(addInvoice(addCustomer("Hoofdstraat 12a", "1234 ab", longCity, "Nederland")));
    user.answers(cityReport + "\r\nVerzenden als \"" + cutCity + "\"?", ModalResult::No);
    click(form, "BProcess");
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(stored("BEXPORTED, DDATE"), "0|null");
}

} // namespace
} // namespace kzo::shipping
