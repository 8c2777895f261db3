// The shop's product list: a semicolon line per item of the shop's list, with its price for the
// price debtor, what is available, groups, weights and the address of its image. Images, the
// list's archive and the request to replace the shop's list go out with it.
#pragma once

#include "host/routines/database_routines.h"
#include "platform/db/row.h"
#include "platform/net/ftp_client.h"
#include "webshop/log.h"
#include "webshop/shop_requests.h"
#include "webshop/stock_upload.h"

#include <QHash>

namespace kzo::webshop {

// The list's file in the save folder, where the shop's upload takes it from.
inline constexpr char listFileName[] = "kzOprodlijst.csv";

inline constexpr char productListHeader[] =
    "artikelcode;artikelnaam;prijs;btw;aantal;omschrijving;producent;group1;groep2;gewichtnetto;"
    "gewichtbruto;extraomschrijving;foto";

// ";" becomes a blank, a carriage return too, and line feeds go.
QString CleanCsvField(const QString& text);
// The name of the image on the FTP server: no folder of its own, no separator of the list.
QString remoteImageName(const QString& stockCode, const QString& extension);
// The item images of one folder, read once: "STK_<id>" with .jpg, .bmp, .gif or .png, tried in
// this order, the name matching in any case.
class ImageFolder {
public:
    explicit ImageFolder(const QString& folder);

    // The path of the first image of the item that exists; else empty.
    QString imageOf(int stockId) const;

private:
    QHash<QString, QString> paths_; // by lower-case file name
};

struct ProductListOptions {
    int priceDebtor = 0;
    QString imageBaseUrl; // the web address of the FTP base folder
};

// Writes the lines of the items; an image that it finds is handed to the upload, if there is one.
class ProductList {
public:
    using ImageUpload = std::function<void(const QString& file, const QString& remoteName)>;

    ProductList(ProductListOptions options, Log& log);

    // The header and one line for each item of the shop's list.
    QStringList lines(Progress& progress, const ImageUpload& upload = {});

private:
    // What the lines need of the list's items beside their STOCK rows.
    struct ListFacts {
        QHash<int, Row> agreements;
        ListAvailability unposted;
    };

    // One item, a row of STOCK. Empty for an item that the list cannot hold.
    QString line(const Row& item, const ListFacts& facts, const ImageUpload& upload);
    QString groupName(int groupId);

    ProductListOptions options_;
    Log& log_;
    ImageFolder images_;
    int priceList_ = 0;
    QHash<int, QString> groupNames_;
    TaxFactors taxFactors_;
};

struct FtpFolder {
    FtpLogin login;
    QString baseFolder;
};

// The whole export: the list file, the images and the archive on the FTP server, and the request
// that has the shop replace its list.
struct ProductExport {
    ShopAccount account;
    ProductListOptions list;
    FtpFolder ftp;
    bool uploadList = true;
    bool uploadImages = true;

    // The file in the save folder when the shop takes the list; else empty, and the user picks.
    QString proposedFile() const;
    // The shop's address is needed only once the list is written and on the FTP server. Gives
    // the number of items written.
    qsizetype run(const QString& file, FtpClient& ftp, HttpClient& http, Log& log,
                  Progress& progress) const;
};

} // namespace kzo::webshop
