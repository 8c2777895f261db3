#include "webshop/feeds/ui/export_form.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/ui/lookup_field.h"
#include "platform/error.h"
#include "platform/ui/layouts.h"
#include "platform/ui/memo.h"
#include "webshop/feeds/feed_export.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kzo::feeds {
namespace {

constexpr int selectTitle = 608;

QComboBox* historyBox(const QString& name)
{
    auto* box = named<QComboBox>(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(40);
    return box;
}

QLabel* labelFor(const QString& text, const QString& name, QWidget* buddy)
{
    auto* label = named<QLabel>(name, text);
    label->setBuddy(buddy);
    return label;
}

// A long address shows its beginning.
void showText(QComboBox& box, const QString& text)
{
    box.setEditText(text);
    box.lineEdit()->setCursorPosition(0);
}

void fillHistory(QComboBox& box, const QStringList& entries)
{
    const QString text = box.currentText();
    box.clear();
    box.addItems(entries);
    showText(box, text);
}

} // namespace

TfmExpZentrada::TfmExpZentrada(int ExpType, QString listName, QWidget* parent)
    : Form("fmExpZentrada", "Setup export", parent), type_(feedTypeOf(ExpType)),
      listName_(std::move(listName)),
      EAccount(new LookupField("EAccount", "SpeedButton1",
                               {.caption = coreLink().GetTextLangNoAmp(selectTitle),
                                .context = "ZENEXP",
                                .selectType = selectType::debtors,
                                .type = LookupType::Account},
                               [](int id) { return TDataBaseRoutines::GetAccountCode(id); })),
      cbCountryCode(named<QComboBox>("cbCountryCode")),
      EOscCountryCode(named<QComboBox>("EOscCountryCode")), EBaseUrl(historyBox("EBaseUrl")),
      EDeepLink(historyBox("EDeepLink")), ECurrency(named<QLineEdit>("ECurrency", "EUR")),
      MLog(named<QPlainTextEdit>("MLog")), LResult(note({}, "LResult"))
{
    cbCountryCode->setEditable(true);
    cbCountryCode->addItems({"de", "nl", "pl", "uk", "fr"});
    cbCountryCode->setEditText("nl");
    MLog->setReadOnly(true);
    LCountryCode = labelFor("Landcode", "LCountryCode", cbCountryCode);
    LEDeeplink = labelFor("Replace text deeplink", "LEDeeplink", EDeepLink);
    LECurrency = labelFor("Currency", "LECurrency", ECurrency);

    auto* rows = new FieldRows;
    rows->addRow(labelFor("Prijzen en koppelingen van debiteur", "LAccount", EAccount->edit()),
                 EAccount);
    rows->addRow(LCountryCode, cbCountryCode);
    rows->addRow(labelFor("Language", "LLanguage", EOscCountryCode), EOscCountryCode);
    rows->addRow(labelFor("Base url for images", "LBaseUrl", EBaseUrl), EBaseUrl);
    rows->addRow(LEDeeplink, EDeepLink);
    rows->addRow(LECurrency, ECurrency);
    QPushButton* exportButton = button("Export", "Button1", [this] { Button1Click(); });
    exportButton->setDefault(true);
    setLayout(vbox({rows, {MLog, 1}, hbox({{LResult, 1}, exportButton})}));
    startAt(620, 460);
}

ModalResult TfmExpZentrada::execute()
{
    FormShow();
    return showModal();
}

void TfmExpZentrada::FormShow()
{
    for (QWidget* control : std::initializer_list<QWidget*>{LEDeeplink, EDeepLink})
        control->hide();
    EOscCountryCode->clear();
    for (const ListEntry& language :
         TDataBaseRoutines::FillStringsWithReportingGroups(GroupType::Language))
        EOscCountryCode->addItem(language.name, language.id);
    fillHistory(*EDeepLink, readHistory(deepLinkHistory));
    fillHistory(*EBaseUrl, readHistory(baseUrlHistory));

    const FeedProfile& profile = profileOf(type_);
    EAccount->setId(profile.debtor.read());
    cbCountryCode->setEditText(profile.countryCode.read());
    EOscCountryCode->setCurrentIndex(EOscCountryCode->findData(profile.language.read()));
    showText(*EBaseUrl, profile.baseUrl.read());
    ECurrency->setText(profile.currency.read());
    if (profile.deepLink) {
        showText(*EDeepLink, deepLinkOf(profile));
        for (QWidget* control : std::initializer_list<QWidget*>{LEDeeplink, EDeepLink})
            control->show();
        for (QWidget* control :
             std::initializer_list<QWidget*>{LCountryCode, cbCountryCode, LECurrency, ECurrency})
            control->hide();
    }
}

FeedSettings TfmExpZentrada::chosenSettings() const
{
    return {.type = type_,
            .debtorId = EAccount->id(),
            .countryCode = cbCountryCode->currentText(),
            .languageId = EOscCountryCode->currentData().toInt(),
            .baseUrl = EBaseUrl->currentText(),
            .currency = ECurrency->text(),
            .deepLink = EDeepLink->currentText()};
}

void TfmExpZentrada::Button1Click()
{
    if (EOscCountryCode->currentIndex() < 0)
        throw Error("Please select language!");
    const FeedSettings settings = chosenSettings();
    const auto remember = [](QComboBox& box, const History& history) {
        fillHistory(box, rememberInHistory(history, readHistory(history), box.currentText()));
    };
    remember(*EDeepLink, deepLinkHistory);
    remember(*EBaseUrl, baseUrlHistory);
    storeProfile(settings);

    MLog->clear();
    LResult->clear();
    const auto file =
        desktop().chooseFileToSave({.title = "Export",
                                    .start = coreLink().GetLocalSaveDir() + listName_ + ".csv",
                                    .filter = "CSV|*.csv",
                                    .defaultSuffix = "csv"});
    if (!file)
        return;
    const WrittenFeed feed = writeFeed(settings, listName_, file->path);
    showLog(*MLog, feed.log);
    LResult->setText(QString("%1 artikelen geschreven naar %2")
                         .arg(feed.items)
                         .arg(QDir::toNativeSeparators(file->path)));
}

} // namespace kzo::feeds
