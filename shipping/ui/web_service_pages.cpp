/*
 * Builds the setup pages of the web services. Their fields are tied to settings through
 * SettingRows or through pairs of load and save actions in the SettingEditors, which the dialog
 * runs. The buttons act at once, apart from loading and saving: they write a PHP script, test an
 * account or add the postcode cache.
 */
#include "shipping/ui/setup_pages.h"

#include "platform/desktop.h"
#include "platform/io/files.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "shipping/links/aggregator_requests.h"
#include "shipping/links/server_scripts.h"
#include "shipping/schema.h"
#include "shipping/settings.h"
#include "shipping/ui/setup_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

namespace kzo::shipping {
namespace {

void saveScript(const QStringList& lines)
{
    const auto file = desktop().chooseFileToSave(
        {.start = "calcchecksum", .filter = "php|*.php", .defaultSuffix = "php"});
    // A cancelled choice gives no file, and nothing is written.
    if (file)
        writeLines(file->path, lines);
}

// The controls of the three accounts differ in how their names begin.
struct AggregatorNames {
    QString lower;
    QString upper;
    QString checkBox;
    QString generate;
    QString generate2;
    QString test;
};

// In the order of the account numbers, from 1 on. The third account's lower and upper beginnings
// are equal, so its controls must differ in the rest of their names.
const std::array<AggregatorNames, 3> aggregatorNames{
    {{"eSU", "ESU", "cb", "bGenPHPFile", "Button5", "Button3"},
     {"e2SU", "E2SU", "c2b", "B2GenPHPFile", "B2utton5", "B2utton3"},
     {"E3SU", "E3SU", "c3b", "b3GenPHPFile", "B3utton5", "B3utton3"}}};

// What aggregatorPage() needs back: the two editors that its test reads, and the rows for a group
// box.
struct LoginEditors {
    QLineEdit* user;
    QLineEdit* signingAddress;
    QLayout* rows;
};

LoginEditors loginEditors(SettingEditors& editors, const settings::AggregatorLogin& login,
                          const AggregatorNames& names, bool isSecond)
{
    // The second login of account 2 gets e2SUGebruikersid2 and E2SUApiKEy2. The buttons' names do
    // not follow this pattern and come whole from the table.
    const QString ending = isSecond ? "2" : "";
    auto* rows = new SettingRows(editors);
    QLineEdit* user = rows->add("GebruikerID", names.lower + "Gebruikersid" + ending, login.user);
    QLineEdit* key = rows->add("APIKEY", names.upper + "ApiKEy" + ending, login.apiKey);
    QLineEdit* address =
        rows->add("Sign url", names.upper + "SignURL" + ending, login.signingAddress);
    // The key is read at the click, so the script also gets a key that is typed but not yet saved.
    rows->addRow("", button(isSecond ? "Generate php 2" : "Generate php",
                            isSecond ? names.generate2 : names.generate,
                            [key] { saveScript(signingScript(key->text())); }));
    return {user, address, rows};
}

// The first row, "none", is stored as an empty value.
QComboBox* pdfGroupList(SettingEditors& editors, const QString& name, const Text& setting)
{
    QComboBox* list = groupList(name, GroupType::DocumentStatus2);
    // Row 0 and no selection (-1) both store an empty text. Unlike in statusList(), an id that no
    // group has is therefore replaced by an empty value on saving.
    editors.add(
        [=] { list->setCurrentIndex(list->findData(toInteger(setting.read()))); },
        [=] { setting.write(list->currentIndex() > 0 ? list->currentData().toString() : ""); });
    return list;
}

} // namespace

QLayout* postalLabelsPage(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->add("URL", "eMijnPostUrl", settings::postalAddress.asProposed());
    rows->add("API key", "eMijnPostAPI", settings::postalApiKey);
    rows->add("Customer number", "eMijnpostCustomernr", settings::postalCustomerNumber);
    rows->add("Customer code", "eMijnpostCustomerCode", settings::postalCustomerCode);
    rows->add("Barcode range", "eMijnpostBarcode", settings::postalBarcodeRange);
    rows->add("Collection location", "eMijnpostCollectionloc", settings::postalCollectionLocation);
    return rows;
}

QLayout* upsWebPage(SettingEditors& editors)
{
    QComboBox* relay =
        textList(editors, "cbUPSWApiURL",
                 {settings::upsProductionAddress, settings::upsTestAddress}, settings::upsRelay);
    // textList() puts the stored text in while loading, which has an effect only on an editable
    // list. This must come before the load, or an address other than the two proposed would not
    // show.
    relay->setEditable(true);
    auto* rows = new SettingRows(editors);
    rows->addRow("API URL ", relay);
    rows->add("Username", "UPSWUSERNAME", settings::upsUser);
    rows->add("Password", "UPSWPASSWORD", settings::upsPassword);
    rows->add("Account nr", "UPSWACCNR", settings::upsLicence);
    rows->add("Shipper nr", "UPSWSIPPRNR", settings::upsShipper);
    rows->add("USA settings", "UPSWEBcbUsasettings", settings::upsFromUsa);
    return vbox(
        {rows, hbox({{note("Zet het script op uw webserver en vul zijn adres in als API URL."), 1},
                     button("Save php file", "Button4", [] { saveScript(upsRelayScript()); })})});
}

QLayout* aggregatorPage(SettingEditors& editors, int accountNumber)
{
    const auto account = settings::aggregatorAccount(accountNumber);
    // The numbers 1 to 3 are valid. For others at() throws: 4 gives index 3, past the end, and 0
    // gives -1, which turns into a huge unsigned index.
    const AggregatorNames& names = aggregatorNames.at(accountNumber - 1);
    const LoginEditors first = loginEditors(editors, account.login, names, false);
    const LoginEditors second = loginEditors(editors, account.purchaseOrderLogin, names, true);

    auto* rows = new SettingRows(editors);
    rows->addRow("Carrier", textList(editors, names.lower + "Carrier", {"PostNL", "DHL", "DPD"},
                                     account.carrier));
    rows->add("Postcode verzender", names.lower + "PostcodeVerz", account.senderPostcode);
    rows->add("Print pdf", names.checkBox + "PrintPdfSU", account.printPdf);
    rows->add("Print pdf for user", names.checkBox + "PrintPdfSUUser", account.printPdfForUser);

    // The lambda copies the struct, because the local one is gone by the time of a click. The
    // texts are read at the click, so unsaved changes are tested too. The purchase order login
    // takes no part in the test.
    QPushButton* test = button("Test", names.test, [first] {
        testAggregatorAccount(first.user->text(), first.signingAddress->text(), desktop());
    });
    // Enabled for accounts 1 and 2; for 3 the test 3 < 3 is false.
    test->setEnabled(accountNumber < int(aggregatorNames.size()));
    return vbox({hbox({groupBox("Verkoop", first.rows), groupBox("Bestelling", second.rows)}), rows,
                 hbox({stretch, test})});
}

QLayout* aggregatorExtraPage(SettingEditors& editors)
{
    auto* rows = new FieldRows;
    rows->addRow("Group 2 -1", pdfGroupList(editors, "cbPdfGroup1", settings::pdfGroup1));
    rows->addRow("Group 2-2", pdfGroupList(editors, "cbPdfGroup2", settings::pdfGroup2));
    auto* sql = rows->add<QPlainTextEdit>("Custom sql", "ePDFSql");
    // Tab leaves the field instead of putting a tab into the SQL.
    sql->setTabChangesFocus(true);
    // The editor returns its lines separated by \n. Saving trims the ends first and then puts crlf
    // between the lines, so a trailing empty line is not stored.
    editors.add([=] { sql->setPlainText(settings::pdfSql.read()); },
                [=] { settings::pdfSql.write(sql->toPlainText().trimmed().replace("\n", crlf)); });
    return rows;
}

QLayout* transportPage(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->add("URL", "HTSURL", settings::transportRelay.asProposed());
    // Both accounts share the address above. The number goes into the labels and names, such as
    // HTS2USERNAME for account 2.
    for (const int number : {1, 2}) {
        const auto account = settings::transportAccount(number);
        const QString digit = QString::number(number);
        rows->add("Username " + digit, "HTS" + digit + "USERNAME", account.user);
        rows->add("Password " + digit, "HTS" + digit + "PASSWORD", account.password);
        rows->add("Customerid " + digit, "HTS" + digit + "USERID", account.customerId);
    }
    return rows;
}

QLayout* postcodePage(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->add("Api key", "ePostcodeAPIKey", settings::postcodeKey);
    rows->add("Api secret", "aPostcodeAPISecret", settings::postcodeSecret);
    // addPostcodeCache is handed over as the button's action; building the page does not run it.
    return vbox(
        {rows, hbox({{note("Met een sleutel wordt elk Nederlands adres vóór verzending "
                           "gecontroleerd. Maak daarvoor eenmalig de tabel aan."),
                      1},
                     button("Check create cache table", "BCheckCache", addPostcodeCache)})});
}

} // namespace kzo::shipping
