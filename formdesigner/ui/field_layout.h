// What the two field editors do alike with the fields on their panel: number a new one, list them
// with their controls, select one again after the panel is rebuilt, and give the selected one
// another caption.
#pragma once

#include "formdesigner/ui/design_handles.h"
#include "host/ui/field_surface.h"

class QComboBox;
class QLineEdit;

namespace kzo::formdesigner {

// One field on the panel, with the controls built for it.
struct PlacedField {
    DesignedField* field;
    const FieldControls* controls;
};

class FieldLayout {
public:
    // The table whose key numbers the fields: KZO_EDIT_FIELDS or KZO_SEARCH_FIELDS.
    FieldLayout(QString idTable, DesignHandles& handles);

    // cbControls, which lists the fields.
    QComboBox* list = nullptr;
    // The fields on the panel, in order; none without a panel.
    std::function<QList<PlacedField>()> fields;
    // Builds the panel's controls anew from its fields.
    std::function<void()> rebuild;
    // Selects the field of a control (ControlEnter).
    std::function<void(QWidget*)> enter;

    // One more than the highest id in the table and on the panel.
    int nextFieldId() const;
    // Lists the fields that are not deleted, and lets each control select its
    // field when it is entered.
    void HandelEditorEvents();
    // The index in fields() of the selected control, the last match; -1 when none.
    int selectedIndex() const;
    // Rebuilds the controls, lists them, and selects the field at that index, if there is one.
    void rebuildAndSelect(int index);
    // "...": picks another caption, which the selected field's label shows at once.
    void pickCaption(QWidget* parent, QLineEdit* caption);

private:
    QString idTable_;
    DesignHandles& handles_;
};

} // namespace kzo::formdesigner
