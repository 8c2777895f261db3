#include "addresscheck/ui/lookup_window.h"

#include "addresscheck/settings.h"
#include "addresscheck/ui/address_grid.h"
#include "addresscheck/vat_check.h"
#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace kzo::addresscheck {
namespace {

constexpr int postcodeLength = 6;
constexpr int memoLines = 8; // a KvK entry with its margins

// Requests block the window, so what should be seen meanwhile is painted first.
void paintNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The editor is lime green for as long as the result lives.
[[nodiscard]] auto markBusy(QWidget* editor)
{
    QPalette green;
    green.setColor(QPalette::Base, Qt::green);
    editor->setPalette(green);
    paintNow();
    return qScopeGuard([editor] { editor->setPalette({}); });
}

QLabel* statusLabel()
{
    QLabel* label = note({}, "LStatus");
    label->setStyleSheet("color: red; font-size: 16px");
    return label;
}

} // namespace

TFPlexor::TFPlexor(TDMQXCoreLink& core, QWidget* parent)
    : Form("FPlexor", "Postcode zoeken", parent), baseFolder_(core.GetLocalBaseDir()),
      lookup_(baseFolder_,
              [] {
                  return AddressLookup::Login{settings::user.read(), settings::password.read()};
              }),
      kvkSite_(baseFolder_), LCredits(note({}, "LCredits")), lValidUntil(note({}, "lValidUntil")),
      LStatus(statusLabel()), grid_(named<AddressGrid>("StringGrid1")),
      MremarkLastID(named<QPlainTextEdit>("MremarkLastID")),
      sendButton_(button("Send", "Button2", [this] { sendRemark(); })),
      PBotom(panel("PBotom", hbox({stretch, button("OK", "BitBtn1", [this] { accept(); }),
                                   cancelButton("Sluiten", "BClose")})))
{
    setLayout(vbox({hbox({{LCredits, 1}, {lValidUntil, 1}}),
                    makeFields(),
                    LStatus,
                    {grid_, 1},
                    {hbox({{MremarkLastID, 1}, sendButton_}), 0},
                    PBotom}));
    MremarkLastID->setTabChangesFocus(true);
    MremarkLastID->setMaximumHeight(memoLines * fontMetrics().lineSpacing());
    LStatus->hide();
    showRemarkControls(false);
    on(grid_, &AddressGrid::confirmed, this, [this] { accept(); });
    startAt(596, 410);
}

QLayout* TFPlexor::makeFields()
{
    auto* addressRows = new FieldRows;
    EPostal = addressRows->add<QLineEdit>("Postcode", "EPostal");
    Enr = addressRows->add<QLineEdit>("Huisnr", "Enr");
    auto* companyRows = new FieldRows;
    EKvKnummer = companyRows->add<QLineEdit>("Kvknummer", "EKvKnummer");
    ETaxNr = companyRows->add<QLineEdit>("Btw nr", "ETaxNr");

    QPushButton* searchButton = button("Zoek", "Button1", [this] { search(); });
    searchButton->setDefault(true);
    return hbox(
        {{addressRows, 2},
         {companyRows, 3},
         vbox({searchButton, button("Btw check", "Button3", [this] { checkTaxNumber(); })})});
}

// Embedded in another screen, it leaves the closing to that screen.
void TFPlexor::showEvent(QShowEvent* event)
{
    PBotom->setVisible(isWindow());
    Form::showEvent(event);
}

void TFPlexor::InitOldData(const QString& OldCode, const QString& OldStreet)
{
    const auto [street, number] = splitAtLastNumber(OldStreet);
    EPostal->setText(OldCode.trimmed());
    Enr->setText(number);
    LastUsedStreet = street;
}

void TFPlexor::setNumbers(const QString& kvkNumber, const QString& taxNumber)
{
    EKvKnummer->setText(kvkNumber);
    ETaxNr->setText(taxNumber);
}

LookupChoice TFPlexor::choice() const
{
    auto chosen = lookup_.addressAt(grid_->SelectedIndex());
    if (chosen && chosen->street.isEmpty())
        chosen->postcode = EPostal->text();
    return {.chosen = chosen,
            .houseNumber = Enr->text(),
            .companyName = entry_.Naam,
            .webAddress = entry_.wwwadress,
            .kvkNumber = EKvKnummer->text(),
            .taxNumber = ETaxNr->text()};
}

SearchOutcome TFPlexor::searchWithoutUser(const QString& kvkNumber)
{
    EKvKnummer->setText(kvkNumber);
    readKvkEntry();
    paintNow();
    return {entry_.remark, entry_.status, entry_.Naam, lookup_.creditsLine()};
}

void TFPlexor::search()
{
    EPostal->setText(EPostal->text().remove(u' ').remove(u'\t').trimmed());
    readKvkEntry();
    offerKvkPostcode();
    lookUpAddresses();
}

void TFPlexor::readKvkEntry()
{
    MremarkLastID->hide();
    LStatus->hide();
    entry_ = {};
    EKvKnummer->setText(digitsOf(EKvKnummer->text()));
    if (EKvKnummer->text().isEmpty())
        return;

    const KvkAnswer answer = kvkSite_.read(EKvKnummer->text());
    entry_ = answer.entry;
    MremarkLastID->appendPlainText(answer.failed ? entry_.remark : entry_.lines().join(u'\n'));
    MremarkLastID->moveCursor(QTextCursor::End);
    MremarkLastID->setVisible(!answer.failed);
    LStatus->setText(entry_.status + crlf + entry_.remark);
    LStatus->setVisible(!entry_.status.isEmpty());
}

void TFPlexor::offerKvkPostcode()
{
    if (entry_.Postcode.size() != postcodeLength || entry_.Postcode == EPostal->text())
        return;
    if (EPostal->text().isEmpty()
        || desktop().confirm("Voor deze vermelding bij het KVK van " + entry_.Naam
                             + " is een afwijkende postcode gevonden wilt u deze overnemen?")) {
        EPostal->setText(entry_.Postcode);
        Enr->setText(entry_.Huisnr);
    }
}

void TFPlexor::lookUpAddresses()
{
    grid_->forgetChoice();
    const auto busy = markBusy(EPostal);
    const info& answer = lookup_.find(EPostal->text(), Enr->text());
    grid_->showAddresses(answer.addresses);
    LCredits->setText("Credits " + QString::number(answer.retinfo.credits));
    lValidUntil->setText("Houdbaar tot " + answer.retinfo.valide_until);
    showRemarkControls(answer.retinfo.service_id != 0);
    lookup_.sendAutomaticRemark(entry_, LastUsedStreet);
}

void TFPlexor::sendRemark()
{
    grid_->forgetChoice();
    const auto busy = markBusy(MremarkLastID);
    lookup_.sendRemark(joinLines(splitLines(MremarkLastID->toPlainText())));
    showRemarkControls(false);
}

void TFPlexor::checkTaxNumber()
{
    MremarkLastID->setPlainText(CheckOnTaxID(ETaxNr->text(), baseFolder_).join(u'\n'));
    MremarkLastID->show();
}

void TFPlexor::showRemarkControls(bool visible)
{
    MremarkLastID->setVisible(visible);
    sendButton_->setVisible(visible);
}

} // namespace kzo::addresscheck
