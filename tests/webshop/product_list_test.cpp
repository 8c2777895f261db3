/*
 * Checks the shop's product list from the text of one field up to the finished transfer. The first
 * tests ask ProductList for its lines and compare prices, stock and image addresses with the
 * items, agreements and documents they set up. The later ones fill in the settings form and press
 * Button2, with an FTP and an HTTP peer in place of the shop. That button writes the file, sends
 * images and archive, and asks the shop to replace its list; without an FTP user it stops after
 * the file.
 */
#include "platform/io/files.h"
#include "platform/io/zip.h"
#include "tests/support/ftp_peer.h"
#include "tests/support/http_peer.h"
#include "tests/webshop/webshop_test.h"
#include "webshop/product_list.h"

#include <QDir>

namespace kzo::webshop {
namespace {

// Serves as both log and progress, so messages and captions land in one list. The steps of at()
// are dropped, as they would bury the messages.
class Notes : public Log, public Progress {
public:
    void add(const QString& line) override { lines.append(line); }
    void replaceAll(const QString& text) override { lines = QStringList{text}; }
    void start(const QString& caption, qint64 maximum) override
    {
        // The maximum is stuck to the caption, so a run over two items gives a line ending in 2.
        lines.append(caption + QString::number(maximum));
    }
    void at(qint64) override {}
    QStringList lines;
};

TEST(ProductListText, KeepsEveryFieldInItsColumn)
{
    // The semicolon becomes a space, the CR LF pair one space, and a lone LF disappears.
    EXPECT_EQ(CleanCsvField("a;b\r\nc\nd"), "a b cd");
    // Slashes and backslashes turn into underscores, so a code cannot add a folder to the name.
    for (auto [code, name] :
         {std::pair{"BEL", "IMG_BEL.jpg"}, {"A/B\\C", "IMG_A_B_C.jpg"}, {"A;B", "IMG_A B.jpg"}})
        EXPECT_EQ(remoteImageName(code, ".jpg"), name) << code;
}

class ProductListTest : public WebshopTest {
protected:
    // The contents name the extension, so a test can tell which file was sent: .jpg gives
    // beeld.jpg.
    void addImage(int item, const QString& extension)
    {
        QDir().mkpath(images);
        writeFile(images + "STK_" + QString::number(item) + extension,
                  "beeld" + extension.toUtf8());
    }

    QStringList lines()
    {
        ProductList list({.priceDebtor = 0, .imageBaseUrl = "https://shop.test/www/"}, notes);
        return list.lines(notes);
    }

    Notes notes;
    // Taken from the link that the base class has opened, as bases are constructed before members.
    // A later open() would leave this path at the earlier administration.
    QString images = link->GetLocalSaveDir() + "images/";
};

TEST_F(ProductListTest, WritesALineForEachItemOfTheShopsList)
{
    // The awkward values each show in the line: the semicolon in the name becomes a space, a stock
    // of -3 is sent as 0.00, and the description goes out once without tags and once with them.
    const int bel = addItem("BEL", "Fiets;bel",
                            {{"SEXTRADESC", "<b>Luid</b>;\r\nrond"},
                             {"SMANUFACTURER", "Bellen BV"},
                             {"FSELLINGPRICE1", Decimal("4.5")},
                             {"WOUTPUTTAXID", 4},
                             {"FQTYONHAND", -3},
                             {"FNETTOWEIGHT", Decimal("0.25")},
                             {"FGROSSWEIGHT", Decimal("0.3")}});
    const int slot = addItem("SLOT", "Ringslot", {{"FQTYONHAND", 2}, {"WOUTPUTTAXID", 5}});
    // A code with a semicolon is not sent; the item is skipped and the log names it as A B.
    const int odd = addItem("A;B", "Scheef");
    addItem("NIET", "Niet in de winkel");
    for (int item : {bel, slot, odd})
        addToShop(item);
    // With both present the list names the .jpg, though the .png was written first.
    addImage(bel, ".png");
    addImage(bel, ".jpg");
    // Extensions match in any case; the order of the four still holds.
    addImage(slot, ".png");
    addImage(slot, ".JPG");

    const QStringList written = lines();
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0], productListHeader);
    EXPECT_EQ(written[1], "BEL;Fiets bel;4.50;21;0.00;Luid  rond;Bellen BV;;;0.25;0.30;"
                          "<b>Luid</b>  rond;https://shop.test/www/IMG_BEL.jpg");
    EXPECT_EQ(written[2],
              "SLOT;Ringslot;0.00;9;2.00;;;;;0.00;0.00;;https://shop.test/www/IMG_SLOT.JPG");
    EXPECT_THAT(notes.lines.join("\n"), HasText("A B overgeslagen"));
}

TEST_F(ProductListTest, APriceComesFromTheAgreementAndTheStockLessWhatIsUnposted)
{
    const int bel =
        addItem("BEL", "Fietsbel", {{"FSELLINGPRICE1", Decimal("4.5")}, {"FQTYONHAND", 10}});
    const int slot =
        addItem("SLOT", "Ringslot", {{"FSELLINGPRICE1", Decimal(3)}, {"FQTYONHAND", 1}});
    addToShop(bel);
    addToShop(slot);
    addDocuments(bel);
    addDocuments(slot);
    // One more unposted invoice, for the lock alone: each item is given its own figures.
    const int invoice = TDataBaseDocumentRoutines::AddDocument(
        DocumentType::Invoice,
        TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Kees"), "");
    // addDocuments raises the stock of BEL from 10 to 12. For SLOT the same documents make 3 out
    // of 1, and this line of one piece takes it to 2.
    TDataBaseDocumentRoutines::AddDocLineStock(invoice, slot, 4, Decimal(1), Decimal(1));
    // Neither an item of another list, nor a row of the list without an item, is counted or sent.
    const int other =
        addItem("ANDER", "Elders", {{"FSELLINGPRICE1", Decimal(2)}, {"FQTYONHAND", 1}});
    addDocuments(other);
    db().execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED, SEXPORTNAME)"
                 " values (gen_id(GEN_CATALYN, 1), ?, 1, ?)",
                 {other, "BOL"});
    db().execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED, SEXPORTNAME)"
                 " values (gen_id(GEN_CATALYN, 1), null, 1, 'MORVANE')");
    // Of two general agreements the older counts; another debtor's own counts for nobody else.
    const int piet = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Piet");
    // An empty account makes an agreement general. BEL takes the 4 that was entered first, not the
    // lower 3.5, and SLOT keeps its own 3 because the price of 1 belongs to Piet.
    for (const auto& [account, item, price] :
         {std::tuple{Value(), bel, "4"}, {Value(), bel, "3.5"}, {Value(piet), slot, "1"}}) {
        db().execute("insert into PRICE_AGREEMENT (WPRICEID, WACCOUNTID, WSTOCKID, FPRICE1)"
                     " values (gen_id(GEN_PRICE_ID, 1), ?, ?, ?)",
                     {account, item, Decimal(price)});
    }

    QStringList prices;
    for (const QString& line : lines().mid(1))
        prices.append(line.section(u';', 0, 0) + ' ' + line.section(u';', 2, 2) + ' '
                      + line.section(u';', 4, 4));
    EXPECT_EQ(prices, (QStringList{"BEL 4.00 12.00", "SLOT 3.00 2.00"}));
    // The 2 is the number of items to write: the BOL row and the row without an item are left out
    // of the count.
    EXPECT_EQ(notes.lines.value(0), "Verwerken producten lijst...2");
}

TEST_F(ProductListTest, SendsTheImagesListAndArchiveAndAsksTheShopToReplaceItsList)
{
    const int bel = addItem("BEL", "Fietsbel");
    addToShop(bel);
    addImage(bel, ".jpg");
    FtpPeer ftp("winkel", "geheim");
    QDir().mkpath(ftp.path("www"));
    HttpPeer shop;
    shop.onGet("/RPC/productlist/update*", {.body = "Lijst vervangen"});
    setService("MORVANE_RPC", shop.url());

    const auto exportWith = [&](const QString& user, const QString& key) {
        openSettings([&](QDialog& form) {
            type(form, "EUsername", user);
            type(form, "EPassword", "geheim");
            type(form, "EFtpServer", ftp.server());
            type(form, "EftpBaseFolder", "www");
            type(form, "EBaseUrlHTTP", "https://shop.test/www/");
            type(form, "EShopId", "S1");
            type(form, "EPubliekeSleutel", key);
            type(form, "EProductLijstNr", "3");
            click(form, "Button2");
            if (!user.isEmpty()) {
                // The shop's answer comes first, then the address that is shown for the request.
                // The peer's own address is put before the line that starts with pk=, and the
                // anchor in the pattern leaves the answer alone.
                EXPECT_EQ(
                    textOf(form, "Mlog").split('\n'),
                    (QStringList{"Lijst vervangen", "pk=" + key
                                                        + "&productlist=3&shop=S1&filename="
                                                          "https://shop.test/www/kzOprodlijst.zip"})
                        .replaceInStrings(QRegularExpression("^pk="),
                                          shop.url("/RPC/productlist/update?pk=")));
            }
            EXPECT_THAT(textOf(form, "LResult"), HasText("artikelen geschreven naar"));
        });
    };
    exportWith("winkel", "publiek");
    const QString file = link->GetLocalSaveDir() + "kzOprodlijst.csv";
    EXPECT_THAT(readTextFile(file), HasText("BEL;Fietsbel;"));
    EXPECT_EQ(readFile(ftp.path("www/IMG_BEL.jpg")), "beeld.jpg");
    EXPECT_EQ(listArchive(ftp.path("www/kzOprodlijst.zip")), QStringList{"kzOprodlijst.csv"});
    // A filled key travels as key=, an empty one as pk= in the next export; the archive is named
    // without its address.
    EXPECT_EQ(
        shop.lastRequest().target,
        "/RPC/productlist/update?key=publiek&productlist=3&shop=S1&filename=kzOprodlijst.zip");

    exportWith("winkel", "");
    EXPECT_EQ(shop.lastRequest().target,
              "/RPC/productlist/update?pk=&productlist=3&shop=S1&filename=kzOprodlijst.zip");

    // Without an FTP user nothing leaves the machine.
    exportWith("", "publiek");
    EXPECT_EQ(shop.requests().size(), 2);
}

TEST_F(ProductListTest, AnEmptiedUserNameSendsNothingOverTheEarlierConnection)
{
    const int bel = addItem("BEL", "Fietsbel");
    addToShop(bel);
    addImage(bel, ".jpg");
    FtpPeer ftp("winkel", "geheim");
    HttpPeer shop;
    shop.onGet("/RPC/productlist/update*", {.body = "Lijst vervangen"});
    setService("MORVANE_RPC", shop.url());
    // Both clicks happen in one form, so a connection of the first could still be open at the
    // second.
    openSettings([&](QDialog& form) {
        type(form, "EUsername", "winkel");
        type(form, "EPassword", "geheim");
        type(form, "EFtpServer", ftp.server());
        type(form, "EShopId", "S1");
        type(form, "EProductLijstNr", "3");
        click(form, "Button2");
        // The uploaded files are removed from the server, so that a second upload would show up at
        // the end.
        ASSERT_TRUE(QFile::remove(ftp.path("kzOprodlijst.zip")));
        ASSERT_TRUE(QFile::remove(ftp.path("IMG_BEL.jpg")));

        type(form, "EUsername", "");
        click(form, "Button2");
        EXPECT_THAT(textOf(form, "LResult"), HasText("1 artikelen geschreven naar"));
        // The two are the image and the archive of the first export.
        EXPECT_EQ(ftp.log().count("STOR "), 2);
    });
    EXPECT_EQ(shop.requests().size(), 1);
    EXPECT_EQ(QDir(ftp.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ProductListTest, AnUnsetShopAddressStopsOnlyTheReplaceRequest)
{
    addToShop(addItem("BEL", "Fietsbel"));
    FtpPeer ftp("winkel", "geheim");
    openSettings([&](QDialog& form) {
        type(form, "EUsername", "winkel");
        type(form, "EPassword", "geheim");
        type(form, "EFtpServer", ftp.server());
        type(form, "EShopId", "S1");
        type(form, "EProductLijstNr", "3");
        // The message has to be expected before the click that brings it up.
        user.reads("MORVANE_RPC");
        click(form, "Button2");
    });
    EXPECT_THAT(readTextFile(link->GetLocalSaveDir() + "kzOprodlijst.csv"), HasText("BEL;"));
    EXPECT_TRUE(QFile::exists(ftp.path("kzOprodlijst.zip")));
}

TEST_F(ProductListTest, WithoutAShopTheUserPicksTheFile)
{
    addToShop(addItem("BEL", "Fietsbel"));
    const QString file = folder.filePath("lijst.csv");
    openSettings([&](QDialog& form) {
        // No FTP user or shop is filled in, so the button asks for a file and offers the usual
        // name as a start.
        user.picksFile(file);
        click(form, "Button2");
    });
    EXPECT_EQ(user.lastFileRequest.defaultSuffix, "csv");
    EXPECT_EQ(user.lastFileRequest.start, link->GetLocalSaveDir() + "kzOprodlijst.csv");
    EXPECT_THAT(readTextFile(file), HasText("BEL;Fietsbel;"));
    // No archive appears beside a file that the user picks, as there is no upload to make it for.
    EXPECT_FALSE(QFile::exists(folder.filePath("lijst.zip")));
}

} // namespace
} // namespace kzo::webshop
