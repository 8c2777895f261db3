/*
 * Builds the setup pages for the carriers that are configured here by folders, numbers and sender
 * details. Each page function makes its fields through the shared SettingEditors, which ties a
 * field to its setting, and returns a layout for the caller to place. Where a folder has a button,
 * the button works on the current text of the field and does not wait for the settings to be
 * stored. Fields that a button needs are therefore made first and handed to its handler as
 * pointers.
 */
#include "shipping/ui/setup_pages.h"

#include "host/ui/message_dialog.h"
#include "shipping/links/feedback_files.h"
#include "shipping/links/packs_export.h"
#include "shipping/settings.h"
#include "shipping/ui/setup_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kzo::shipping {
namespace {

const QString saveFolderLabel = "Map voor wegschrijven bestanden";
const QString feedbackFolderLabel = "Map voor terugkoppelen zending nummer";

// The action works on the folder as it stands in the field, saved or not.
void addFolderWithAction(SettingRows& rows, const QString& label, QLineEdit* folder,
                         QPushButton* action)
{
    auto* caption = new QLabel(label);
    // A form layout links a label to its field by itself when the field is a widget. Here the
    // field sits in a nested layout, so the link for the keyboard shortcut and focus has to be
    // made by hand.
    caption->setBuddy(folder);
    rows.addRow(caption, hbox({{folder, 1}, action}));
}

QPushButton* importButton(const QString& caption, const QString& name, FeedbackLayout layout,
                          const QLineEdit* folder)
{
    // The handler copies the pointer, not the text, so the folder is read at the click. The field
    // must live as long as the button, which holds because both are on the same page.
    return button(caption, name, [=] {
        // importFeedback() returns the message for the user, which is shown as it stands.
        KZOMessageDlg(importFeedback(layout, folder->text()), MessageType::Confirmation,
                      Buttons::Ok);
    });
}

} // namespace

QLayout* parcelwarePage(SettingEditors& editors)
{
    // A copy, because the shared setting is const and must keep its own fallback for other
    // readers.
    Text ownReference = settings::userSenderReference;
    // Read once while the page is being built. Typing another sender reference in the row above
    // does not change the fallback of the user's own one.
    ownReference.fallback = settings::senderReference.read();

    auto* rows = new SettingRows(editors);
    rows->add(saveFolderLabel, "ESAVEFOLDER", settings::parcelwareFolder);
    rows->add("Ref afzender", "ERefSender", settings::senderReference);
    rows->add("Ref afzender per gebruiker", "ERefSenderPErUSer", ownReference);
    rows->add("Ref nr klant", "ERefClient", settings::clientReference);
    rows->add("Contract naam", "EContractName", settings::contractName);
    rows->add("IBAN banknr", "EIBANNR", settings::iban);
    rows->add("Export countries codes", "cbCountries", settings::exportCountryCodes);
    return rows;
}

QLayout* glsPage(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->add("klantnummer (verladernummer)", "EGLSNummer", settings::glsNumber);
    rows->add("Encryptiecode", "Eencryptiecode", settings::glsEncryptionCode);
    rows->add("Eerst volgende pakket nummer", "ENextGLSNumber", settings::glsNextNumber);
    // Cash parcels have a number series of their own, apart from the one in the row above.
    rows->add("Eerst volgende rembours nummer", "ENextGLSRemBoursNumber",
              settings::glsNextCashNumber.asProposed());
    rows->addRow("Verzende GLS status",
                 statusList(editors, "CBReadyForSendStatus", GroupType::DocumentStatus1,
                            settings::readyStatus));
    rows->add("Rembours in barcode", "cbGLSBarcodeRebours", settings::glsAmountInBarcode);
    return rows;
}

QLayout* dpdPage(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->add(saveFolderLabel, "ESAVEDPD", settings::dpdFolder);
    // Made through editors and not through rows->add(), because the import button needs the
    // pointer to the field.
    QLineEdit* feedback = editors.edit("ELOADDPD", settings::dpdFeedbackFolder);
    addFolderWithAction(*rows, feedbackFolderLabel, feedback,
                        importButton("Run", "bRunimpDPD", FeedbackLayout::Dpd, feedback));
    return rows;
}

QLayout* packsPage(SettingEditors& editors)
{
    QLineEdit* folder = editors.edit("EPACKSSAVE", settings::packsFolder);
    QLineEdit* feedback = editors.edit("EPACKSLOAD", settings::packsFeedbackFolder);
    // Made before the rows because the Save handler below captures it, although it is placed last
    // on the page.
    QCheckBox* withEmail =
        editors.checkBox("email exporteren", "cbEmailexpPacks", settings::packsExportEmail);

    auto* rows = new SettingRows(editors);
    addFolderWithAction(*rows, saveFolderLabel, folder, button("Save", "BitBtn1", [=] {
        // Exports with the folder and the tick as they are on the screen at that moment, even if
        // neither has been stored yet.
        exportPacks(folder->text(), withEmail->isChecked(), desktop());
    }));
    addFolderWithAction(*rows, feedbackFolderLabel, feedback,
                        importButton("Load", "BitBtn2", FeedbackLayout::Packs, feedback));
    // Added without a label, since the check box carries its own caption.
    rows->addRow(withEmail);
    return rows;
}

QLayout* upsFilePage(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->add(saveFolderLabel, "EUPSSAVEFOLDER", settings::upsFolder);
    return rows;
}

QLayout* dhlPage(SettingEditors& editors)
{
    // Three separate sets of rows: the folders take the full width, and the account and address
    // stand side by side in the sender's box.
    auto* folders = new SettingRows(editors);
    folders->add("Map voor wegschrijven DHL bestanden", "ESAVEFOLDERDHL", settings::dhlFolder);
    QLineEdit* feedback = editors.edit("ELOADFOLDERDHL", settings::dhlFeedbackFolder);
    addFolderWithAction(*folders, "Map voor inlezen DHL bestanden", feedback,
                        importButton("Load", "bdhlLoad", FeedbackLayout::Dhl, feedback));

    auto* account = new SettingRows(editors);
    account->add("Id", "EDHLShipperid", settings::dhlShipperId);
    account->add("Account nr", "EDHLSHIPACCNR", settings::dhlAccount);
    // Fields passed through asProposed() can come up with a proposal, here the company's name.
    // Contact, house number and the two account fields have none and are passed as they are.
    account->add("Companyname", "EDHLCOMPNAME", settings::dhlCompany.asProposed());
    account->add("Contact name", "EDHLCONTACT", settings::dhlContact);
    account->add("Phone", "EDHLPHONE", settings::dhlPhone.asProposed());
    account->add("IATA Code ", "EDHLIATACODE", settings::dhlIataCode.asProposed());
    account->add("NCP pro", "cbNCPPRo", settings::proactiveNotice);

    auto* address = new SettingRows(editors);
    address->add("Street", "EDHLSTREET", settings::dhlStreet.asProposed());
    address->add("House nr", "EDHLHOUSENR", settings::dhlHouseNumber);
    address->add("House nr ext", "EDHLHOUSENREXT", settings::dhlHouseNumberAddition);
    address->add("Postalcode", "EDHLPOSTALCODE", settings::dhlPostcode.asProposed());
    address->add("City", "EDHLCITY", settings::dhlCity.asProposed());
    address->add("Country", "EDHLCOUNTRY", settings::dhlCountry.asProposed());
    return vbox({folders, groupBox("Afzender", hbox({account, address}))});
}

} // namespace kzo::shipping
