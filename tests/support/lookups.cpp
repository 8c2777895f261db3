/*
 * Queues one window step that either cancels the lookup or filters on a code and confirms the row
 * found.
 */
#include "tests/support/lookups.h"

#include "tests/support/checks.h"
#include "tests/support/controls.h"

namespace kzo {

void picks(ScriptedUser& user, const QString& caption, const QString& code)
{
    user.inWindow(caption, [code](QDialog& lookup) {
        if (code.isEmpty())
            return click(lookup, "bCancel");
        type(lookup, "eFilter", code);
        const QModelIndex current = control<QAbstractItemView>(lookup, "gridLookup").currentIndex();
        // A mismatch returns here, before bOk; showModal then closes the window.
        ASSERT_EQ(current.siblingAtColumn(0).data().toString(), code) << "is not offered";
        click(lookup, "bOk");
    });
}

} // namespace kzo
