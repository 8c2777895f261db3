/*
 * Shows a parcel that a ParcelEditor holds, and hands the host's record events on to RecordEvents.
 * Carrier choices, product choices and record events pass through change(), which runs them and
 * then brings the controls up to date with showState(). The editor exists from construction on but
 * the controls are made later, so showState() has to cope with their absence.
 */
#include "shipping/ui/shipment_page.h"

#include "platform/ui/bound_editors.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"
#include "platform/ui/radio_group.h"
#include "shipping/schema.h"
#include "shipping/ui/code_list.h"
#include "shipping/ui/shipment_panel.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace kzo::shipping {
namespace {

constexpr QSize sizeWithShipment(800, 646);
constexpr QSize sizeWithoutShipment(800, 250);
constexpr int carrierColumns = 6;

} // namespace

// The condition given to the editor is evaluated when it is called: it holds while the page has a
// parent or is visible. editor_ must stay declared before events_, which is constructed with it.
TFParvex::TFParvex()
    : Page("FParvex", "Parvex"),
      editor_(desktop(), [this] { return parentWidget() || isVisible(); }),
      events_(editor_, *this, desktop())
{
    addMissingTexts();
    editor_.OpenQuery();
}

// The controls are made when the page first goes into a host screen or on screen: a menu message
// has a parcel processed through a page that nobody sees.
void TFParvex::makeControls()
{
    // PMain doubles as the sign that the controls exist, since both becoming visible and getting a
    // parent lead here.
    if (PMain)
        return;
    ShipmentType = makeCarrierChoice();
    PMain = new ShipmentPanel(editor_, std::bind_front(&TFParvex::change, this));
    QWidget* bar = panel(
        "PBotom",
        hbox({stretch, button("Sluiten", "BClose", [this] { closeWith(ModalResult::Cancel); })}));
    QVBoxLayout* column = vbox({ShipmentType, makeAddressGroup(), {PMain, 1}, bar});
    // Takes the room of the shipment panel while that is hidden.
    column->insertStretch(column->indexOf(bar));
    setLayout(column);
    setButtonBar(bar);
    showState();
}

void TFParvex::setVisible(bool visible)
{
    if (visible)
        makeControls();
    Page::setVisible(visible);
}

bool TFParvex::event(QEvent* event)
{
    // ParentChange is also sent when the parent is taken away; parentWidget() is then null and
    // nothing is made.
    if (event->type() == QEvent::ParentChange && parentWidget())
        makeControls();
    return Page::event(event);
}

RadioGroup* TFParvex::makeCarrierChoice()
{
    QList<Choice> choices;
    for (const CarrierName& name : editor_.offeredCarriers())
        choices.append({name.onPage, name.carrier});
    auto* group = named<RadioGroup>("ShipmentType", "Verzenden", choices, carrierColumns);
    on(group, &RadioGroup::chosen, this,
       [this, group] { change([&] { editor_.chooseCarrier(Carrier(group->value().toInt())); }); });
    return group;
}

QWidget* TFParvex::makeAddressGroup()
{
    DataSet& parcel = editor_.parcel.ZQParcel;
    return groupBox("Adres", hbox({parcelRows(parcel, {{"Naam 1", "SNAMEADRESS1"},
                                                       {"Naam 2", "SNAMEADRESS2"},
                                                       {"Naam 3", "SNAMEADRESS3"}}),
                                   parcelRows(parcel,
                                              {{"Postcode", "SPOSTALCODE"},
                                               {"Huisnr", "SHOUSNR"},
                                               {"Huisnr toev", "SHOUSNREXTRA"}},
                                              shortField),
                                   parcelRows(parcel, {{"Straatnaam", "SSTREETNAME"},
                                                       {"Plaats", "SCITY"},
                                                       {"Land", "SCOUNTRY"}})}));
}

void TFParvex::HandelMessage(const RecordEvent& event)
{
    change([&] { events_.HandelMessage(event); });
}

void TFParvex::change(const std::function<void()>& action)
{
    // The guard runs when the action returns and also when an exception leaves it. showState()
    // then runs inside a destructor, so it must not throw.
    const QScopeGuard showOutcome([this] { showState(); });
    action();
}

void TFParvex::showState()
{
    if (!PMain)
        return;
    const bool isShipped = editor_.isShipped();
    const bool isOpen = !editor_.parcel.isSent();
    ShipmentType->setValue(editor_.selectedCarrier());
    ShipmentType->setEnabled(isOpen);
    PMain->showState();
    PMain->setEnabled(isOpen);
    PMain->setVisible(isShipped);
    // The optional starts empty and so differs from both values, which sets the size the first
    // time. Later only a switch between shipped and not shipped resizes the window; other
    // refreshes keep the size that the user gave it.
    if (std::exchange(isSizedForShipment_, isShipped) != isShipped)
        setWindowSize(isShipped ? sizeWithShipment : sizeWithoutShipment);
}

// Without waiting, a page stays where it is: in its host screen, or, for a menu message, hidden.
void TFParvex::showParcel(bool wait)
{
    // Does nothing while there are no controls; makeControls() ends with a showState() of its own.
    showState();
    if (wait)
        showModal();
}

void TFParvex::showCodesOf(int documentId)
{
    TParvexInfoForm(documentId).showModal();
}

// Enter goes to the next field; it must not reach the default button of the host's screen.
void TFParvex::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return Page::keyPressEvent(event);
    // The key is consumed either way: with the panel missing or hidden the focus stays put, yet
    // the event is not passed on.
    if (PMain && !PMain->isHidden())
        focusNextChild();
}

} // namespace kzo::shipping
