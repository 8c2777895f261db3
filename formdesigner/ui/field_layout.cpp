#include "formdesigner/ui/field_layout.h"

#include "formdesigner/ui/inspector.h"
#include "host/core_link.h"
#include "platform/db/sql_text.h"

#include <QComboBox>
#include <QLabel>

namespace kzo::formdesigner {

FieldLayout::FieldLayout(QString idTable, DesignHandles& handles)
    : idTable_(std::move(idTable)), handles_(handles)
{
}

int FieldLayout::nextFieldId() const
{
    const Value stored = coreLink().OpenSqlReturnFirstColumn(
        QString("select coalesce(max(W%1_ID),1) from %1").arg(checkedIdentifier(idTable_)));
    int highest = stored.isNumber() ? stored.toInt() : 1;
    for (const PlacedField& placed : fields())
        highest = std::max(highest, placed.field->id);
    return highest + 1;
}

void FieldLayout::HandelEditorEvents()
{
    list->clear();
    for (const PlacedField& placed : fields()) {
        if (placed.field->Delete)
            continue;
        QWidget* control = placed.controls->Component;
        list->addItem(QString::number(placed.field->id) + " " + placed.field->SColumnOrigen,
                      QVariant::fromValue(static_cast<QObject*>(control)));
        watchEntering(control, [this, control] {
            if (handles_.selected() != control)
                enter(control);
        });
    }
}

int FieldLayout::selectedIndex() const
{
    if (!handles_.selected())
        return -1;
    const QList<PlacedField> placed = fields();
    int found = -1;
    for (int index = 0; index < placed.size(); ++index) {
        if (placed[index].controls->Component == handles_.selected())
            found = index;
    }
    return found;
}

void FieldLayout::rebuildAndSelect(int index)
{
    handles_.clear();
    rebuild();
    HandelEditorEvents();
    const QList<PlacedField> placed = fields();
    if (index < 0 || index >= placed.size())
        return;
    QWidget* control = placed[index].controls->Component;
    control->setFocus();
    if (handles_.selected() != control)
        enter(control);
}

void FieldLayout::pickCaption(QWidget* parent, QLineEdit* caption)
{
    const int id = chooseCaption(parent, caption);
    if (const int index = selectedIndex(); index >= 0) {
        if (QLabel* label = fields()[index].controls->TextLabel) {
            label->setText(coreLink().GetTextLang(id));
            label->adjustSize();
        }
    }
}

} // namespace kzo::formdesigner
