// The page of designed extra fields in one of the host's record screens. It holds one edit panel
// and turns the host's record events into calls on the panel's forms.
#pragma once

#include "host/ui/edit_panel.h"
#include "host/ui/page.h"

namespace kzo::formdesigner {

class TFQuilmar : public Page {
public:
    TFQuilmar();

    // Builds the panel of the forms of the edit type: "DOCHEAD", "DEBTOR", "GROUPS26", …
    void InitForm(const QString& editType);
    void HandelMessage(const RecordEvent& event) override;

    // Null for a page that has no panel.
    TEditPanel* AEditForm = nullptr;
    int WLinkID = -1;

private:
    void editInWindow(const RecordEvent& event);
};

// The first name "FQuilmar<n>" that no window has yet.
QString freePageName();

} // namespace kzo::formdesigner
