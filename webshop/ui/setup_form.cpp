/*
 * Builds the four pages, ties their controls to stored settings and starts the jobs behind the
 * buttons. Most controls are registered with editors_, which loads and saves them together; the
 * sync date and time are handled apart, because they are converted to text and also move on after
 * an import. The order import and the product export save the form first, then take their options
 * from the controls. A stock upload can be started by its own button or follow a successful order
 * import, and it refreshes the count of changed items when it is done.
 */
#include "webshop/ui/setup_form.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "host/ui/lookup_field.h"
#include "platform/io/files.h"
#include "platform/ui/guard.h"
#include "platform/ui/radio_group.h"
#include "webshop/feeds/ui/selection_form.h"
#include "webshop/order_import.h"
#include "webshop/settings.h"
#include "webshop/shop_list.h"
#include "webshop/stock_upload.h"
#include "webshop/sync_point.h"
#include "webshop/ui/memo_log.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimeEdit>

namespace kzo::webshop {
namespace {

constexpr int lookupCaption = 608;

// Only the jobs write here, hence read-only; without wrapping, each log line stays on one row.
QPlainTextEdit* logBox(const QString& name)
{
    auto* memo = named<QPlainTextEdit>(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

// The date row uses this because its field is a layout of two editors, and the label has to belong
// to one of them.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TSetupMorvane::TSetupMorvane()
    : Page("SetupMorvane", "Morvane"),
      IdHTTP1(HttpClient::Options{.userAgent = "Mozilla/3.0 (compatible; Indy Library)",
                                  .headers = {{"Accept", "text/html, */*"}}}),
      PageControl1(named<QTabWidget>("PageControl1"))
{
    rgActivate = editors_.onOff("Actief", "rgActivate", "On", "Off", settings::enabled);
    PageControl1->addTab(ordersPage(), "Orders");
    // This page must stay at index 1: PageControl1Change and BProcessShopsalesClick refer to it by
    // that number.
    PageControl1->addTab(stockPage(), "Update voorraad nivo");
    PageControl1->addTab(productsPage(), "Artikelen");
    PageControl1->addTab(settingsPage(), "Instellen");
    QPushButton* save = button("Save", "Button1", [this] { Button1Click(); });
    setLayout(vbox({rgActivate, {PageControl1, 1}, hbox({stretch, save})}));
    // Connected after all pages exist. Adding the first tab already changes the current index, and
    // the handler uses LStockList, which stockPage() creates later.
    on(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    setWindowSize({760, 560});
}

QWidget* TSetupMorvane::ordersPage()
{
    mlogOrders = logBox("mlogOrders");
    EDefItem = new LookupField("EDefItem", "SpeedButton2",
                               LookupRequest{coreLink().GetTextLangNoAmp(lookupCaption), "MORVA",
                                             selectType::everything, LookupType::Stock},
                               TDataBaseStockRoutines::GetStockCode);
    // The lookup field is stored by its id, not its text, so it needs its own pair of load and
    // save functions.
    editors_.add([this] { EDefItem->setId(settings::defaultItem.read()); },
                 [this] { settings::defaultItem.write(EDefItem->id()); });
    cbRpcDownload = editors_.checkBox("Rpc Download", "cbRpcDownload", settings::downloadOrders);
    cbSyncStock =
        editors_.checkBox("Verwerk voorraad nivo", "cbSyncStock", settings::uploadStockAfterOrders);
    EPrivateKey = editors_.edit("EPrivateKey", settings::orderKey);
    dtDate = named<QDateEdit>("dtDate");
    dtDate->setCalendarPopup(true);
    // Concerns the display only; the stored text comes from syncDateText.
    dtDate->setDisplayFormat("dd-MM-yyyy");
    dtTime = named<QTimeEdit>("dtTime");
    dtTime->setDisplayFormat("HH:mm:ss");
    auto* rows = new FieldRows;
    rows->addRow("Standaard artikel", EDefItem);
    rows->addRow(cbRpcDownload);
    rows->addRow(cbSyncStock);
    rows->addRow("Prive sleutel", EPrivateKey);
    rows->addRow(buddyLabel("Vanaf datumtijd", dtDate), hbox({dtDate, dtTime, stretch}));
    auto* process = button("Verwerk bestellingen van morvane", "BProcessShopsales",
                           [this] { BProcessShopsalesClick(); });
    auto* page = named<QWidget>("TOrders");
    page->setLayout(vbox({{mlogOrders, 1}, rows, hbox({stretch, process})}));
    return page;
}

QWidget* TSetupMorvane::stockPage()
{
    MStockLog = logBox("MStockLog");
    EStockPrivate = editors_.edit("EStockPrivate", settings::stockKey);
    // Stays empty until PageControl1Change fills it.
    LStockList = named<QLabel>("LStockList");
    auto* rows = new FieldRows;
    rows->addRow("Prive sleutel", EStockPrivate);
    auto* process =
        button("Verwerk voorraad nivo", "BprocessStockQty", [this] { BprocessStockQtyClick(); });
    auto* page = named<QWidget>("TSupdateStock");
    page->setLayout(vbox({{MStockLog, 1}, rows, hbox({LStockList, stretch, process})}));
    return page;
}

QWidget* TSetupMorvane::productsPage()
{
    Mlog = logBox("Mlog");
    EAccount = new LookupField("EAccount", "SpeedButton1",
                               LookupRequest{coreLink().GetTextLangNoAmp(lookupCaption), "MORVA",
                                             selectType::debtors, LookupType::Account},
                               TDataBaseRoutines::GetAccountCode);
    // Bound by id, like the default item on the orders page.
    editors_.add([this] { EAccount->setId(settings::priceDebtor.read()); },
                 [this] { settings::priceDebtor.write(EAccount->id()); });
    cbUPload = editors_.checkBox("Rpc Upload", "cbUPload", settings::uploadList);
    cbUploadImages = editors_.checkBox("Upload plaatjes", "cbUploadImages", settings::uploadImages);
    auto* rows = new FieldRows;
    rows->addRow("Prijzen van debiteur", EAccount);
    rows->addRow(cbUPload);
    rows->addRow(cbUploadImages);
    LResult = named<QLabel>("LResult");
    auto* page = named<QWidget>("TabSheet1");
    page->setLayout(vbox({hbox({button("Selecteer artikelen voor export naar de website",
                                       "BSelectItems", [this] { BSelectItemsClick(); }),
                                stretch}),
                          {Mlog, 1},
                          rows,
                          hbox({LResult, stretch, button("Maak export aan", "Button2", [this] {
                                    Button2Click();
                                })})}));
    return page;
}

QWidget* TSetupMorvane::settingsPage()
{
    auto* ftp = new SettingRows(editors_);
    EUsername = ftp->add("Ftp username", "EUsername", settings::ftpUser);
    EPassword = ftp->add("Ftp password", "EPassword", settings::ftpPassword);
    EFtpServer = ftp->add("Ftp server", "EFtpServer", settings::ftpServer);
    EftpBaseFolder = ftp->add("Ftp basis map", "EftpBaseFolder", settings::ftpBaseFolder);
    EBaseUrlHTTP = ftp->add("Basis url for HTTP toegang.", "EBaseUrlHTTP", settings::httpBaseUrl);
    auto* shop = new SettingRows(editors_);
    EShopId = shop->add("Shopid", "EShopId", settings::shopId);
    EPubliekeSleutel = shop->add("Sleutel (optioneel)", "EPubliekeSleutel", settings::publicKey);
    EProductLijstNr = shop->add("Product lijst nr", "EProductLijstNr", settings::listNumber);
    // Put in the control only; the stored setting is not touched here.
    EProductLijstNr->setText("1");
    auto* page = named<QWidget>("TabSheet2");
    page->setLayout(
        vbox({ftp, groupBox("Winkel gegevens voor automatische upload", shop), stretch}));
    return page;
}

// Only hides the switch; it stays registered with editors_.
void TSetupMorvane::hideActivation()
{
    rgActivate->hide();
}

// The settings have to be loaded first, since showModal returns only after the window is closed.
ModalResult TSetupMorvane::execute()
{
    FormShow();
    return showModal();
}

void TSetupMorvane::FormShow()
{
    PageControl1->setCurrentIndex(0);
    loadSettings();
}

// Discards unsaved changes in the controls. A sync point that was never stored, or cannot be read,
// shows as 1 January 2008, midnight.
void TSetupMorvane::loadSettings()
{
    PageControl1->setCurrentIndex(0);
    editors_.load();
    const QDate date = storedSyncDate(settings::syncDate.read());
    dtDate->setDate(date);
    dtTime->setTime(storedSyncTime(settings::syncTime.read()));
}

void TSetupMorvane::Button1Click()
{
    editors_.save();
    settings::syncDate.write(syncDateText(dtDate->date()));
    settings::syncTime.write(syncTimeText(dtTime->time()));
    // Read after the save above, so a switch just set to on creates the log table at once.
    // Messages of failing statements appear in the log of the products page.
    if (settings::enabled.read()) {
        MemoLog log(Mlog);
        ensureStockLog(log);
    }
}

// Taken from the controls, so a stock upload started without saving uses what is typed now.
ShopAccount TSetupMorvane::account() const
{
    return {.shopId = EShopId->text(),
            .orderKey = EPrivateKey->text(),
            .stockKey = EStockPrivate->text(),
            .publicKey = EPubliekeSleutel->text(),
            .listNumber = EProductLijstNr->text()};
}

// Each service works through the form's one HTTP client.
ShopService TSetupMorvane::service()
{
    return ShopService(IdHTTP1);
}

void TSetupMorvane::BProcessShopsalesClick()
{
    // The source type has no control on this form, so it is read from the settings.
    const int sourceType = settings::importSourceType.read();
    Button1Click();
    // The import runs whether or not the box is ticked; the box only decides if a stock upload
    // follows. A cancelled or failed import ends here too.
    if (!importOrders(sourceType) || !cbSyncStock->isChecked())
        return;
    // Brings the stock log into view before the upload writes to it; the page change also shows
    // the count of items still to be handled.
    PageControl1->setCurrentIndex(1);
    BprocessStockQtyClick();
}

// The import's progress window and its downloaded file are gone before a stock upload starts.
bool TSetupMorvane::importOrders(int sourceType)
{
    ProgressWindow progress(this);
    // Kept apart from file so that only a downloaded file is deleted, not one the user picked.
    QString downloaded;
    QString file;
    if (cbRpcDownload->isChecked()) {
        ShopService shop = service();
        downloaded = downloadOrders(shop, account(), changeTime(dtDate->date(), dtTime->time()));
        file = downloaded;
    }
    // Reached with an empty name when downloading is off or gave no file; the user then picks one,
    // and cancelling ends the import.
    if (file.isEmpty()) {
        const auto chosen = desktop().chooseFileToOpen({.title = "Bestellingen",
                                                        .start = coreLink().GetLocalSaveDir(),
                                                        .filter = "XML|*.xml|Alle bestanden|*.*"});
        if (!chosen)
            return false;
        file = chosen->path;
    }
    // Runs on every way out from here, also when the import throws.
    const auto removeDownload = qScopeGuard([&] {
        if (!downloaded.isEmpty())
            removeFile(downloaded);
    });
    MemoLog log(mlogOrders);
    log.add("Start verwerken import verkopen van Morvane!");
    OrderImport import(log, progress, {EDefItem->id(), sourceType});
    // Marked as UTC so that no time zone or daylight saving shift alters the date and time shown
    // in the controls.
    const auto syncPoint =
        import.run(readOrderFile(file), QDateTime(dtDate->date(), dtTime->time(), Qt::UTC));
    // Without a new sync point the old one stays in the settings and the controls, so the next
    // download starts from the same moment.
    if (!syncPoint)
        return false;
    // Settings and controls are both moved on; if the controls kept the old moment, the next save
    // would write it back over the new one.
    settings::syncDate.write(syncDateText(syncPoint->date()));
    settings::syncTime.write(syncTimeText(syncPoint->time()));
    dtDate->setDate(syncPoint->date());
    dtTime->setTime(syncPoint->time());
    return true;
}

void TSetupMorvane::BprocessStockQtyClick()
{
    MemoLog log(MStockLog);
    ProgressWindow progress(this);
    ShopService shop = service();
    // An error thrown here skips the refresh below, and the log table keeps its entries.
    uploadStock(shop, account(), log, progress);
    // Counts again after the upload, so items logged in the meantime show up.
    PageControl1Change();
}

// Gathers everything the export needs from the controls, so the job itself does not depend on the
// form.
ProductExport TSetupMorvane::productExport() const
{
    return {.account = account(),
            .list = {.priceDebtor = EAccount->id(), .imageBaseUrl = EBaseUrlHTTP->text()},
            .ftp = {.login = {.server = EFtpServer->text(),
                              .user = EUsername->text(),
                              .password = EPassword->text()},
                    .baseFolder = EftpBaseFolder->text()},
            .uploadList = cbUPload->isChecked(),
            .uploadImages = cbUploadImages->isChecked()};
}

void TSetupMorvane::Button2Click()
{
    ProgressWindow progress(this);
    Button1Click();
    const ProductExport job = productExport();
    // An empty proposal means that the user has to choose where the list is saved.
    QString file = job.proposedFile();
    if (file.isEmpty()) {
        const auto chosen =
            desktop().chooseFileToSave({.title = "Product lijst",
                                        .start = coreLink().GetLocalSaveDir() + listFileName,
                                        .filter = "CSV|*.csv",
                                        .defaultSuffix = "csv"});
        // Cancelling leaves the earlier result and log in place, but the settings have already
        // been saved.
        if (!chosen)
            return;
        file = chosen->path;
    }
    // Cleared before the run, so that a failing export does not leave the result of an earlier one
    // on show.
    LResult->clear();
    MemoLog log(Mlog);
    const qsizetype items = job.run(file, IdFTP1, IdHTTP1, log, progress);
    // The count is filled in before the path, so a "%1" inside a path is not taken for a
    // placeholder.
    LResult->setText(
        QString("%1 artikelen geschreven naar %2").arg(items).arg(QDir::toNativeSeparators(file)));
}

// The list is fixed and its choice hidden, so the user edits the selection of the shop's list and
// no other.
void TSetupMorvane::BSelectItemsClick()
{
    feeds::TFormCatalyne form;
    form.setListName(shopListName);
    form.hideListChoice();
    form.execute();
}

void TSetupMorvane::PageControl1Change()
{
    // The page is tested first, so other pages cost no database call; the table is tested before
    // the count, which would fail without it.
    if (PageControl1->currentIndex() != 1 || !TDataBaseRoutines::TableExist(stockLogTable))
        return LStockList->clear();
    // Three entries for two items count as 2. Items outside the shop's list are counted as well,
    // though the upload does not send them.
    const int items = hostConnection()
                          .queryValue("select count(distinct WSTOCKID) from AUTO_UPDATE_STOCK")
                          .toInt();
    LStockList->setText(QString("Gewijzigde artikelen: %1").arg(items));
}

} // namespace kzo::webshop
