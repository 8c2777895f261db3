// The field page of the search designer: the search panel in design mode, with the inspector of
// the selected field.
#include "formdesigner/query_tables.h"
#include "formdesigner/ui/drop_down_box.h"
#include "formdesigner/ui/inspector.h"
#include "formdesigner/ui/search_designer.h"
#include "host/core_link.h"
#include "platform/db/sql_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace kzo::formdesigner {

// The first two characters are the code that a field stores, trimmed: "S  Edit(text)" gives "S"
// and "SL Simple lookup list" gives "SL". A code must therefore fit in two characters and be
// unique. showTypeControls compares whole entries, so rewording one here means rewording it there.
const QStringList searchControlTypes{"B  CheckBox",
                                     "IC CheckListBox",
                                     "IL ComboBox",
                                     "D  TDateTimePicker",
                                     "DX From to date",
                                     "S  Edit(text)",
                                     "F  Float(numeric)",
                                     "OC lookup creditors",
                                     "OD Lookup Debtors",
                                     "OG Lookup GL acounts",
                                     "OT Lookup tax account",
                                     "OB Lookup bank account",
                                     "OS Lookup Stock accounts",
                                     "OA Lookup all GL accounts",
                                     "OX Lookup from other lookuptype",
                                     "SL Simple lookup list"};

namespace {

// The panel has this fixed size whatever the size of the window, and ScrollBox1 scrolls over it.
constexpr QSize scrollRange(1500, 1500);

} // namespace

// Builds the page once, while panels come and go. The callbacks given to layout_ therefore look at
// aSearchPanel when they are called, and must cope with there being none.
QWidget* TDesignSearch::makeDetailPage()
{
    ScrollBox1 = designSurface();
    cbControls = controlsList(this, [this](QWidget* control) {
        ControlEnter(control);
        GuiToObject();
    });
    layout_.list = cbControls;
    // An item and a control belong together by their index, so both lists must run in the same
    // order. The pointers lead into the panel's own lists and hold only until those change.
    layout_.fields = [this] {
        QList<PlacedField> placed;
        if (aSearchPanel) {
            for (int index = 0; index < aSearchPanel->items().size(); ++index)
                placed.append({&aSearchPanel->items()[index], &aSearchPanel->controls()[index]});
        }
        return placed;
    };
    layout_.rebuild = [this] {
        if (aSearchPanel)
            aSearchPanel->rebuild();
    };
    layout_.enter = [this](QWidget* control) { ControlEnter(control); };

    auto& rows = *new FieldRows;
    cbControlType = named<QComboBox>("cbControlType");
    cbControlType->addItems(searchControlTypes);
    // Qt sends this signal when the user picks an entry, not when code selects one.
    on(cbControlType, &QComboBox::activated, this, [this] { showTypeControls(); });
    rows.addRow("Type", cbControlType);
    cbStringType = named<QComboBox>("cbStringType");
    cbStringType->addItems({"", "E", "B"});
    rows.addRow("Tekst zoeken", cbStringType);
    ELeft = named<QLineEdit>("ELeft");
    rows.addRow(named<QLabel>("lLeft", text(1334)), ELeft);
    ETop = named<QLineEdit>("ETop");
    rows.addRow(named<QLabel>("lTop", text(1335)), ETop);
    EWidth = named<QLineEdit>("EWidth");
    rows.addRow(named<QLabel>("lWidth", text(1340)), EWidth);
    EHeigth = named<QLineEdit>("EHeigth");
    rows.addRow(named<QLabel>("LHeigth", text(3545)), EHeigth);
    ESize = named<QLineEdit>("ESize");
    auto* sizeLabel = named<QLabel>("LSize", text(3546));
    LSize = sizeLabel;
    rows.addRow(sizeLabel, ESize);
    LDeftext = named<QLabel>("LDeftext", "Text default search");
    LDeftext->hide();
    rows.addRow(LDeftext);
    // The box shows the text, but its number is what counts: it is kept as the "tag" property,
    // from which GuiToObject reads it. Typing is barred because it would change the text and not
    // the number.
    ETranslaton = named<QLineEdit>("ETranslaton");
    ETranslaton->setReadOnly(true);
    rows.addRow(named<QLabel>("LTranslation", text(3547)),
                hbox({{ETranslaton, 1}, narrow(button("...", "Button1", [this] {
                          layout_.pickCaption(this, ETranslaton);
                      }))}));
    EColumnOrigen = named<DropDownBox>("EColumnOrigen");
    EColumnOrigen->setEditable(true);
    // The columns are looked up each time the list drops down, so they follow the base query as it
    // then stands.
    EColumnOrigen->dropDown = [this] { fillColumns(); };
    rows.addRow(named<QLabel>("LColOrg", text(3548)), EColumnOrigen);
    EId = named<QLineEdit>("EId");
    EId->setReadOnly(true);
    rows.addRow(named<QLabel>("ID", text(1706)), EId);
    MSql = named<QPlainTextEdit>("MSql");
    // Tab moves on to the next control instead of putting a tab in the query.
    MSql->setTabChangesFocus(true);
    rows.addRow("SQL", MSql);
    Pinspector = panel(
        "Pinspector",
        vbox({&rows, hbox({button(text(3549), "BSaveAndBuild", [this] { BSaveAndBuildClick(); }),
                           button(text(3550), "BCopyAsNew", [this] { BCopyAsNewClick(); })})}));
    Pinspector->hide();
    Pinspector->setMaximumWidth(360);
    cbControls->setMaximumWidth(360);

    QWidget* page = new QWidget;
    page->setLayout(hbox({{vbox({cbControls,
                                 hbox({button(text(292), "BAdd", [this] { BAddClick(); }),
                                       button(text(3149), "BDelete", [this] { BDeleteClick(); })}),
                                 hbox({button(text(726), "BSave", [this] { BSaveClick(); }),
                                       button(text(2396), "BCancel", [this] { BCancelClick(); })}),
                                 Pinspector, stretch}),
                           0},
                          {ScrollBox1, 1}}));
    return page;
}

// Replaces the panel by an empty one; the caller fills it and puts it in design mode. The
// selection goes first, because handles_ would otherwise keep pointing at a control that is
// destroyed with the old panel.
void TDesignSearch::newPanel()
{
    // A new panel has no field chosen: the details of the last one would show a place that is
    // not stored.
    clearSelection();
    Pinspector->hide();
    // The exchange empties the pointer before the panel is destroyed, so a callback that runs
    // meanwhile finds no panel rather than half of one.
    delete std::exchange(aSearchPanel, nullptr);
    aSearchPanel = new TSearchPanel;
    aSearchPanel->setFixedSize(scrollRange);
    aSearchPanel->SetonSearch([] {});
    // The scroll area becomes the owner of the panel; deleting the panel directly, as done above,
    // also takes it out of the area.
    ScrollBox1->setWidget(aSearchPanel);
}

// A row that is still being edited is posted first, so that the panel looks for its fields under
// the name as stored. If beforePost refuses the name, the error leaves this method before the old
// panel is touched.
void TDesignSearch::InitSearchEdit()
{
    if (ZQSearchTypes.isEditing())
        ZQSearchTypes.post();
    newPanel();
    aSearchPanel->SetLookupType(currentName());
    aSearchPanel->SetEditor(true);
    layout_.HandelEditorEvents();
}

int TDesignSearch::findSelected() const
{
    return layout_.selectedIndex();
}

// Moves the inspector from one field to another. What was typed for the old field is stored before
// the handles move, since GuiToObject writes to whichever field is selected; in the other order
// the old values would land in the new field.
void TDesignSearch::ControlEnter(QWidget* control)
{
    if (handles_.selected())
        GuiToObject();
    handles_.select(control);
    // The entry is found by the control's pointer, wrapped as QObject* because findData compares
    // type and value. A control that is not listed gives -1, which leaves no entry chosen.
    cbControls->setCurrentIndex(cbControls->findData(QVariant::fromValue<QObject*>(control)));
    ObjectToGui();
}

// Has to run before a panel is deleted; -1 in FoundIndex stands for no field.
void TDesignSearch::clearSelection()
{
    handles_.clear();
    FoundIndex = -1;
}

// Copies the inspector to the selected item, in memory only. The index is looked up afresh because
// a rebuild or a new choice may have made the last one stale. An empty or invalid number is stored
// as 0.
void TDesignSearch::GuiToObject()
{
    FoundIndex = findSelected();
    if (FoundIndex < 0)
        return;
    DesignedField& item = aSearchPanel->items()[FoundIndex];
    item.setPlace({numberIn(ELeft), numberIn(ETop), numberIn(EWidth), numberIn(EHeigth)});
    item.WLength = numberIn(ESize);
    item.WColumnTranslation = ETranslaton->property("tag").toInt();
    item.LLOOKUPSQL = MSql->toPlainText();
    item.SColumnOrigen = EColumnOrigen->currentText().trimmed();
    item.SControlType = codeOf(cbControlType->currentText());
    item.SUseStringLike = cbStringType->currentText().left(1).trimmed();
}

// The counterpart of GuiToObject: a field stored in one and not shown in the other would be
// overwritten with the leftovers of the previous field.
void TDesignSearch::ObjectToGui()
{
    Pinspector->show();
    FoundIndex = findSelected();
    if (FoundIndex < 0)
        return;
    const DesignedField& item = aSearchPanel->items()[FoundIndex];
    ETop->setText(QString::number(item.WControly));
    EWidth->setText(QString::number(item.WControlWidth));
    EHeigth->setText(QString::number(item.WControlHeigth));
    ELeft->setText(QString::number(item.WControlX));
    ESize->setText(QString::number(item.WLength));
    EId->setText(QString::number(item.id));
    showCaption(ETranslaton, item.WColumnTranslation);
    MSql->setPlainText(item.LLOOKUPSQL);
    EColumnOrigen->setEditText(item.SColumnOrigen);
    selectControlType(cbControlType, item.SControlType);
    // The empty entry is chosen first, so a stored value that is not in the list shows as empty
    // instead of keeping the choice of the previous field.
    cbStringType->setCurrentIndex(0);
    if (const int match = cbStringType->findText(item.SUseStringLike); match >= 0)
        cbStringType->setCurrentIndex(match);
}

// Shows the query for three list types and the size for a period: "IL ComboBox" shows MSql and
// hides ESize, "DX From to date" does the reverse. Hiding a control does not empty it, so
// GuiToObject still stores what it holds.
void TDesignSearch::showTypeControls()
{
    const QString entry = cbControlType->currentText();
    MSql->setVisible(entry == "IC CheckListBox" || entry == "IL ComboBox"
                     || entry == "OA Lookup all GL accounts");
    const bool isPeriod = entry == "DX From to date";
    for (QWidget* control : {LSize, static_cast<QWidget*>(ESize), LDeftext})
        control->setVisible(isPeriod);
}

// GuiToObject also refreshes FoundIndex, so the same field is selected again after the rebuild.
// The database is not touched until BSaveClick.
void TDesignSearch::BSaveAndBuildClick()
{
    GuiToObject();
    layout_.rebuildAndSelect(FoundIndex);
}

// Fields belong to a type by name, so nothing can be added to a panel without one. The edits of
// the current field are stored first, before the rebuild refills the inspector.
void TDesignSearch::BAddClick()
{
    if (!aSearchPanel || aSearchPanel->typeName().isEmpty())
        return;
    GuiToObject();
    aSearchPanel->items().append({.id = layout_.nextFieldId(),
                                  .WControlX = 10,
                                  .WControly = 10,
                                  .WControlWidth = 100,
                                  .WControlHeigth = 14,
                                  .SControlType = "S",
                                  .WLength = 35});
    // The new field is the last item: after adding to four fields, index 4 is selected.
    layout_.rebuildAndSelect(int(aSearchPanel->items().size()) - 1);
}

// The copy is made from the inspector, including edits not yet stored. Clearing the selection
// first keeps those edits out of the original, because ControlEnter would otherwise write them
// there when it moves to the copy.
void TDesignSearch::BCopyAsNewClick()
{
    if (!aSearchPanel || aSearchPanel->typeName().isEmpty())
        return;
    clearSelection();
    DesignedField copy{.id = layout_.nextFieldId(),
                       .SColumnOrigen = EColumnOrigen->currentText().trimmed(),
                       .WColumnTranslation = ETranslaton->property("tag").toInt(),
                       .SControlType = codeOf(cbControlType->currentText()),
                       .WLength = numberIn(ESize),
                       .LLOOKUPSQL = MSql->toPlainText()};
    copy.setPlace({numberIn(ELeft), numberIn(ETop), numberIn(EWidth), numberIn(EHeigth)});
    aSearchPanel->items().append(copy);
    layout_.rebuildAndSelect(int(aSearchPanel->items().size()) - 1);
}

// The item is only marked and keeps its place in the list, so the other indexes do not shift and
// its id is still known when the panel is saved.
void TDesignSearch::BDeleteClick()
{
    const int index = findSelected();
    if (index < 0)
        return;
    aSearchPanel->items()[index].Delete = true;
    layout_.rebuildAndSelect(-1);
}

// Offers the columns of each table in the base query, prefixed with its alias: a table with alias
// A and a column SNAME gives "A.SNAME".
void TDesignSearch::fillColumns()
{
    EColumnOrigen->clear();
    for (const TableReference& reference : tablesOf(DBMemo1->toPlainText())) {
        // A part that names no table lists no columns.
        for (const Column& column : columnsOf(reference.table))
            EColumnOrigen->addItem(reference.alias + "." + column.name);
    }
}

void TDesignSearch::BSaveClick()
{
    clearSelection();
    if (aSearchPanel)
        aSearchPanel->SaveEditedToDatabase();
    // The panel goes only after saving has succeeded. If saving throws, the panel and its items
    // are still there.
    delete std::exchange(aSearchPanel, nullptr);
    PageControl1->setCurrentWidget(tsTypes);
}

// Changes live in the panel's items until they are saved, so deleting the panel discards them,
// deletion marks included.
void TDesignSearch::BCancelClick()
{
    clearSelection();
    delete std::exchange(aSearchPanel, nullptr);
    PageControl1->setCurrentWidget(tsTypes);
}

} // namespace kzo::formdesigner
