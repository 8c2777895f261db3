// The one window of the web-shop link: orders, stock levels, the product list and the shop's
// settings, on four pages. The jobs read their inputs from the controls, saved or not.
#pragma once

#include "host/ui/page.h"
#include "host/ui/setting_editors.h"
#include "platform/net/ftp_client.h"
#include "platform/net/http_client.h"
#include "webshop/product_list.h"
#include "webshop/shop_requests.h"

class QCheckBox;
class QLabel;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTimeEdit;

namespace kzo {
class LookupField;
class RadioGroup;
} // namespace kzo

namespace kzo::webshop {

class TSetupMorvane : public Page {
public:
    TSetupMorvane();

    // Settings pages ignore record events.
    void HandelMessage(const RecordEvent&) override {}
    // For the embedded form, whose switch is the host's.
    void hideActivation();
    // Loads the settings and shows the form as a window.
    ModalResult execute();
    void FormShow();

    void Button1Click();
    void BProcessShopsalesClick();
    void BprocessStockQtyClick();
    void Button2Click();
    void BSelectItemsClick();

private:
    QWidget* ordersPage();
    QWidget* stockPage();
    QWidget* productsPage();
    QWidget* settingsPage();
    void PageControl1Change();
    void loadSettings();
    ShopAccount account() const;
    ShopService service();
    // The order import without the stock upload that may follow it; false when it ended early.
    bool importOrders(int sourceType);
    ProductExport productExport() const;

    SettingEditors editors_;
    HttpClient IdHTTP1;
    FtpClient IdFTP1;
    RadioGroup* rgActivate;
    QTabWidget* PageControl1;
    QPlainTextEdit* mlogOrders;
    LookupField* EDefItem;
    QCheckBox* cbRpcDownload;
    QCheckBox* cbSyncStock;
    QLineEdit* EPrivateKey;
    QDateEdit* dtDate;
    QTimeEdit* dtTime;
    QPlainTextEdit* MStockLog;
    QLineEdit* EStockPrivate;
    QPlainTextEdit* Mlog;
    LookupField* EAccount;
    QCheckBox* cbUPload;
    QCheckBox* cbUploadImages;
    QLineEdit* EUsername;
    QLineEdit* EPassword;
    QLineEdit* EFtpServer;
    QLineEdit* EftpBaseFolder;
    QLineEdit* EBaseUrlHTTP;
    QLineEdit* EShopId;
    QLineEdit* EPubliekeSleutel;
    QLineEdit* EProductLijstNr;
    QLabel* LStockList;
    QLabel* LResult;
};

} // namespace kzo::webshop
