/*
 * Shows the designed extra fields of a host record and follows what happens to that record.
 * InitForm() has to come first, as HandelMessage() ignores events while there is no panel. WLinkID
 * keeps the id of the record in hand, or -1 for a new one. Editing in a separate window loads the
 * record and, on Ok, goes back through HandelMessage() with a POST event, so both ways of saving
 * share one path.
 */
#include "formdesigner/ui/extra_fields_page.h"

#include "host/core_link.h"
#include "platform/ui/layouts.h"

#include <QApplication>

namespace kzo::formdesigner {
namespace {

constexpr int firstPageNumber = 1;
constexpr int pageCaption = 3261;

} // namespace

// Looks at the widgets of the whole application, hidden ones included. With FQuilmar1 and
// FQuilmar3 in use the answer is FQuilmar2.
QString freePageName()
{
    QSet<QString> taken;
    for (const QWidget* widget : QApplication::allWidgets())
        taken.insert(widget->objectName());
    int number = firstPageNumber;
    while (taken.contains("FQuilmar" + QString::number(number)))
        ++number;
    return "FQuilmar" + QString::number(number);
}

TFQuilmar::TFQuilmar() : Page(freePageName(), coreLink().GetTextLang(pageCaption))
{
    QPushButton* ok =
        button(coreLink().GetTextLangNoAmp(167), "btnok", [this] { closeWith(ModalResult::Ok); });
    ok->setDefault(true);
    QPushButton* cancel = button(coreLink().GetTextLangNoAmp(168), "btncancel",
                                 [this] { closeWith(ModalResult::Cancel); });
    constexpr int glyphSize = 16;
    ok->setIcon(TDMQXCoreLink::LoadImage("Ok", glyphSize));
    cancel->setIcon(TDMQXCoreLink::LoadImage("Cancel", glyphSize));
    QWidget* bar = panel("PBotom", hbox({stretch, ok, cancel}));
    setLayout(vbox({bar}));
    layout()->setContentsMargins({});
    setButtonBar(bar);
    bar->hide();
    setWindowSize({618, 415});
}

void TFQuilmar::InitForm(const QString& editType)
{
    AEditForm = new TEditPanel;
    AEditForm->SetEditType(editType, {}, false);
    // The cast relies on the vbox() set in the constructor. The panel goes above the button bar
    // and takes the spare height.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(0, AEditForm, 1);
}

void TFQuilmar::HandelMessage(const RecordEvent& event)
{
    if (!AEditForm)
        return;
    TEditFormCollection& forms = AEditForm->Forms();
    if (event.is("INIT"))
        forms.Strings() = event.lines().lines();
    if (event.is("REINIT")) {
        AEditForm->SetEditType(event.textAfter("REINIT"), {}, false);
    }
    if (event.is("CANCEL"))
        forms.Cancel();
    if (event.is("NEW")) {
        WLinkID = -1;
        forms.Load(-1);
    }
    if (event.is("POST")) {
        WLinkID = event.idAfter("POST");
        forms.Save(WLinkID);
    }
    if (event.is("DELETE=")) {
        WLinkID = event.idAfter("DELETE");
        forms.Load(WLinkID);
        forms.Delete(WLinkID);
    }
    if (event.is("DELETEX=")) {
        WLinkID = event.idAfter("DELETEX");
        forms.Load(WLinkID);
        forms.DeleteForCopy(WLinkID);
    }
    const QString copyTo = event.value("COPYDOCTO");
    // COPYDOC 12 with COPYDOCTO 15 copies from 12 and saves under 15 at once. The return keeps the
    // checks further down from handling the same event again.
    if (!copyTo.isEmpty() && copyTo != event.value("COPYDOC")) {
        WLinkID = event.number("COPYDOC");
        forms.Copy(WLinkID);
        forms.Save(event.number("COPYDOCTO"));
        return;
    }
    if (event.is("COPY"))
        forms.Copy(event.idAfter("COPY"));
    if (event.is("XCOPY"))
        forms.Copy(event.idAfter("XCOPY"));
    if (event.is("EDIT")) {
        WLinkID = event.idAfter("EDIT");
        forms.Load(WLinkID);
    }
    if (event.is("CONTEXT="))
        editInWindow(event);
}

// The host asks for the record to be edited in a window of the page's own. The rows are saved
// before the window closes: a refused save keeps it open with what was typed, and leaving it
// then asks first, as the record screen does.
void TFQuilmar::editInWindow(const RecordEvent& event)
{
    WLinkID = event.number("CONTEXT");
    AEditForm->Forms().Load(WLinkID);
    // Raised just before the save and lowered after it, so it stays up when the save throws;
    // closing without Ok then asks for confirmation.
    bool isRefused = false;
    showModal(AEditForm->keyText(), [&](ModalResult result) {
        if (result != ModalResult::Ok)
            return !isRefused
                   || desktop().confirm("Wilt u sluiten zonder de wijzigingen op te slaan?");
        isRefused = true;
        HandelMessage(RecordEvent("POST=" + event.value("CONTEXT")));
        isRefused = false;
        return true;
    });
}

} // namespace kzo::formdesigner
