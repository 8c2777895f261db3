// The field page of the form designer: the form on the edit panel in design mode, with the
// inspector of the selected field.
#include "formdesigner/form_schema.h"
#include "formdesigner/query_tables.h"
#include "formdesigner/ui/drop_down_box.h"
#include "formdesigner/ui/form_designer.h"
#include "formdesigner/ui/inspector.h"
#include "host/core_link.h"
#include "host/ui/message_dialog.h"
#include "platform/db/sql_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace kzo::formdesigner {

// codeOf() derives a field's SControlType from the text of the chosen entry, so these texts are
// data as well as captions: rewording one can change what is stored.
const QStringList editControlTypes{"B  CheckBox",
                                   "IC CheckListBox",
                                   "IL ComboBox",
                                   "D  TDateTimePicker",
                                   "S  Edit(text)",
                                   "F  Float(numeric)",
                                   "OC lookup creditors",
                                   "OD Lookup Debtors",
                                   "OG Lookup GL acounts",
                                   "OT Lookup tax account",
                                   "OB Lookup bank account",
                                   "OS Lookup Stock accounts",
                                   "OA Lookup all GL accounts",
                                   "M  Memoveld",
                                   "N  Number",
                                   "T Time"};

namespace {

// The fixed size of the panel inside the scroll area. It does not depend on where the fields lie,
// so there is room to drag one beyond the visible part.
constexpr QSize scrollRange(1500, 2000);

} // namespace

// Besides building the page, this connects layout_ to the panel through callbacks. They look up
// aSearchPanel at the time of the call, because InitSearchEdit() replaces the panel and there is
// none yet when the page is made.
QWidget* TDesignQuilmars::makeDetailPage()
{
    ScrollBox1 = designSurface();
    cbControls = controlsList(this, [this](QWidget* control) { ControlEnter(control); });
    layout_.list = cbControls;
    layout_.fields = [this] { return placedFields(); };
    layout_.rebuild = [this] {
        if (aSearchPanel)
            aSearchPanel->BuildGui();
    };
    layout_.enter = [this](QWidget* control) { ControlEnter(control); };
    cbControls->setMaximumWidth(360);
    QWidget* page = new QWidget;
    page->setLayout(hbox({{vbox({cbControls,
                                 hbox({button(text(292), "BAdd", [this] { BAddClick(); }),
                                       button(text(3149), "BDelete", [this] { BDeleteClick(); })}),
                                 hbox({button(text(726), "BSave", [this] { BSaveClick(); }),
                                       button(text(2396), "BCancel", [this] { BCancelClick(); })}),
                                 button(text(3551), "bGenOnTable", [this] { bGenOnTableClick(); }),
                                 makeInspector(), stretch}),
                           0},
                          {ScrollBox1, 1}}));
    return page;
}

// Builds the three tabs: the selected field's properties, the export script and the list for
// deleting several fields. The boxes are filled by ObjectToGui() and read back by GuiToObject(),
// so a new property needs a line in both, and in BCopyAsNewClick() as well.
QWidget* TDesignQuilmars::makeInspector()
{
    pcinspector = named<QTabWidget>("pcinspector");
    auto& rows = *new FieldRows;
    const auto label = [](const QString& name, int id) { return named<QLabel>(name, text(id)); };
    cbControlType = named<QComboBox>("cbControlType");
    cbControlType->addItems(editControlTypes);
    rows.addRow(label("LFieldType", 3553), cbControlType);
    ESize = named<QLineEdit>("ESize");
    rows.addRow(label("LSize", 3546), ESize);
    EPersision = named<QLineEdit>("EPersision", "0");
    rows.addRow("Decimalen", EPersision);
    ETranslaton = named<QLineEdit>("ETranslaton");
    // The text is for display. What GuiToObject() stores is the translation number in the box's
    // "tag" property, so typing here would have no effect on the field.
    ETranslaton->setReadOnly(true);
    rows.addRow(label("LTranslation", 3547),
                hbox({{ETranslaton, 1}, narrow(button("...", "Button1", [this] {
                          layout_.pickCaption(this, ETranslaton);
                      }))}));
    EColumnOrigen = named<DropDownBox>("EColumnOrigen");
    EColumnOrigen->setEditable(true);
    EColumnOrigen->dropDown = [this] { fillColumns(); };
    EColumnOrigen->lineEdit()->installEventFilter(this);
    on(EColumnOrigen->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        // Column names are kept in capitals while typing. Setting the text moves the cursor to the
        // end, so its place is put back, and textEdited is not sent for a change made by code, so
        // this does not call itself.
        if (typed != typed.toUpper()) {
            const int at = EColumnOrigen->lineEdit()->cursorPosition();
            EColumnOrigen->setEditText(typed.toUpper());
            EColumnOrigen->lineEdit()->setCursorPosition(at);
        }
    });
    rows.addRow(label("LColOrg", 3548), EColumnOrigen);
    cbFieldType = named<QComboBox>("cbFieldType");
    cbFieldType->addItems(columnTypes);
    rows.addRow("Databasetype", cbFieldType);
    EId = named<QLineEdit>("EId");
    rows.addRow(label("ID", 1706), EId);
    EDefaultValue = named<QLineEdit>("EDefaultValue");
    rows.addRow(label("LDefValue", 3554), EDefaultValue);
    ELeft = named<QLineEdit>("ELeft");
    rows.addRow(label("lLeft", 1334), ELeft);
    ETop = named<QLineEdit>("ETop");
    rows.addRow(label("lTop", 1335), ETop);
    EWidth = named<QLineEdit>("EWidth");
    rows.addRow(label("lWidth", 1340), EWidth);
    EHeigth = named<QLineEdit>("EHeigth");
    rows.addRow(label("LHeigth", 3545), EHeigth);
    cbEnabled = named<QCheckBox>("cbEnabled", text(1322));
    rows.addRow(cbEnabled);
    MSql = named<QPlainTextEdit>("MSql");
    // Tab moves on to the next control instead of entering a tab character in the SQL text.
    MSql->setTabChangesFocus(true);
    rows.addRow(label("LSqlAndExtraData", 3552), MSql);
    QWidget* fieldPage = new QWidget;
    fieldPage->setObjectName("tsField");
    fieldPage->setLayout(
        vbox({&rows,
              hbox({button(text(3549), "BSaveAndBuild", [this] { BSaveAndBuildClick(); }),
                    button(text(3550), "BCopyAsNew", [this] { BCopyAsNewClick(); })}),
              stretch}));
    pcinspector->addTab(fieldPage, text(930));

    Memo1 = named<QPlainTextEdit>("Memo1");
    Memo1->setReadOnly(true);
    QWidget* scriptPage = new QWidget;
    scriptPage->setObjectName("tsScript");
    scriptPage->setLayout(vbox(
        {button("Export as Insert script", "BitBtn1", [this] { BitBtn1Click(); }), {Memo1, 1}}));
    pcinspector->addTab(scriptPage, "Export script");

    CheckListBox1 = named<QListWidget>("CheckListBox1");
    QWidget* listPage = new QWidget;
    listPage->setObjectName("tsList");
    listPage->setLayout(
        vbox({{CheckListBox1, 1},
              hbox({button("load", "BitBtn6", [this] { listFields(); }),
                    button("Delete", "BitBtn7", [this] { deleteTickedFields(); })})}));
    pcinspector->addTab(listPage, "List");
    // Stays hidden until ObjectToGui() shows it for a first selection.
    pcinspector->hide();
    pcinspector->setMaximumWidth(360);
    return pcinspector;
}

void TDesignQuilmars::GeneditFieldsclick()
{
    if (ZQEditForms.isEmpty())
        return;
    // A row that is still being edited is posted first, before the panel is built from the current
    // definition.
    if (ZQEditForms.isEditing())
        ZQEditForms.post();
    clearSelection();
    // Choosing a page that is already current changes nothing, so in that case the panel is
    // rebuilt directly.
    if (PageControl1->currentWidget() == tsDetail)
        InitSearchEdit(true);
    else
        PageControl1->setCurrentWidget(tsDetail);
}

void TDesignQuilmars::InitSearchEdit(bool isDesign)
{
    // Has to come before the delete: while a control is selected the handles are children of a
    // widget in the panel and would be destroyed with it.
    clearSelection();
    // The member is null before the destructor runs, so code reached during the deletion finds no
    // panel rather than a half destroyed one.
    delete std::exchange(aSearchPanel, nullptr);
    aSearchPanel = new TEditPanel;
    aSearchPanel->SetEditor(isDesign);
    const EditFormDefinition form = current();
    aSearchPanel->SetEditType(form.SMASTERTABLE, form.SFORMNAME, false);
    aSearchPanel->setFixedSize(scrollRange);
    ScrollBox1->setWidget(aSearchPanel);
    if (isDesign)
        layout_.HandelEditorEvents();
}

// Lists the fields form by form, the order that placeOf() and findSelected() count in. The entries
// point into the forms' own lists, so they hold until a field is added or the panel is rebuilt.
// Each field needs a control at the same index, so after fields are added the panel has to be
// rebuilt before this is called.
QList<PlacedField> TDesignQuilmars::placedFields()
{
    QList<PlacedField> placed;
    if (!aSearchPanel)
        return placed;
    for (TEditFormItem* item : aSearchPanel->Forms().items()) {
        for (int index = 0; index < item->fields().size(); ++index)
            placed.append({&item->fields()[index], &item->controls()[index]});
    }
    return placed;
}

// The place in placedFields() of a form's field.
int TDesignQuilmars::placeOf(int form, int field)
{
    // Adds up the fields of the forms before it. With forms of 4 and 3 fields, form 1 and field 2
    // give place 6. Indexes of -1, as findSelected() leaves them without a selection, give -1.
    if (!aSearchPanel || form < 0 || field < 0)
        return -1;
    int place = field;
    for (int before = 0; before < form; ++before)
        place += int(aSearchPanel->Forms().items()[before]->fields().size());
    return place;
}

bool TDesignQuilmars::findSelected()
{
    // Reset first, so a failed search does not leave the indexes of an earlier selection behind.
    FoundIndex = FoundSub = -1;
    int place = layout_.selectedIndex();
    if (place < 0)
        return false;
    const auto& items = aSearchPanel->Forms().items();
    for (int form = 0; form < items.size(); ++form) {
        const int count = int(items[form]->fields().size());
        // The reverse of placeOf(): with forms of 4 and 3 fields, place 6 passes the first form,
        // becomes 2 and is found as field 2 of form 1.
        if (place < count) {
            FoundIndex = form;
            FoundSub = place;
            return true;
        }
        place -= count;
    }
    return false;
}

// The pointer leads into the form's list of fields. Appending to that list may move its contents,
// so do not keep it across an append or a rebuild. The call also refreshes FoundIndex and
// FoundSub, which BSaveAndBuildClick() uses afterwards.
DesignedField* TDesignQuilmars::selectedField()
{
    if (!findSelected())
        return nullptr;
    return &aSearchPanel->Forms().items()[FoundIndex]->fields()[FoundSub];
}

void TDesignQuilmars::ControlEnter(QWidget* control)
{
    // What was typed for the field being left is stored first, because ObjectToGui() below
    // overwrites the same boxes.
    if (handles_.selected())
        GuiToObject();
    QWidget* previous = handles_.selected();
    handles_.select(control);
    // The handles are moved before it is known whether the control belongs to a field, as
    // findSelected() goes by the selection. If it does not, the former control gets them back.
    if (!findSelected()) {
        handles_.select(previous);
        return;
    }
    cbControls->setCurrentIndex(cbControls->findData(QVariant::fromValue<QObject*>(control)));
    ObjectToGui();
}

void TDesignQuilmars::clearSelection()
{
    handles_.clear();
}

// Changes the field in memory; writing to the database waits for BSaveClick(). Database type and
// decimals are not taken over, as they serve just to create a column in addMissingColumn().
void TDesignQuilmars::GuiToObject()
{
    DesignedField* field = selectedField();
    if (!field)
        return;
    field->setPlace({numberIn(ELeft), numberIn(ETop), numberIn(EWidth), numberIn(EHeigth)});
    field->WLength = numberIn(ESize);
    field->id = numberIn(EId);
    field->WColumnTranslation = ETranslaton->property("tag").toInt();
    field->SColumnOrigen = EColumnOrigen->currentText().trimmed();
    field->SControlType = codeOf(cbControlType->currentText());
    field->BEnabled = cbEnabled->isChecked();
    field->SDefaultValue = EDefaultValue->text();
    field->LLOOKUPSQL = MSql->toPlainText();
}

void TDesignQuilmars::ObjectToGui()
{
    pcinspector->show();
    const DesignedField* field = selectedField();
    if (!field)
        return;
    ETop->setText(QString::number(field->WControly));
    EWidth->setText(QString::number(field->WControlWidth));
    EHeigth->setText(QString::number(field->WControlHeigth));
    ELeft->setText(QString::number(field->WControlX));
    ESize->setText(QString::number(field->WLength));
    EId->setText(QString::number(field->id));
    showCaption(ETranslaton, field->WColumnTranslation);
    EColumnOrigen->setEditText(field->SColumnOrigen);
    EDefaultValue->setText(field->SDefaultValue);
    cbEnabled->setChecked(field->BEnabled);
    MSql->setPlainText(field->LLOOKUPSQL);
    selectControlType(cbControlType, field->SControlType);
    // Cleared for each field, so that the decimals of the one shown before do not linger when the
    // lookup below is not reached.
    EPersision->setText("0");
    const QString column = field->SColumnOrigen.trimmed().toUpper();
    const Columns columns = columnsOf(current().STABLE);
    // The database type can be shown for a column that the table has. The first column is left
    // out, as it is when fields are generated from the table; cbFieldType then keeps its former
    // choice.
    if (column.isEmpty() || !columns.contains(column) || columns.indexOf(column) == 0)
        return;
    const QString typeName = typeNameOf(columns[column].type);
    if (const qsizetype index = columnTypes.indexOf(typeName); index >= 0)
        cbFieldType->setCurrentIndex(int(index));
    if (typeName == "FLOAT") {
        // Of this table's column: one of the same name elsewhere may have another scale.
        const Value scale = hostConnection().queryValue(
            "SELECT b.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS a join RDB$FIELDS b on"
            " (a.RDB$FIELD_SOURCE = b.RDB$FIELD_NAME ) where a.RDB$FIELD_NAME = ? and"
            " a.RDB$RELATION_NAME = ?",
            {column, current().STABLE});
        // The system tables keep the scale as a negative power of ten: two decimals are stored as
        // -2 and shown as 2.
        EPersision->setText(scale.toText().remove(u'-'));
    }
}

void TDesignQuilmars::BSaveAndBuildClick()
{
    // Comes before GuiToObject() because it rewrites the column name in capitals in the box that
    // GuiToObject() reads. An empty name stops here, with the field unchanged.
    if (!addMissingColumn())
        return;
    GuiToObject();
    // GuiToObject() has just set both indexes through selectedField(). Without a selection they
    // are -1, and so is the place.
    layout_.rebuildAndSelect(placeOf(FoundIndex, FoundSub));
}

// The add-column step of "Save": a column that the table lacks may be added.
bool TDesignQuilmars::addMissingColumn()
{
    const QString column = EColumnOrigen->currentText().trimmed().toUpper();
    if (column.isEmpty()) {
        KZOMessageDlg("Column name is empty!", MessageType::Error, Buttons::Ok);
        return false;
    }
    // Refilling empties the box and its text, so the name is set again. findText() compares in
    // exact case, which is why the name was put in capitals above.
    fillColumns();
    EColumnOrigen->setEditText(column);
    if (EColumnOrigen->findText(column) < 0
        && KZOMessageDlg("Field is not in table, add column? (you cannot reverse this process!",
                         MessageType::Confirmation, Buttons::YesNo)
               == ModalResult::Yes) {
        // Reached after Yes alone. Answering No leaves the table as it is but still returns true,
        // so the field keeps the name that was typed.
        const QString statement =
            addColumnStatement(current().STABLE, column, cbFieldType->currentText(), ESize->text(),
                               EPersision->text());
        // The statement is empty for the empty type at the end of columnTypes; no column is made
        // then.
        if (!statement.isEmpty())
            coreLink().ExecSql(statement);
    }
    // Read again so that a column just added appears in the list.
    fillColumns();
    EColumnOrigen->setEditText(column);
    return true;
}

void TDesignQuilmars::BAddClick()
{
    if (!aSearchPanel || aSearchPanel->Forms().items().isEmpty())
        return;
    // Takes the handles out of the panel before it is rebuilt. It also means that ControlEnter()
    // finds no former selection to store the inspector's values in.
    clearSelection();
    TEditFormItem* first = aSearchPanel->Forms().items().first();
    // The id is worked out before the append, so the new field does not count towards it.
    first->fields().append({.id = layout_.nextFieldId(),
                            .WControlX = 10,
                            .WControly = 20,
                            .WControlWidth = 100,
                            .WControlHeigth = 20,
                            .SControlType = "S",
                            .WLength = 35});
    // The new field is the last of the first form. No forms come before that one, so with 4 fields
    // already there its place is 4.
    layout_.rebuildAndSelect(placeOf(0, int(first->fields().size()) - 1));
}

void TDesignQuilmars::BCopyAsNewClick()
{
    if (!aSearchPanel || aSearchPanel->Forms().items().isEmpty())
        return;
    // Copies what the inspector shows, not the stored field, so edits not yet taken over go into
    // the copy and the original is left alone. The position is copied too: unless it was changed,
    // the copy lies exactly on the original.
    DesignedField copy{.id = layout_.nextFieldId(),
                       .SColumnOrigen = EColumnOrigen->currentText().trimmed(),
                       .WColumnTranslation = ETranslaton->property("tag").toInt(),
                       .SControlType = codeOf(cbControlType->currentText()),
                       .WLength = numberIn(ESize),
                       .LLOOKUPSQL = MSql->toPlainText(),
                       .SDefaultValue = EDefaultValue->text(),
                       .BEnabled = cbEnabled->isChecked()};
    copy.setPlace({numberIn(ELeft), numberIn(ETop), numberIn(EWidth), numberIn(EHeigth)});
    clearSelection();
    TEditFormItem* first = aSearchPanel->Forms().items().first();
    first->fields().append(copy);
    layout_.rebuildAndSelect(placeOf(0, int(first->fields().size()) - 1));
}

void TDesignQuilmars::BDeleteClick()
{
    DesignedField* field = selectedField();
    if (!field
        || KZOMessageDlg("Delete control ?", MessageType::Confirmation, Buttons::YesNo)
               == ModalResult::No)
        return;
    // The field is marked, not taken out of the list, so the indexes of the others stay the same.
    // BCancelClick() drops the mark by building a new panel.
    field->Delete = true;
    FoundIndex = FoundSub = -1;
    layout_.rebuildAndSelect(-1);
}

void TDesignQuilmars::listFields()
{
    CheckListBox1->clear();
    if (!aSearchPanel || aSearchPanel->Forms().items().isEmpty())
        return;
    // Each field gets a row, marked ones included, so a row number equals the field's index in the
    // first form. deleteTickedFields() depends on that.
    for (const DesignedField& field : aSearchPanel->Forms().items().first()->fields()) {
        auto* entry = new QListWidgetItem(coreLink().GetTextLang(field.WColumnTranslation) + "@"
                                              + field.SColumnOrigen,
                                          CheckListBox1);
        entry->setCheckState(Qt::Unchecked);
    }
}

void TDesignQuilmars::deleteTickedFields()
{
    if (!aSearchPanel || aSearchPanel->Forms().items().isEmpty())
        return;
    clearSelection();
    DesignedFields& fields = aSearchPanel->Forms().items().first()->fields();
    for (int row = CheckListBox1->count() - 1; row >= 0; --row) {
        // The list is filled on request and may be older than the fields, so rows past the end are
        // passed over.
        if (CheckListBox1->item(row)->checkState() == Qt::Checked && row < fields.size())
            fields[row].Delete = true;
    }
    layout_.rebuildAndSelect(-1);
    listFields();
}

// Clearing also empties the text of the editable box. A caller that needs the typed name must put
// it back, as addMissingColumn() and DropDownBox do.
void TDesignQuilmars::fillColumns()
{
    EColumnOrigen->clear();
    for (const Column& column : columnsOf(current().STABLE))
        EColumnOrigen->addItem(column.name, int(column.type));
}

void TDesignQuilmars::showColumnLength()
{
    ESize->setText(QString::number(
        coreLink().GetFieldLength(current().STABLE, EColumnOrigen->currentText().trimmed())));
}

void TDesignQuilmars::bGenOnTableClick()
{
    if (!aSearchPanel || aSearchPanel->Forms().items().isEmpty())
        return;
    clearSelection();
    const Columns columns = columnsOf(current().STABLE);
    fillColumns();
    // The new ids count on from the highest one in use: if the next free id is 8, 7 is passed and
    // the first new field gets 8.
    DesignedFields made = fieldsFromColumns(columns, layout_.nextFieldId() - 1);
    TEditFormItem* first = aSearchPanel->Forms().items().first();
    first->fields().append(made);
    // Selects the last field made, or none when the table gave no columns to work with.
    layout_.rebuildAndSelect(made.isEmpty() ? -1 : placeOf(0, int(first->fields().size()) - 1));
}

void TDesignQuilmars::BSaveClick()
{
    clearSelection();
    // Writes the first form, the one that receives added, copied and generated fields.
    if (aSearchPanel && !aSearchPanel->Forms().items().isEmpty())
        aSearchPanel->Forms().items().first()->SaveToDatabase();
    showTypesPage();
}

// What was dragged or typed since the last save is dropped, and the details show the chosen field
// as it is stored.
void TDesignQuilmars::BCancelClick()
{
    // Has to be read before InitSearchEdit(), which clears the selection and replaces the panel.
    const int chosen = layout_.selectedIndex();
    InitSearchEdit(true);
    // Fields added since the last save are gone after the reload. If the chosen place was 7 and 7
    // fields are stored, the last place is 6 and nothing is selected.
    if (const QList<PlacedField> placed = placedFields(); chosen >= 0 && chosen < placed.size()) {
        handles_.select(placed[chosen].controls->Component);
        ObjectToGui();
    }
    showTypesPage();
}

void TDesignQuilmars::showTypesPage()
{
    clearSelection();
    PageControl1->setCurrentWidget(tsTypes);
}

} // namespace kzo::formdesigner
