/*
 * Exports a selection list through the real forms and compares the bytes of the feed with what
 * each feed type should hold. The fixture fills a small shop whose items each lack something
 * different: a description, an agreement, an image or a number for the order link. A test hands
 * exportFeed a script that fills the export form; the run then leaves its log and result texts in
 * the fixture and returns the file. The later tests look at what surrounds the file: the settings
 * kept per type, the history lists, a cancelled file dialog and a failing export.
 */
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "platform/io/files.h"
#include "platform/text/ansi.h"
#include "tests/productfeed/feed_test.h"
#include "tests/support/lookups.h"

#include <QDir>
#include <QPlainTextEdit>

namespace kzo::feeds {
namespace {

// The texts log and result belong to the latest exportFeed call and are overwritten by the next
// one.
class FeedExport : public FeedTest {
protected:
    FeedExport()
    {
        // Comes first, because the items below fill X_PRODUCTS_IMAGE and the list rows go into
        // CATALYNE, and no form has been opened yet to create them.
        prepareLists();
        dutch = TDataBaseRoutines::GetAddGroupNesteled("Nederlands", GroupType::Language);
        english = TDataBaseRoutines::GetAddGroupNesteled("English", GroupType::Language);
        debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Fietsenmaker");
        const int other =
            TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Ander");

        // The list's order is not the order of the items' numbers.
        const int lamp = addItem("LAMP", "Lamp; LED",
                                 {{"FSELLINGPRICE1", 15},
                                  {"WOUTPUTTAXID", standard::highTax},
                                  {"X_PRODUCTS_IMAGE", "lamp.png"}});
        // The tab and the semicolon in SEXTRADESC test both separators: the tab-separated feed
        // uses this text as the title and blanks the tab only.
        const int bag = addItem("TAS", "Fietstas",
                                {{"SEXTRADESC", "Tas\tgroot; zwart"},
                                 {"FSELLINGPRICE1", Decimal("19.5")},
                                 {"FQTYONHAND", 2},
                                 {"WOUTPUTTAXID", standard::highTax},
                                 {"WPERENTID", 7},
                                 {"X_PRODUCTS_IMAGE", "tas.jpg"}});
        // The stock of 12.6 shows the rounding of quantities: the feed says 13.
        const int bell = addItem("BEL-01", "Fietsbel",
                                 {{"SMANUFACTURER", "Klingé"},
                                  {"FSELLINGPRICE1", Decimal("4.50")},
                                  {"FQTYONHAND", Decimal("12.6")},
                                  {"WOUTPUTTAXID", standard::highTax},
                                  {"WPERENTID", 101},
                                  {"X_PRODUCTS_IMAGE", "bel.jpg"}});
        // The bare item: no image, no description in either language and no price agreement. Its
        // low tax rate gives 9 in the feed where the others have 21.
        const int saddle = addItem("ZADEL", "Zadel comfort",
                                   {{"FSELLINGPRICE1", Decimal("29.95")},
                                    {"FQTYONHAND", 3},
                                    {"WOUTPUTTAXID", standard::lowTax}});
        for (const int item : {bell, saddle, lamp, bag})
            addToList("feed", item);

        // The semicolon and the line break must not reach a semicolon-separated file. In the text,
        // "met ; veer" becomes "met", three blanks and "veer", and the \r\n becomes one blank.
        describe(bell, dutch, "Bel; chroom", "<b>Heldere</b> bel\r\nmet ; veer");
        describe(bell, english, "Bell", "Clear bell");
        describe(lamp, english, "Headlamp; LED", "Bright <i>lamp</i>");
        // An empty title beside a filled text: the feed then falls back on the stock description,
        // Fietstas, and the language does not count as missing.
        describe(bag, dutch, "", "<p>Water\tdicht; sterk</p>");

        // Without an account the agreement is a general one. The first price holds up to 9 pieces,
        // so the feed offers the second, 3.50, from 10.
        agree(1, {}, bell,
              {{"FPRICE1", 4},
               {"FUNTILQTY1", 9},
               {"FPRICE2", Decimal("3.5")},
               {"SEXTSTOCKCODE", "G1"}});
        // The debtor's own agreement wins over general agreement 1. Its bounds 9 and 49.5 give
        // steps from 10 and from 50. Of the four codes, the first two fill a category column each
        // and the rest share the third as "30 40".
        agree(2, debtor, bell,
              {{"FPRICE1", Decimal("4.2")},
               {"FUNTILQTY1", 9},
               {"FPRICE2", Decimal("3.8")},
               {"FUNTILQTY2", Decimal("49.5")},
               {"FPRICE3", Decimal("3.1")},
               {"SEXTSTOCKCODE", "10;20;30;40"}});
        // Belongs to another debtor, so neither its price of 1 nor its code may turn up in a feed.
        agree(3, other, lamp, {{"FPRICE1", 1}, {"SEXTSTOCKCODE", "ANDER"}});
        // Used for the chosen debtor too, who has no agreement on the lamp: it is exported at
        // 12.00, not at its selling price of 15.
        agree(4, {}, lamp, {{"FPRICE1", 12}, {"SEXTSTOCKCODE", "LICHT"}});
    }

    void describe(int item, int language, const QString& title, const QString& text)
    {
        db().insert("STOCK_DESCRIPTIONS", {{"WSTOCKID", item},
                                           {"WLANGUAGEID", language},
                                           {"SDESCRIPTION", title},
                                           {"SEXTRADESCRIPTION", text}});
    }

    // An empty account is stored as null, which makes the agreement a general one. The prices are
    // taken by value, so the key columns are added to a local copy.
    void agree(int id, const Value& account, int item, Fields prices)
    {
        prices.insert(prices.end(),
                      {{"WPRICEID", id}, {"WACCOUNTID", account}, {"WSTOCKID", item}});
        db().insert("PRICE_AGREEMENT", prices);
    }

    // Exports the list "feed" as the chosen type, with the export form filled by the script.
    QByteArray exportFeed(const QString& feedType, const std::function<void(QDialog&)>& fill)
    {
        // The scripts are nested because the windows are: the script for "Setup export" has to be
        // registered before Button1 of the selection form opens that window.
        openLists([&](QDialog& form) {
            type(form, "cbExportname", "feed");
            // An empty type leaves the box untouched, which lets a test see what the export does
            // without a choice.
            if (!feedType.isEmpty())
                choose(form, "cbExportType", feedType);
            user.inWindow("Setup export", [&](QDialog& setup) {
                fill(setup);
                // The answer to the file dialog has to be ready before the click that asks for it.
                user.picksFile(file);
                click(setup, "Button1");
                // The name proposed to the user is the name of the list plus .csv.
                EXPECT_EQ(user.lastFileRequest.start, link->GetLocalSaveDir() + "feed.csv");
                // Copied while the form is still open; the tests compare the texts after it has
                // closed.
                log = textOf(setup, "MLog");
                // With the cursor at the end, the newest lines of the log are the ones in view.
                EXPECT_TRUE(control<QPlainTextEdit>(setup, "MLog").textCursor().atEnd());
                result = textOf(setup, "LResult");
            });
            click(form, "Button1");
        });
        return readFile(file);
    }

    void chooseDebtor(QDialog& setup, const QString& code)
    {
        // Prepares the choice in the "Selecteer" window before the button opens it.
        picks(user, "Selecteer", code);
        click(setup, "SpeedButton1");
    }

    // The default "(none)" tells a setting that was never stored from one stored as an empty text.
    QString parameter(const QString& key) { return link->ReadSysParam(key, "(none)", 0); }

    int dutch = 0;
    int english = 0;
    int debtor = 0;
    QString file = folder.filePath("feed.csv");
    QString log;
    QString result;
};

// Builds the expected file: rows parted by \r\n, one more after the last row, and the whole in the
// ANSI encoding, because the tests compare bytes.
QByteArray lines(const QStringList& lines)
{
    return toAnsi(lines.join("\r\n") + "\r\n");
}

TEST_F(FeedExport, WritesZentradaWithTheDebtorsPricesAndTheChosenLanguage)
{
    const QByteArray written = exportFeed("ZENTRADA", [&](QDialog& setup) {
        EXPECT_FALSE(isShown(setup, "EDeepLink"));
        chooseDebtor(setup, TDataBaseRoutines::GetAccountCode(debtor));
        choose(setup, "EOscCountryCode", "Nederlands");
        type(setup, "EBaseUrl", "https://img.example/f/");
    });
    // In the first row 4.20 is the debtor's price with a point, while the step prices 3,80 and
    // 3,10 carry a comma. The third step stays empty, as the agreement has only three prices. The
    // short description is the long one without its tags. The rows follow the order in which the
    // items joined the list.
    EXPECT_EQ(
        written,
        lines({"toewijzing_martkplaats;artikel_omschrijving;verkorte_artikel_omschrijving;"
               "uitgebreide_artikel_omschrijving;merknaam;artikelnummer;foto;valuta;btw;"
               "netto_prijs_per_stuk;staffelprijs_hoeveelheid1;staffelprijs_prijs1;"
               "staffelprijs_hoeveelheid2;staffelprijs_prijs2;staffelprijs_hoeveelheid3;"
               "staffelprijs_prijs3;aantal_per_verpakkingseenheid;"
               "beschikbare_hoeveelheid_per_stuk;minimale_bestelhoeveelheid;levertijd;"
               "produktcategorieID1;produktcategorieID2;produktcategorieID3;actief_tot",
               "nl;Bel  chroom;Heldere bel met   veer;<b>Heldere</b> bel met   veer;Klingé;BEL-01;"
               "https://img.example/f/bel.jpg;EUR;21;4.20;10;3,80;50;3,10;;;;13;1;Op voorraad;"
               "10;20;30 40;",
               "nl;Zadel comfort;;;;ZADEL;https://img.example/f/;EUR;9;29.95;;;;;;;;3;1;"
               "Op voorraad;;;;",
               "nl;Lamp  LED;;;;LAMP;https://img.example/f/lamp.png;EUR;21;12.00;;;;;;;;0;1;"
               "Op voorraad;LICHT;;;",
               "nl;Fietstas;Water\tdicht  sterk;<p>Water\tdicht  sterk</p>;;TAS;"
               "https://img.example/f/tas.jpg;EUR;21;19.50;;;;;;;;2;1;Op voorraad;;;;"}));
    // A gap is logged but the item is exported all the same. The lamp lacks only its Dutch text,
    // since the general agreement counts as one; the bell lacks nothing and is absent here.
    EXPECT_EQ(log, QStringList({"Missing language for ZADEL", "Missing priceagreement ZADEL",
                                "Missing image ZADEL", "Missing language for LAMP",
                                "Missing priceagreement TAS"})
                       .join(u'\n'));
}

TEST_F(FeedExport, WritesTheEnglishZentradaFileWithTheGeneralAgreements)
{
    const QByteArray written = exportFeed("ZENTRADA ENG", [&](QDialog& setup) {
        // Typed values are cleaned like the item texts: the semicolon would add a column, so the
        // rows begin with "u k".
        type(setup, "cbCountryCode", "u;k");
        choose(setup, "EOscCountryCode", "English");
        type(setup, "EBaseUrl", "https://img.example/en/");
        type(setup, "ECurrency", "GBP");
    });
    // The header row is skipped. Splitting on \n leaves the \r on each piece and an empty last
    // piece on both sides, so the line ends are compared too. Without a debtor the bell costs
    // 4.00, with 3,50 from 10 pieces.
    EXPECT_EQ(written.split('\n').mid(1),
              lines({"u k;Bell;Clear bell;Clear bell;Klingé;BEL-01;https://img.example/en/bel.jpg;"
                     "GBP;21;4.00;10;3,50;;;;;;13;1;From Stock;G1;;;",
                     "u k;Zadel comfort;;;;ZADEL;https://img.example/en/;GBP;9;29.95;;;;;;;;3;1;"
                     "From Stock;;;;",
                     "u k;Headlamp  LED;Bright lamp;Bright <i>lamp</i>;;LAMP;"
                     "https://img.example/en/lamp.png;GBP;21;12.00;;;;;;;;0;1;From Stock;LICHT;;;",
                     "u k;Fietstas;;;;TAS;https://img.example/en/tas.jpg;GBP;21;19.50;;;;;;;;2;1;"
                     "From Stock;;;;"})
                  .split('\n'));
    // With English chosen the lamp has a text and the bag has none, the reverse of the Dutch run.
    EXPECT_EQ(log, QStringList({"Missing language for ZADEL", "Missing priceagreement ZADEL",
                                "Missing image ZADEL", "Missing language for TAS",
                                "Missing priceagreement TAS"})
                       .join(u'\n'));
}

TEST_F(FeedExport, WritesTheSecondMarketplaceWithOrderLinks)
{
    const QByteArray written = exportFeed("MEER DAN 10", [&](QDialog& setup) {
        // This type has no column for the country or the currency, so the form hides both fields.
        EXPECT_FALSE(isShown(setup, "cbCountryCode"));
        EXPECT_FALSE(isShown(setup, "ECurrency"));
        EXPECT_EQ(textOf(setup, "EDeepLink"),
                  "https://www.shop.example/product_info.php?productsid=<@PROD@>");
        chooseDebtor(setup, TDataBaseRoutines::GetAccountCode(debtor));
        choose(setup, "EOscCountryCode", "Nederlands");
        type(setup, "EBaseUrl", "https://img.example/m/");
        type(setup, "EDeepLink", "https://shop.example/p?id=<@PROD@>");
    });
    // The placeholder in the link is replaced by the item's WPERENTID, 101 for the bell and 7 for
    // the bag, not by its stock number.
    const QString order = "<P><A HREF=\"https://shop.example/p?id=%1\" TARGET=\"_blank\">"
                          "Bestellen</A></P>";
    // The separator is a tab here, so semicolons survive and tabs become blanks. The title comes
    // from the stock item, not from the language's title. Of the bell's codes only the first, 10,
    // is used, and the amount is 1.00 whatever the stock.
    EXPECT_EQ(written,
              lines({"Titel product\tOmschrijving\tdeeplink\tPrijs\tAantal\tFoto\tCategorie\t",
                     "Fietsbel\tHeldere bel met ; veer\t" + order.arg(101)
                         + "\t4.20\t1.00\thttps://img.example/m/bel.jpg\t10\t",
                     "Tas groot; zwart\tWater dicht; sterk\t" + order.arg(7)
                         + "\t19.50\t1.00\thttps://img.example/m/tas.jpg\t\t"}));
    // For this type a missing description drops the item, which the extra NOT EXPORTED line
    // reports. A missing agreement does not: the bag is written at its selling price.
    EXPECT_EQ(log,
              QStringList({"Missing htmldesc ZADEL", "Missing priceagreement ZADEL",
                           "Missing image ZADEL", "ZADEL NOT EXPORTED", "Missing htmldesc LAMP",
                           "LAMP NOT EXPORTED", "Missing priceagreement TAS"})
                  .join(u'\n'));
    // Counts the written items, without the header and the two that were dropped.
    EXPECT_EQ(result, "2 artikelen geschreven naar " + file);
}

TEST_F(FeedExport, CleansTheOrderLinkLikeEveryOtherText)
{
    // The link enters through the stored setting, with a tab that would split the cell and a line
    // break that would split the row.
    link->WriteLongSysParam("MEDN10_DEEPLK", "https://shop.example/p?id=<@PROD@>\t&r=1\r\n&s=2", 0);
    const QByteArray written = exportFeed("MEER DAN 10", [&](QDialog& setup) {
        chooseDebtor(setup, TDataBaseRoutines::GetAccountCode(debtor));
        choose(setup, "EOscCountryCode", "Nederlands");
    });
    const QStringList rows = fromAnsi(written).split("\r\n");
    // The header, the bell, the bag and the empty piece after the last line break. A line break
    // left in the link would give more.
    ASSERT_EQ(rows.size(), 4);
    // The tab becomes one blank, and \r\n becomes one blank as well, not two.
    EXPECT_EQ(rows[1].split(u'\t').value(2),
              "<P><A HREF=\"https://shop.example/p?id=101 &r=1 &s=2\" TARGET=\"_blank\">"
              "Bestellen</A></P>");
}

TEST_F(FeedExport, KeepsAProfilePerTypeAndTheHistoryLists)
{
    exportFeed("", [&](QDialog& setup) {
        chooseDebtor(setup, TDataBaseRoutines::GetAccountCode(debtor));
        type(setup, "cbCountryCode", "de");
        choose(setup, "EOscCountryCode", "English");
        type(setup, "EBaseUrl", "https://img.example/a/");
    });
    // No type chosen counts as Zentrada.
    EXPECT_THAT(fromAnsi(readFile(file)), HasText(";Op voorraad;"));
    // The values are stored under the prefix of Zentrada, with the currency the form already held.
    // The English variant has a prefix of its own and stays untouched.
    EXPECT_EQ(QStringList({parameter("ZENTR_ACC"), parameter("ZENTR_COUNTRY"),
                           parameter("ZENTR_OSCCOUNTRY"), parameter("ZENTR_BASEURL"),
                           parameter("ZENTR_CUR"), parameter("UKZENTR_BASEURL")}),
              QStringList({QString::number(debtor), "de", QString::number(english),
                           "https://img.example/a/", "EUR", "(none)"}));

    exportFeed("MEER DAN 10", [&](QDialog& setup) {
        // The history of addresses is shared by the types, but the address filled in belongs to
        // the type: this one still shows its default.
        EXPECT_EQ(itemsOf(setup, "EBaseUrl"), QStringList{"https://img.example/a/"});
        EXPECT_EQ(textOf(setup, "EBaseUrl"), "https://www.shop.example/images/");
        EXPECT_EQ(textOf(setup, "EOscCountryCode"), "");
        choose(setup, "EOscCountryCode", "Nederlands");
        type(setup, "EDeepLink", "https://shop.example/p?id=<@PROD@>");
    });
    exportFeed("MEER DAN 10", [&](QDialog& setup) {
        EXPECT_EQ(textOf(setup, "EOscCountryCode"), "Nederlands");
        EXPECT_EQ(textOf(setup, "EDeepLink"), "https://shop.example/p?id=<@PROD@>");
        EXPECT_EQ(itemsOf(setup, "EDeepLink"), QStringList{"https://shop.example/p?id=<@PROD@>"});
        // The previous run stored the default address it was exported with, so the history now
        // holds both.
        EXPECT_EQ(itemsOf(setup, "EBaseUrl"),
                  (QStringList{"https://img.example/a/", "https://www.shop.example/images/"}));
    });
    // The country field is hidden for this type, so nothing is stored for it.
    EXPECT_EQ(parameter("MEDN10_COUNTRY"), "(none)");
    // The link is kept as a long setting, hence the other reader.
    EXPECT_EQ(link->ReadLongSysparam("MEDN10_DEEPLK", 0), "https://shop.example/p?id=<@PROD@>");

    // The runs of the other type in between have not touched the Zentrada profile.
    exportFeed("ZENTRADA", [&](QDialog& setup) {
        EXPECT_EQ(textOf(setup, "EAccount"), TDataBaseRoutines::GetAccountCode(debtor));
        EXPECT_EQ(textOf(setup, "cbCountryCode"), "de");
        EXPECT_EQ(textOf(setup, "EOscCountryCode"), "English");
        EXPECT_EQ(textOf(setup, "EBaseUrl"), "https://img.example/a/");
    });
}

TEST_F(FeedExport, NeedsALanguageAndStoresTheProfileBeforeTheFileIsAsked)
{
    openLists([&](QDialog& form) {
        user.inWindow("Setup export", [&](QDialog& setup) {
            type(setup, "EBaseUrl", "https://img.example/x/");
            // The first click stops at this message, before any file dialog; the same form then
            // continues with a language chosen.
            user.reads("Please select language!");
            click(setup, "Button1");
            choose(setup, "EOscCountryCode", "English");
            // An empty name is a cancelled dialog. The profile has to be stored by then, as the
            // checks below find it although no file was made.
            user.picksFile("");
            click(setup, "Button1");
        });
        click(form, "Button1");
    });
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(parameter("ZENTR_BASEURL"), "https://img.example/x/");
    EXPECT_EQ(parameter("ZENTR_OSCCOUNTRY"), QString::number(english));
}

TEST_F(FeedExport, LeavesTheOldFileAsItWasWhenTheExportFails)
{
    writeFile(file, "oud");
    // Makes the export fail on the descriptions after the file has been chosen, the moment at
    // which the old file could be lost.
    db().execute("drop table STOCK_DESCRIPTIONS");
    openLists([&](QDialog& form) {
        type(form, "cbExportname", "feed");
        user.inWindow("Setup export", [&](QDialog& setup) {
            choose(setup, "EOscCountryCode", "English");
            user.picksFile(file);
            user.reads("STOCK_DESCRIPTIONS");
            click(setup, "Button1");
        });
        click(form, "Button1");
    });
    EXPECT_EQ(readFile(file), "oud");
    // The wildcard also catches a half-written file left beside the old one under a longer name.
    EXPECT_EQ(QDir(folder.path()).entryList({"feed*"}), QStringList{"feed.csv"});
}

} // namespace
} // namespace kzo::feeds
