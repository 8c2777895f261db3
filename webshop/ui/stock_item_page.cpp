/*
 * Turns the host's record events into actions on one shop list entry, shown as a check box.
 * WLinkID holds the item last named by an event, and OpenQuery brings entry and box in line with
 * it.
 */
#include "webshop/ui/stock_item_page.h"

#include "platform/ui/layouts.h"

#include <QCheckBox>
#include <QCursor>

namespace kzo::webshop {

TFMorvane::TFMorvane()
    : Page("FMorvane", "Morvane"),
      cbInExport(named<QCheckBox>("cbInExport", "Dit artikel wordt geexporteerd."))
{
    auto* close = button("Sluiten", "BClose", [this] { closeWith(ModalResult::Cancel); });
    // Enter closes the page; the box is stored on a POST event, not by closing.
    close->setDefault(true);
    QWidget* bar = panel("PBotom", hbox({stretch, close}));
    setButtonBar(bar);
    setLayout(vbox({cbInExport, stretch, bar}));
    setWindowSize({747, 400});
}

void TFMorvane::HandelMessage(const RecordEvent& event)
{
    if (event.is("CANCEL"))
        entry_.cancelPending();
    if (event.is("NEW")) {
        // A new record starts with id 0; the POST event supplies its id.
        WLinkID = 0;
        OpenQuery();
    }
    if (event.is("POST")) {
        WLinkID = event.idAfter("POST");
        entry_.keep(WLinkID, cbInExport->isChecked());
    }
    if (event.is("DELETE")) {
        WLinkID = event.idAfter("DELETE");
        // The entry has to be opened first, because removeOpened works on the opened one.
        OpenQuery();
        entry_.removeOpened();
    }
    if (event.is("EDIT")) {
        WLinkID = event.idAfter("EDIT");
        OpenQuery();
    }
}

void TFMorvane::showEvent(QShowEvent* event)
{
    // A page of its own opens where the user clicked.
    if (isWindow())
        move(QCursor::pos());
    Page::showEvent(event);
}

void TFMorvane::OpenQuery()
{
    entry_.open(WLinkID);
    cbInExport->setChecked(entry_.isListed());
}

} // namespace kzo::webshop
