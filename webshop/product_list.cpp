/*
 * Turns the shop's selection list into a semicolon file and, when the account and the connection
 * allow it, hands that file to the shop. ProductExport::run drives the work: it settles the FTP
 * connection, has ProductList build the lines, writes them, uploads the packed file and then
 * requests the replacement. Images go up while the lines are still being built, through a callback
 * over the same FTP client, so the connection has to stand before the first line is made.
 * Agreements, unposted quantities and group names are shared between the lines instead of being
 * fetched per item.
 */
#include "webshop/product_list.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "platform/io/zip.h"
#include "webshop/feeds/feed_text.h"
#include "webshop/feeds/schema.h"
#include "webshop/shop_list.h"
#include "webshop/stock_upload.h"

#include <QDir>
#include <QFileInfo>

namespace kzo::webshop {
namespace {

// Must stay lower case, because they are looked up among lower-case names. The order decides which
// image wins when an item has several.
const char* const imageExtensions[] = {".jpg", ".bmp", ".gif", ".png"};

QString amount(Decimal number)
{
    return number.toFixedText(2, u'.');
}

} // namespace

QString CleanCsvField(const QString& text)
{
    return feeds::CleanExportText(text, u';');
}

// The slashes are replaced because a server would read them as folders: code "AB/12" with ".jpg"
// gives "IMG_AB_12.jpg".
QString remoteImageName(const QString& stockCode, const QString& extension)
{
    QString name = CleanCsvField(stockCode);
    name.replace(u'/', u'_').replace(u'\\', u'_');
    return "IMG_" + name + extension;
}

ImageFolder::ImageFolder(const QString& folder)
{
    const QDir dir(folder);
    // By name, so that of two names that differ only in case the same one wins each time.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (const QString key = name.toLower(); !paths_.contains(key))
            paths_.insert(key, dir.filePath(name));
    }
}

QString ImageFolder::imageOf(int stockId) const
{
    for (const char* extension : imageExtensions) {
        // The key is built in lower case to match the keys of paths_, so item 42 finds a file
        // named "STK_42.JPG" through "stk_42.jpg", and the path returned keeps the file's own
        // spelling.
        if (const auto found = paths_.find("stk_" + QString::number(stockId) + extension);
            found != paths_.end())
            return *found;
    }
    return {};
}

// The debtor is read from options_, not from the parameter, which has been moved from by then.
// This relies on options_ being declared before priceList_, since members are initialised in the
// order of their declaration.
ProductList::ProductList(ProductListOptions options, Log& log)
    : options_(std::move(options)), log_(log), images_(coreLink().GetLocalSaveDir() + "images/"),
      priceList_(TDataBaseStockRoutines::GetPriceList(options_.priceDebtor))
{
}

QStringList ProductList::lines(Progress& progress, const ImageUpload& upload)
{
    // Has to come before the queries below, which all read CATALYNE.
    feeds::ensureSelectionTable();
    Connection& db = hostConnection();
    // The list's foreign key holds each item that it names, so the list alone gives the count, and
    // no item's row is read for it.
    const qint64 count =
        db.queryValue("select count(WSTOCKID) from CATALYNE where SEXPORTNAME = ?", {shopListName})
            .toInt64();
    progress.start("Verwerken producten lijst...", count);
    // The agreements and unposted quantities of all the list's items are read at once.
    const ListFacts facts{
        TDataBaseStockRoutines::priceAgreements(
            db.query("select * from PRICE_AGREEMENT where (WACCOUNTID = ? or WACCOUNTID is null)"
                     " and WSTOCKID in (select WSTOCKID from CATALYNE where SEXPORTNAME = ?)",
                     {options_.priceDebtor, shopListName})),
        ListAvailability()};
    Statement items(db, "select s.* from CATALYNE c join STOCK s on s.WSTOCKID = c.WSTOCKID"
                        " where c.SEXPORTNAME = ? order by c.WCATALYNAID");
    QStringList lines{productListHeader};
    qint64 number = 0;
    for (items.open({shopListName}); items.next();) {
        // Skipped items are counted too, so the progress still ends at the count given at the
        // start.
        progress.at(++number);
        // An empty text stands for a skipped item and adds no line. The result is therefore the
        // header plus the items really written, and run relies on that for its count.
        if (QString text = line(items.row(), facts, upload); !text.isEmpty())
            lines.append(std::move(text));
    }
    return lines;
}

QString ProductList::line(const Row& item, const ListFacts& facts, const ImageUpload& upload)
{
    const QString code = item["SSTOCKCODE"].toText();
    // Column 1 goes out as it is, so a separator or line break in it would shift the price.
    if (code.contains(u';') || code.contains(u'\n') || code.contains(u'\r')) {
        log_.add("Artikel " + CleanCsvField(code)
                 + " overgeslagen: de code bevat een ; of regeleinde.");
        return {};
    }
    const int stockId = item["WSTOCKID"].toInt();
    // The price is that for a quantity of 1. An item without agreements gets the default value of
    // the hash, not an error.
    const Decimal price = TDataBaseStockRoutines::getStockPrice(
        priceList_, item, facts.agreements.value(stockId), Decimal(1));
    // The factor becomes a percentage: 1.21 less 1, times 100, gives 21, written without decimals.
    // The absolute value keeps a factor below 1 from giving a negative percentage.
    const Decimal tax =
        ((taxFactors_.of(item["WOUTPUTTAXID"].toInt()) - Decimal(1)) * Decimal(100)).abs();
    // An item with more promised than in stock goes out as zero, not as a negative quantity.
    const Decimal available =
        std::max(facts.unposted.of(stockId, item["FQTYONHAND"].toDecimal()).available(), Decimal());
    // Used twice below: without its tags as the sixth column and with them as the twelfth.
    const QString extra = CleanCsvField(item["SEXTRADESC"].toText());
    QString image;
    if (const QString file = images_.imageOf(stockId); !file.isEmpty()) {
        // The suffix keeps the case of the file on disk, so the address in the list and the name
        // on the server agree even where case matters.
        const QString extension = '.' + QFileInfo(file).suffix();
        const QString remote = remoteImageName(code, extension);
        image = CleanCsvField(options_.imageBaseUrl + remote);
        // The address stands in the line whether or not there is an upload; without one, the image
        // is expected on the server already.
        if (upload)
            upload(file, remote);
    }
    // The order must match the thirteen names of productListHeader. A value added here needs its
    // name there, at the same place.
    return QStringList{code,
                       CleanCsvField(item["SDESCRIPTION"].toText()),
                       amount(price),
                       tax.rounded(0).toFixedText(0),
                       amount(available),
                       feeds::StripHtmlTags(extra),
                       CleanCsvField(item["SMANUFACTURER"].toText()),
                       CleanCsvField(groupName(item["WREPORTINGGROUP1ID"].toInt())),
                       CleanCsvField(groupName(item["WREPORTINGGROUP2ID"].toInt())),
                       amount(item["FNETTOWEIGHT"].toDecimal()),
                       amount(item["FGROSSWEIGHT"].toDecimal()),
                       extra,
                       image}
        .join(u';');
}

QString ProductList::groupName(int groupId)
{
    // Many items share few groups, so a name is looked up once per group id and kept as long as
    // this object lives.
    auto found = groupNames_.find(groupId);
    if (found == groupNames_.end())
        found = groupNames_.insert(groupId, TDataBaseRoutines::GetNesteldNameFromGroupID(groupId));
    return *found;
}

QString ProductExport::proposedFile() const
{
    if (account.shopId.isEmpty() || account.listNumber.isEmpty() || !uploadList)
        return {};
    return coreLink().GetLocalSaveDir() + listFileName;
}

qsizetype ProductExport::run(const QString& file, FtpClient& client, HttpClient& http, Log& log,
                             Progress& progress) const
{
    // A connection that an earlier run left open is closed first: without a user name nothing
    // may leave over it.
    client.disconnect();
    // Without a user name the client stays disconnected, and the checks on connected() below then
    // reduce the run to writing the local file.
    if (!ftp.login.user.isEmpty()) {
        client.connect(ftp.login);
        client.changeFolder(ftp.baseFolder);
    }
    // The local list hides the member of the same name, which is why the member is reached through
    // this.
    ProductList list(this->list, log);
    ProductList::ImageUpload upload;
    if (client.connected() && uploadImages)
        upload = [&](const QString& image, const QString& remote) { client.put(image, remote); };
    const QStringList lines = list.lines(progress, upload);
    writeLines(file, lines);
    // Less one for the header.
    const qsizetype items = lines.size() - 1;

    if (account.shopId.isEmpty() || account.listNumber.isEmpty() || !uploadList
        || !client.connected())
        return items;
    // The archive lands beside the list and only the last suffix is replaced: "list.v2.csv" gives
    // "list.v2.zip".
    const QString archive =
        QFileInfo(file).path() + u'/' + QFileInfo(file).completeBaseName() + ".zip";
    packFile(archive, file);
    const QString archiveName = QFileInfo(archive).fileName();
    // The upload precedes the request, because the request names the archive without carrying its
    // contents.
    client.put(archive, archiveName);
    ShopService service(http, shopServiceAddress());
    log.replaceAll(service.replaceProductList(account, archiveName));
    log.add(service.productListAddress(account, this->list.imageBaseUrl + archiveName));
    return items;
}

} // namespace kzo::webshop
