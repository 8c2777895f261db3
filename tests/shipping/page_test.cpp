/*
 * Follows a parcel through its page: filled from a document and the product rules, shown in a
 * window or a screen, edited, saved, sent and stored as sent. Tests speak to the page as the host
 * does, with messages such as EDIT, POST, CANCEL and COPY, or through the plugin's menu without a
 * window. They then compare the stored rows, registered codes, status and files. Several add a
 * database constraint to make one particular step fail, and later drop it to see what the page
 * still knows. Settings, database and the current invoice are shared by the steps of a test, so
 * their order matters.
 */
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "shipping/address.h"
#include "shipping/document.h"
#include "shipping/schema.h"
#include "tests/shipping/shipping_test.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace kzo::shipping {
namespace {

using ShipmentPage = ShippingTest;

// The order counts: expected texts join the values with a pipe in this order, and one test cuts
// off the first column by position.
const QString addressColumns = "SNAMEADRESS1, SNAMEADRESS2, SSTREETNAME, SHOUSNR, SHOUSNREXTRA,"
                               " SPOSTALCODE, SCITY, SCOUNTRY";

TEST_F(ShipmentPage, FillsANewParcelAndShowsItselfWhenTheDocumentIsSaved)
{
    settings::glsNumber.write("12345678");
    settings::sentStatus.write(7);
    // Both statuses are set, and the document ends up with 8: the ready status is the one that
    // counts here.
    settings::readyStatus.write(8);
    // Makes DPD appear among the carriers, while the mapping of the invoice's own item still
    // decides for GLS.
    map("NP", Carrier::Dpd, 99);
    QWidget& form = prepare("GLS03", Carrier::Gls);
    EXPECT_EQ(page->caption(), "Parvex");
    EXPECT_EQ(itemsOf(form, "ShipmentType"), (QStringList{"Niet verzenden", "GLS", "DPD"}));
    EXPECT_EQ(textOf(form, "cbproduct"), "GLS03 Gls rembours binneland");
    EXPECT_TRUE(isShown(form, "FREMBOURAMOUNT"));
    EXPECT_FALSE(isShown(form, "FENSURANCEAMOUNT"));
    EXPECT_FALSE(isShown(form, "PBotom"));

    // Queued before the POST message, which opens this window and goes on only when the script has
    // closed it.
    user.inWindow("Parvex", [](QDialog& window) {
        // Bounded by the screen, so that the check also holds on a display smaller than 800 by
        // 646.
        EXPECT_EQ(window.size(), QSize(800, 646).boundedTo(window.screen()->availableSize()));
        click(window, "BProcess");
        click(window, "BClose");
    });
    page->send("POST=" + QString::number(invoice));

    // The window only borrowed the form; after closing it must be back in the screen and visible.
    EXPECT_EQ(form.parentWidget(), &screen);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(stored(addressColumns), "Café \"A&B\" <1>|Zoë|Hoofdstraat|12|a|1234AB|Ede|Nederland");
    EXPECT_EQ(stored("FREMBOURAMOUNT, SREMBOURATRIB, FENSURANCEAMOUNT, FWEIGHT, DDATE"),
              "121|F000001|500|1.15|2024-03-07 14:05:09.000");
    // The barcode is the customer number 12345678, the cash number 90001 and a check digit.
    // Weighted 3 and 1 in turn from the right, the digits of 1234567890001 add up to 98, and 2
    // brings that to a multiple of ten.
    EXPECT_EQ(registered("SDOCNO, BARCODE"), QStringList{"F000001|12345678900012"});
    EXPECT_EQ(settings::glsNextCashNumber.read(), "90002");
    EXPECT_EQ(statusGroups(), "8|0");
    // A sent parcel cannot be processed again, though its address can still be edited.
    EXPECT_FALSE(control(form, "BProcess").isEnabled());
    EXPECT_TRUE(control(form, "SCITY").isEnabled());

    // Saving once more must not register a second code for the same parcel.
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(registered().size(), 1);
}

// Counts the windows that go on screen while it lives.
class WindowWatch : public QObject {
public:
    // On the application object the filter sees the events of widgets wherever they are created.
    // Qt removes it when this object is destroyed.
    WindowWatch() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Child widgets get Show events as well; isWindow() keeps the count to top-level windows.
        if (event->type() == QEvent::Show && object->isWidgetType()
            && static_cast<QWidget*>(object)->isWindow())
            ++shown;
        // False passes the event on to its receiver; true would swallow it and change what is
        // being watched.
        return false;
    }

    int shown = 0;
};

TEST_F(ShipmentPage, AMenuMessageProcessesWithoutAnyWindow)
{
    const WindowWatch windows;
    map("GLS01", Carrier::Gls, item);
    // Makes a new invoice on every call and leaves it in the fixture, so the checks afterwards
    // look at the document sent last.
    const auto send = [&] {
        invoice = addInvoice(customer);
        // The column exists only after addStreetNumberColumns(), so the first two calls skip this
        // and the third enters a number that differs from the address.
        if (hasStreetNumberColumns())
            db().update("DOCHEAD", {{"x_entry_street_no", "14"}}, {"WDOCID", invoice});
        plugin.menu(QString("CONTEXT2=%1\r\nPLUGIN=1\r\nACCOUNTID=3\r\nTYPEID=10").arg(invoice));
    };
    send();
    const int first = invoice;
    // Settings changed between two parcels, here or at another workstation, count for the second.
    settings::glsNumber.write("12345678");
    settings::readyStatus.write(8);
    // Written straight to the table, past the settings object: a value remembered from the first
    // parcel would give 00002 instead of 00040.
    db().update("OPREPORT", {{"SOPTIONVALUE", "00040"}}, {"STROPTION", "PARPLU_GLSNXTNU"});
    send();
    // Without a customer number the code is just the range number and its check digit: 00001 gives
    // 3, so 7 follows. The second has all three parts: 12345678, 00040 and 8.
    EXPECT_EQ(registered("SDOCNO, BARCODE"),
              (QStringList{"F000001|000017", "F000002|12345678000408"}));
    EXPECT_EQ(settings::glsNextNumber.read(), "00041");
    EXPECT_EQ(statusGroups(), "8|0");
    invoice = first;
    // The first document was sent before a ready status was set, so it is sent but keeps its
    // status.
    EXPECT_EQ(statusGroups(), "0|0");
    EXPECT_TRUE(isSent());
    EXPECT_EQ(windows.shown, 0);

    addStreetNumberColumns();
    // Without a window nobody can judge the difference, so the menu refuses the parcel. Opening
    // the page for the same document only shows the text as a message.
    EXPECT_EQ(errorOf(send), "Huisnummer / toevoeging wijkt af!!  14   ->");
    user.reads("Let op huisnummer / toevoeging wijkt af!!  14   ->");
    openPage(invoice);
}

// What the user changed in the document after the page was filled goes to the carrier.
TEST_F(ShipmentPage, SendsTheDocumentAsItIsSaved)
{
    prepare("GLS01", Carrier::Gls);
    // Changes the document behind the page, which still holds the old reference.
    db().update("DOCHEAD", {{"SREFERENCE", "nieuw-9"}}, {"WDOCID", invoice});
    EXPECT_EQ(process(), noError);
    const QStringList codes = registered();
    ASSERT_EQ(codes.size(), 1);
    // The reference is put in capitals, loses its hyphen and is filled with zeros to ten
    // characters: nieuw-9 becomes NIEUW9 and then 0000NIEUW9.
    EXPECT_TRUE(codes.front().contains("&VREF=0000NIEUW9&")) << codes.front();
    EXPECT_TRUE(isSent());
}

// The host may send its first events before it puts the page in a screen, or never do so.
TEST_F(ShipmentPage, ShowsItsParcelInAWindowAndInAScreenThatItGoesToLater)
{
    map("GLS03", Carrier::Gls, item);
    invoice = addInvoice(customer);
    // No screen is given yet; INIT and EDIT must already load the parcel, so that the window
    // opened by POST can show it.
    page = plugin.createPage("KZOAddEditItemToDocPlugin");
    page->send(QString("INIT=1\r\nACCOUNTID=%1\r\nTYPEID=10").arg(customer));
    page->send("EDIT=" + QString::number(invoice));
    // Used for the window and again for the screen, because moving the form must lose neither its
    // texts nor which fields are hidden.
    const auto expectParcel = [](const QWidget& form) {
        EXPECT_EQ(textOf(form, "ShipmentType"), "GLS");
        EXPECT_EQ(textOf(form, "cbproduct"), "GLS03 Gls rembours binneland");
        EXPECT_EQ(textOf(form, "SNAMEADRESS1"), "Café \"A&B\" <1>");
        EXPECT_EQ(textOf(form, "SPOSTALCODE"), "1234AB");
        EXPECT_TRUE(isShown(form, "FREMBOURAMOUNT"));
        EXPECT_FALSE(isShown(form, "FENSURANCEAMOUNT"));
    };

    user.inWindow("Parvex", [&](QDialog& window) {
        EXPECT_EQ(window.size(), QSize(800, 646).boundedTo(window.screen()->availableSize()));
        expectParcel(window);
        click(window, "BClose");
    });
    page->send("POST=" + QString::number(invoice));
    EXPECT_EQ(stored("BSENDPARCEL, SPRODUCTCCODE"), "2|GLS03");

    QWidget& form = page->widget();
    screen.layout()->addWidget(&form);
    form.show();
    expectParcel(form);
    EXPECT_FALSE(isShown(form, "PBotom"));
    // A widget only gets the keyboard focus in an active window, so the activation has to be
    // handled before setFocus().
    screen.activateWindow();
    QApplication::processEvents();
    auto& name = control(form, "SNAMEADRESS1");
    name.setFocus();
    // Return moves to the next field here, as Tab would.
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &control(form, "SNAMEADRESS2"));
}

// Every text of the document's two addresses, and its two countries, in their places.
TEST_F(ShipmentPage, ReadsEachAddressTextOfTheDocumentWhereItBelongs)
{
    // Listed in the order in which joined() puts the parts of an address; the two must be kept
    // alike.
    const QStringList postal{"WPOSTALNAME", "WPOSTALCONTACT", "WPOSTAL1ID",
                             "WPOSTAL2ID",  "WPOSTAL3ID",     "WPOSTALCODEID"};
    const QStringList delivery{"WDELNAME",       "WDELCONTACT",    "WDELADDRESS1ID",
                               "WDELADDRESS2ID", "WDELADDRESS3ID", "WDELCODEID"};
    Fields texts{{"WPOSCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId("Belgium")},
                 {"WDELCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId("Germany")}};
    for (const QString& column : postal + delivery)
        texts.push_back({column, coreLink().GetAddDescription(column.toLower())});
    const int document = addInvoice(customer);
    db().update("DOCHEAD", texts, {"WDOCID", document});
    const auto joined = [](const DocumentAddress& address) {
        return QStringList{address.name,  address.contact,  address.line1,  address.line2,
                           address.line3, address.postcode, address.country}
            .join(u'|');
    };
    Document read = loadDocument(document);
    EXPECT_EQ(joined(read.postal), QString(postal.join(u'|').toLower() + "|Belgium"));
    EXPECT_EQ(joined(read.delivery), QString(delivery.join(u'|').toLower() + "|Germany"));

    // No text, a text that is gone, no country and a country that is gone.
    db().update("DOCHEAD",
                {{"WPOSTALNAME", 0},
                 {"WDELNAME", 999999},
                 {"WPOSCOUNTRIES_ID", 0},
                 {"WDELCOUNTRIES_ID", 999999}},
                {"WDOCID", document});
    read = loadDocument(document);
    EXPECT_EQ(joined(read.postal),
              "|wpostalcontact|wpostal1id|wpostal2id|wpostal3id|wpostalcodeid|");
    EXPECT_EQ(joined(read.delivery),
              "|wdelcontact|wdeladdress1id|wdeladdress2id|wdeladdress3id|wdelcodeid|");
    // The account's name does not depend on the address texts and survives when both names are
    // gone.
    EXPECT_EQ(read.accountName, "Café \"A&B\" <1>");
}

TEST_F(ShipmentPage, TakesTheFirstCompleteAddressWithoutMixingThem)
{
    struct Case {
        Fields lines;
        bool alwaysDelivery;
        const char* expected;
    };
    // Has a street, a postcode and a city but no house number. That makes it incomplete, so it is
    // used only when the setting demands the delivery address.
    const Fields partDelivery{
        {"SDELIVERY1", "Achterom"}, {"SDELIVERYCODE", "9999 ZZ"}, {"SDELIVERY2", "Urk"}};
    // The country's own way of writing the house number.
    const int britain = TDataBaseRoutines::GetAddCountryId("United Kingdom");
    // With the number first, "221 Baker Street" is split into Baker Street and 221; the usual
    // reading looks for the number behind the street.
    db().update("COUNTRIES", {{"ADDRESS_FORMAT_ID", int(AddressFormat::NumberFirst)}},
                {"COUNTRIES_ID", britain});
    // The cases go from a complete delivery address to none at all. Großstraße is written as
    // Grossstrasse, but the ü of Münster stays. In the Loods case the postcode field holds only
    // NL, so 5678CD and Oss are taken from the third line. The last delivery address has no city
    // and the other one no postcode: only Ede and Nederland remain, and Achterom is not borrowed
    // to fill the gap.
    for (const auto& [lines, alwaysDelivery, expected] : std::initializer_list<Case>{
             {{{"SDELIVERY1", "Großstraße 5"},
               {"SDELIVERYCODE", "48143"},
               {"SDELIVERY2", "Münster"},
               {"WDELCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId("Germany")}},
              false,
              "Zoë|Grossstrasse|5||48143|Münster|Germany"},
             {{{"SPOSTAL1", "221 Baker Street"},
               {"SPOSTALCODE", "nw1 6xe"},
               {"SPOSTAL2", "London"},
               {"WPOSTCOUNTRIES_ID", britain}},
              false,
              "Zoë|Baker Street|221||NW16XE|London|United Kingdom"},
             {partDelivery, false, "Zoë|Hoofdstraat|12|a|1234AB|Ede|Nederland"},
             {partDelivery, true, "Zoë|Achterom|||9999ZZ|Urk|Nederland"},
             {{{"SPOSTAL1", "Loods"},
               {"SPOSTAL2", "Kade 3"},
               {"SPOSTAL3", "5678 CD Oss"},
               {"SPOSTALCODE", "NL"}},
              false,
              "|Kade|3||5678CD|Oss|Nederland"},
             {{{"SDELIVERY1", "Achterom"}, {"SDELIVERYCODE", "9999 ZZ"}, {"SPOSTALCODE", ""}},
              false,
              "|||||Ede|Nederland"}}) {
        // Written in every round, so that the one case that sets it does not affect the next.
        settings::alwaysDeliveryAddress.write(alwaysDelivery);
        const int other = addCustomer("Hoofdstraat 12a", "1234 ab", "Ede", "Nederland");
        db().update("DEBTOR", lines, {"WACCOUNTID", other});
        openPage(addInvoice(other));
        post();
        // Leaves out SNAMEADRESS1; the expected texts begin with the second name.
        EXPECT_EQ(stored(addressColumns).section(u'|', 1), expected);
    }
}

TEST_F(ShipmentPage, ChoosesTheProductByFreeSqlThenExtraSqlThenLines)
{
    const int postage = TDataBaseStockRoutines::AddStockItem("PORTO", "Porto");
    const int byWeight = TDataBaseStockRoutines::AddStockItem("KG", "Gewicht");
    // Both rules are for the same item: "@" takes any country, but a rule that names the country
    // goes before it. The Dutch customer therefore gets GLS01 and the Belgian one 03085.
    map("03085", Carrier::Parcelware, item, "@");
    map("GLS01", Carrier::Gls, item, "Nederland");
    map("NP", Carrier::Dpd, postage, "Nederland");
    map("XXX", Carrier::General, byWeight, "@", 100, 300);
    const auto product = [&](int account) {
        const int document = addInvoice(account);
        addLine(document, postage, 1, 5);
        // The box shows the code and a description. Codes are up to five characters long, so
        // shorter ones such as NP lose their trailing blank by trimming.
        return textOf(openPage(document), "cbproduct").left(5).trimmed();
    };
    EXPECT_EQ(product(customer), "GLS01");
    EXPECT_EQ(product(addCustomer("Meir 1", "2000", "Antwerpen", "Belgium")), "03085");

    settings::extraSelectionItem.write(byWeight);
    // The query yields an amount that is looked up among the rules of the extra item, KG. It lies
    // between 100 and 300, so XXX is chosen before the document's lines are considered.
    settings::extraSelectionSql.write("select FDOCAMOUNT from DOCHEAD where WDOCID = :id");
    EXPECT_EQ(product(customer), "XXX");
    // The extra query is still set, so GLS01 shows that the free one goes first. It returns the
    // carrier number, 2 for GLS, and the product with its description.
    settings::freeSelectionSql.write("select 2 TYPEID, 'GLS01 Gls Zending binneland' PRODCODE"
                                     " from DOCHEAD where WDOCID = :id");
    EXPECT_EQ(product(customer), "GLS01");

    // Both queries have to be switched off, or they would decide before the amount range is looked
    // at.
    settings::freeSelectionSql.write("");
    settings::extraSelectionItem.write(0);
    settings::matchAmountRange.write(true);
    // The range is only 0.05 wide, so KP proves that the document amount itself is compared.
    map("KP", Carrier::Dpd, 0, "ALL", 127, Decimal("127.05"));
    EXPECT_EQ(product(customer), "KP");
}

TEST_F(ShipmentPage, OnceALineHasChosenACarrierTheLaterLinesKeepToIt)
{
    const int postage = TDataBaseStockRoutines::AddStockItem("PORTO", "Porto");
    const int pallet = TDataBaseStockRoutines::AddStockItem("PALLET", "Pallet");
    map("NP", Carrier::Dpd, postage, "Nederland");
    map("GLS01", Carrier::Gls, item, "Nederland");
    map("GLS02", Carrier::Gls, pallet, "Nederland");
    const int document = addInvoice(customer);
    // The lines now ask for GLS01, GLS02 and DPD in that order. The pallet may still change the
    // product because it stays with GLS; the postage line may not change the carrier.
    addLine(document, pallet, 1, 50);
    addLine(document, postage, 1, 5);
    QWidget& form = openPage(document);
    EXPECT_EQ(textOf(form, "ShipmentType"), "GLS");
    EXPECT_EQ(textOf(form, "cbproduct").left(5), "GLS02");
    post();
    EXPECT_EQ(stored("BSENDPARCEL, SPRODUCTCCODE"), "2|GLS02");
}

TEST_F(ShipmentPage, AnotherCarrierOffersItsOwnProductsAndPacksBoxesForUps)
{
    const ScopedLocale dutch("nl_NL");
    map("SUDHP", Carrier::Aggregator1, 99);
    map("SUDY1", Carrier::Aggregator1, 99);
    map("UPW11", Carrier::UpsWeb, 99);
    map("DHLEA", Carrier::Dhl, 99);
    const int document = addInvoice(customer);
    addLine(document, item, 24, 1);
    QWidget& form = openPage(document);
    // None of the mapped products fits this document, so no carrier is chosen and the parcel's
    // fields stay hidden.
    EXPECT_FALSE(isShown(form, "PMain"));

    choose(form, "ShipmentType", "SU");
    // SUDY1 comes first although it was mapped last: the list does not follow the order of
    // mapping.
    EXPECT_THAT(itemsOf(form, "cbproduct"),
                testing::ElementsAre(HasText("SUDY1"), HasText("SUDHP")));
    EXPECT_EQ(textOf(form, "FWEIGHT"), "2,3");
    choose(form, "ShipmentType", "DHL");
    // With a single product on offer it is selected without a choice by the user.
    EXPECT_EQ(textOf(form, "cbproduct"), "DHLEASYSHIP");
    choose(form, "ShipmentType", "UPS Web");
    choose(form, "cbproduct", "UPW11 UPS Standard");
    EXPECT_FALSE(isShown(form, "FWEIGHT"));
    EXPECT_EQ(rowsOf(form, "DBGrid1"),
              (QStringList{"1|20|1||54x54x50||", "1|10|1||54x54x30||", "1|20|1||54x54x50||"}));

    // Column 4 holds the box size for UPS. Opening the document again must show the stored size
    // and not pack the boxes anew.
    typeInCell(form, "DBGrid1", 0, 4, "10x10x10");
    post();
    EXPECT_THAT(rowsOf(openPage(document), "DBGrid1").front(), HasText("10x10x10"));
}

TEST_F(ShipmentPage, TheNumberOfShipmentsSetsTheColloRowsOfATransportOrder)
{
    QWidget& form = prepare("TRS01", Carrier::Transport1);
    // Five adds rows, three takes the last ones away again, and zero is ignored so that the three
    // rows remain.
    for (const auto& [typed, rows] : {std::pair{"5", 5}, {"3", 3}, {"0", 3}}) {
        type(form, "DBEdit19", typed);
        EXPECT_EQ(rowsOf(form, "DBGrid1").size(), rows);
    }
    post();
    EXPECT_EQ(select("select WPARCELNO from PARCEL_ITEM order by 1"), (QStringList{"1", "2", "3"}));
}

TEST_F(ShipmentPage, SavesParcelAndColloTogetherOrNotAtAll)
{
    QWidget& form = prepare("GLS01", Carrier::Gls);
    // Lets the parcel row through and refuses the collo row, so the failure comes halfway through
    // the save.
    db().execute("alter table PARCEL_ITEM add constraint NO_GLASS check (SDESCRIPTION <> 'glas')");
    typeInCell(form, "DBGrid1", 0, 4, "glas");
    EXPECT_THAT(post(), HasText("NO_GLASS"));
    // The parcel must be rolled back along with its collo; a parcel row left behind would have no
    // matching line.
    EXPECT_EQ(stored("count(*)"), "0");

    // The constraint still stands, so this save can only succeed because the page no longer holds
    // the refused description.
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(stored("SCITY, BSENDPARCEL"), "Ede|2");
}

TEST_F(ShipmentPage, AGlsRegistrationThatFailsStillUsesUpItsRangeNumber)
{
    settings::glsNumber.write("12345678");
    settings::readyStatus.write(8);
    prepare("GLS01", Carrier::Gls);
    // Admits only rows without a barcode, so the registration fails after its number has been
    // drawn.
    db().execute("alter table PARCEL_XDBSEND add constraint NO_CODE check (BARCODE is null)");
    EXPECT_THAT(process(), HasText("NO_CODE"));
    // The number is not given back when the registration fails, so no later parcel can get a
    // barcode that was already handed out.
    EXPECT_EQ(settings::glsNextNumber.read(), "00002");
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_EQ(statusGroups(), "0|0");
    EXPECT_FALSE(isSent());

    db().execute("alter table PARCEL_XDBSEND drop constraint NO_CODE");
    // A plain save completes the sending that failed before. It uses 00002, whose check digit is
    // 6, and moves the next number on to 00003.
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(registered("BARCODE"), QStringList{"12345678000026"});
    EXPECT_EQ(settings::glsNextNumber.read(), "00003");
    EXPECT_EQ(statusGroups(), "8|0");
    EXPECT_TRUE(isSent());
}

TEST_F(ShipmentPage, AnAddressThatDoesNotFitIsNamedAndNotSentUntilItFits)
{
    settings::parcelwareFolder.write(folder.path());
    map("03085", Carrier::Parcelware, item);
    struct Case {
        const char* street;
        const char* city;
        const char* report;
        Fields typed;
    };
    // The house number starts at the first digit, so "Laan 1940-1945 103" gives a number of 13
    // characters where 10 fit. The street of 44 characters is 4 over its limit of 40. The third
    // address has two parts that are too long, and both must be named in one message.
    for (
        const auto& [street, city, report, typed] : std::initializer_list<Case>{
            {"Laan 1940-1945 103",
             "Ede",
             R"(Huisnr "1940-1945 103" is 3 tekens te lang (er passen er 10 in).)",
             {{"SSTREETNAME", "Laan 1940-1945"}, {"SHOUSNR", "103"}}},
            {"Burgemeester Van Walsum Sluizen-en-Havenkade 1",
             "Rotterdam",
             R"(Straatnaam "Burgemeester Van Walsum Sluizen-en-Havenkade" is 4 tekens te lang )"
             "(er passen er 40 in).",
             {{"SSTREETNAME", "Burg. Van Walsum Sluizen-en-Havenkade"}}},
            {"Hoofdstraat 12 achterhuis-bovenwoning",
             "Westervoort (gemeente Westervoort, Gelderland)",
             "Huisnr toev \"achterhuis-bovenwoning\" is 12 tekens te lang (er passen er 10 in).\r\n"
             "Plaats \"Westervoort (gemeente Westervoort, Gelderland)\" is 6 tekens te lang (er passen er "
             "40 in).",
             {{"SHOUSNREXTRA", "achter"}, {"SCITY", "Westervoort"}}}}) {
        const int other = addCustomer(street, "1234 ab", city, "Nederland");
        user.reads(QString("Het adres past niet in het pakket; pas het aan voordat het verzonden "
                           "wordt.\r\n")
                   + report);
        openPage(addInvoice(other));
        // Saving a cut address is allowed; only sending it is held back.
        EXPECT_EQ(post(), noError);
        // Sent from the menu, where nobody can say that it may go as it was cut.
        const QString message = QString("CONTEXT2=%1\r\nPLUGIN=1\r\nACCOUNTID=%2\r\nTYPEID=10")
                                    .arg(invoice)
                                    .arg(customer);
        EXPECT_EQ(errorOf([&] { plugin.menu(message); }),
                  QString("Het pakket is niet verzonden, want het adres past niet:\r\n") + report);
        EXPECT_FALSE(isSent());
        // Opened again because the menu message worked with a page of its own; here the user can
        // type a shorter address.
        QWidget& form = openPage(invoice);

        for (const auto& [column, value] : typed)
            type(form, column, value.toText());
        EXPECT_EQ(process(), noError) << street;
        EXPECT_TRUE(isSent());
    }
    // One file for each corrected address; the refused menu messages must not have written any.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.csv"}).size(), 3);
}

TEST_F(ShipmentPage, AParcelThatACarrierHasAcceptedStaysSentWhenItCannotBeSaved)
{
    settings::parcelwareFolder.write(folder.path());
    QWidget& form = prepare("03085", Carrier::Parcelware);
    // Fails the save after the Parcelware file has been written, when the parcel can no longer be
    // called back.
    db().execute("alter table PARCEL_ITEM add constraint NO_GLASS check (SDESCRIPTION <> 'glas')");
    typeInCell(form, "DBGrid1", 0, 4, "glas");
    const QString error = process();
    EXPECT_THAT(error, HasText("NO_GLASS"));
    EXPECT_THAT(error, HasText("als verzonden opgeslagen"));
    // After the full save fails the parcel is stored as sent without the refused change, so that
    // it is not offered to the carrier twice.
    EXPECT_TRUE(isSent());
    EXPECT_EQ(stored("BSENDPARCEL, BEXPORTED"), "1|1");

    EXPECT_EQ(post(), noError);
    // Still one file: the later save found the parcel sent and did not export it again.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.csv"}).size(), 1);

    // When not even the sent date can be stored, it stays with the page for its next save.
    openPage(addInvoice(customer));
    // Document ids are positive, so this refuses any write of a parcel row, including the smaller
    // save that should at least keep the sent date.
    db().execute("alter table PARCEL add constraint NO_PARCEL check (WDOCID < 0)");
    const QString refused = process();
    // Named twice because both attempts fail: the full save and the one that only marks the parcel
    // as sent.
    EXPECT_EQ(refused.count("NO_PARCEL"), 2);
    EXPECT_THAT(refused, HasText("Het pakket is wel verzonden, maar de verzenddatum kon niet "
                                 "worden opgeslagen; verzend het niet opnieuw."));
    EXPECT_THAT(post(), HasText("NO_PARCEL"));
    // Cancel would normally reload the parcel and drop what the page holds, so it first tries to
    // store the sent date and reports the failure.
    EXPECT_THAT(errorOf([&] { page->send("CANCEL"); }), HasText("NO_PARCEL"));
    EXPECT_EQ(QDir(folder.path()).entryList({"*.csv"}).size(), 2);
    db().execute("alter table PARCEL drop constraint NO_PARCEL");
    // The same message now succeeds and stores the date before it drops the changes; the save
    // after it finds nothing left to send.
    page->send("CANCEL");
    EXPECT_EQ(post(), noError);
    EXPECT_EQ(stored("BSENDPARCEL, BEXPORTED, iif(DDATE is null, 0, 1)"), "1|1|1");

    // Nor may loading another document drop it: it is stored first, or the page stays put.
    openPage(addInvoice(customer));
    db().execute("alter table PARCEL add constraint NO_PARCEL check (WDOCID < 0)");
    EXPECT_EQ(process().count("NO_PARCEL"), 2);
    // This id is not put in the fixture, so stored() below still looks at the parcel that was
    // sent.
    const QString other = "EDIT=" + QString::number(addInvoice(customer));
    EXPECT_THAT(errorOf([&] { page->send(other); }), HasText("NO_PARCEL"));
    db().execute("alter table PARCEL drop constraint NO_PARCEL");
    page->send(other);
    EXPECT_EQ(stored("BSENDPARCEL, BEXPORTED, iif(DDATE is null, 0, 1)"), "1|1|1");
    EXPECT_EQ(QDir(folder.path()).entryList({"*.csv"}).size(), 3);

    // Nor closing the page.
    openPage(addInvoice(customer));
    db().execute("alter table PARCEL add constraint NO_PARCEL check (WDOCID < 0)");
    EXPECT_EQ(process().count("NO_PARCEL"), 2);
    // Dropped before the page goes, so that the attempt made while it is destroyed can succeed.
    db().execute("alter table PARCEL drop constraint NO_PARCEL");
    page.reset();
    EXPECT_EQ(stored("BSENDPARCEL, BEXPORTED, iif(DDATE is null, 0, 1)"), "1|1|1");

    // When that last try fails too, the user is told what the page could not keep.
    openPage(addInvoice(customer));
    db().execute("alter table PARCEL add constraint NO_PARCEL check (WDOCID < 0)");
    EXPECT_EQ(process().count("NO_PARCEL"), 2);
    // The sixth invoice of this test; the fourth was only the target of the EDIT message. That
    // leaves five sent documents and so five files at the end.
    user.reads("Het pakket van F000006 is verzonden, maar de verzenddatum kon niet worden "
               "opgeslagen; verzend het niet opnieuw.");
    // Destroying a page cannot return an error to the host, so the failure is shown to the user.
    page.reset();
    db().execute("alter table PARCEL drop constraint NO_PARCEL");
    EXPECT_FALSE(isSent());
    EXPECT_EQ(QDir(folder.path()).entryList({"*.csv"}).size(), 5);
}

// A menu message frees its page at once: the user hears what it could not keep.
TEST_F(ShipmentPage, AMenuMessageTellsOfASentDateThatItCouldNotStore)
{
    settings::parcelwareFolder.write(folder.path());
    map("03085", Carrier::Parcelware, item);
    invoice = addInvoice(customer);
    db().execute("alter table PARCEL add constraint NO_PARCEL check (WDOCID < 0)");
    // Told in addition to the error that the menu call returns: the message carries the document
    // number and comes when the page is freed with the date still unsaved.
    user.reads("Het pakket van F000001 is verzonden, maar de verzenddatum kon niet worden "
               "opgeslagen; verzend het niet opnieuw.");
    const QString refused = errorOf([&] {
        plugin.menu(QString("CONTEXT2=%1\r\nPLUGIN=1\r\nACCOUNTID=3\r\nTYPEID=10").arg(invoice));
    });
    EXPECT_THAT(refused, HasText("verzend het niet opnieuw"));
    EXPECT_THAT(user.messages.join(u'\n'), HasText("NO_PARCEL"));
    // The carrier does have the parcel, which is why both texts warn against sending it again.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.csv"}).size(), 1);
}

TEST_F(ShipmentPage, CancelDropsChangesAndAStoredParcelStaysWithItsDocument)
{
    QWidget& form = prepare("GLS01", Carrier::Gls);
    process();
    type(form, "SCITY", "Urk");
    page->send("CANCEL");
    EXPECT_EQ(textOf(form, "SCITY"), "Ede");

    // The new invoice becomes the current one while the old id is kept, so the checks after COPY
    // look at the copy.
    const int first = std::exchange(invoice, addInvoice(customer));
    page->send("COPY");
    post();
    // The copy takes over the parcel but not its sent date, or it would seem to be with the
    // carrier already.
    EXPECT_FALSE(isSent());
    EXPECT_EQ(select("select WDOCID from PARCEL where DDATE is not null"),
              QStringList{QString::number(first)});

    page->send("DELETE=" + QString::number(first));
    db().execute("delete from DOCHEAD where WDOCID = ?", {first});
    // The one collo row left belongs to the copy. The code registered for the first document
    // stays, though that document is gone.
    EXPECT_EQ(select("select count(*) from PARCEL_ITEM"), QStringList{"1"});
    EXPECT_EQ(registered().size(), 1);
}

TEST_F(ShipmentPage, ServesOnlyItsDocumentTypesAndMarkFiveNeedsNoLink)
{
    map("XXX", Carrier::General, item);
    openPage(addInvoice(customer, DocumentType::Quote), DocumentType::Quote);
    post();
    // Quotes are not served: the save runs without an error and stores no parcel.
    EXPECT_EQ(stored("count(*)"), "0");

    openPage(addInvoice(customer, DocumentType::PurchaseOrder), DocumentType::PurchaseOrder);
    click(page->widget(), "BProcess");
    page->send("POST=" + QString::number(invoice));
    // For this purchase order the parcel is marked as exported, but it gets no sent date.
    EXPECT_EQ(stored("BEXPORTED, DDATE"), "1|null");

    db().execute("update PARCEL set BEXPORTED = 5");
    settings::sentStatus.write(7);
    // The mark was changed directly in the table, so the page has to be opened again to see it.
    openPage(invoice);
    post();
    EXPECT_TRUE(isSent());
    // The row has an empty identification and no barcode, since no carrier gave one; only the
    // postcode is filled in.
    EXPECT_EQ(registered("SSHIPMENT_IDENTCODE, BARCODE, POSTALBARCODE"),
              QStringList{"|null|1234AB"});
    // A sent status is set, yet a parcel sent by this mark leaves the document's status alone.
    EXPECT_EQ(statusGroups(), "0|0");
}

TEST_F(ShipmentPage, NeedsAnOpenAdministration)
{
    close();
    EXPECT_EQ(errorOf([&] { plugin.createPage("KZOAddEditItemToDebCredPlugin"); }),
              "DMQXCoreLink not assigned!");
    EXPECT_EQ(errorOf([&] { plugin.menu(); }), "DMQXCoreLink not assigned!");
    // These two answers do not depend on the database, so the host can ask for them before an
    // administration is open.
    EXPECT_EQ(plugin.enabled("DOC"), (PluginAnswer{"USETORNELPLUGIN", 86}));
    EXPECT_EQ(plugin.context(), (PluginAnswer{"PARCELCONTEXT", 40}));
}

} // namespace
} // namespace kzo::shipping
