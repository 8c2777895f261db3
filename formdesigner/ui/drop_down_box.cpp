/*
 * Runs the owner's refill before the list opens, then puts the typed text back.
 */
#include "formdesigner/ui/drop_down_box.h"

#include "platform/ui/guard.h"

namespace kzo::formdesigner {

void DropDownBox::showPopup()
{
    if (dropDown) {
        const QString typed = currentText();
        runGuarded(dropDown);
        setCurrentText(typed);
    }
    QComboBox::showPopup();
}

} // namespace kzo::formdesigner
