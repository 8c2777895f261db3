/*
 * Held forms are tracked by QPointer, which turns null when Qt destroys a form elsewhere, so such
 * a form is not deleted twice.
 */
#include "webshop/open_forms.h"

namespace kzo::webshop {

OpenForms::~OpenForms()
{
    // The entry leaves the list before its form is deleted, so the form's destructor no longer
    // finds it here.
    while (!forms_.isEmpty())
        delete forms_.takeFirst().data();
}

QWidget* OpenForms::add(QWidget* form)
{
    forms_.append(form);
    return form;
}

bool OpenForms::holds(const QWidget* form) const
{
    return form && std::any_of(forms_.begin(), forms_.end(), [form](const QPointer<QWidget>& held) {
               return held == form;
           });
}

void OpenForms::unload(const QWidget* form)
{
    for (qsizetype index = 0; index < forms_.size(); ++index) {
        if (forms_[index] == form) {
            delete forms_.takeAt(index).data();
            return;
        }
    }
}

} // namespace kzo::webshop
