/*
 * Lets the user link products to stock items, amounts and countries. The page loads all links into
 * ParcelList, the tree shows them, and the fields at the right edit the one entry whose node is in
 * shown_. Changes travel in two steps: storeEditors() moves the fields into the entry in memory,
 * and save() hands the whole list to SaveParcelList(). The flag bchanged tells whether the fields
 * differ from the entry, and moving to another node stores them first.
 */
#include "shipping/ui/mapping_page.h"

#include "host/routines/database_routines.h"
#include "platform/text/formats.h"
#include "platform/ui/guard.h"
#include "shipping/ui/setup_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kzo::shipping {

MappingPage::MappingPage()
{
    // The list is filled before the tree is made and built up from it.
    FillParcelList(ParcelList);
    TreeView1 = named<MappingTree>("TreeView1", ParcelList);
    setLayout(hbox(
        {{TreeView1, 3},
         {vbox(
              {groupBox("Koppeling", makeEditors()),
               note(
                   "Een product wordt aangeboden zodra het een artikel of een bedrag heeft. Land "
                   "\"ALL\" geldt voor elk land, \"@\" alleen als geen andere koppeling past. Klik "
                   "met de rechtermuisknop op een product voor een tweede koppeling."),
               stretch, makeDefaultItem()}),
          2}}));
    addMenu();
    on(TreeView1, &QTreeWidget::currentItemChanged, this,
       [this](QTreeWidgetItem* node, QTreeWidgetItem*) { select(node); });
    TreeView1->ParceList();
    // Comes after the connection above, so that this first selection already runs select() and
    // fills shown_ and the fields.
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

QLayout* MappingPage::makeEditors()
{
    auto* rows = new FieldRows;
    rows->setRowWrapPolicy(QFormLayout::WrapAllRows);
    ELinkedStockCode = stockItemField("ELinkedStockCode", "SpeedButton1");
    rows->addRow("Voorraad code", ELinkedStockCode);
    EAmount = rows->add<QLineEdit>("Of standaard artikel met bedrag", "EAmount");
    EToAmount = rows->add<QLineEdit>("Tot en met bedrag", "EToAmount");
    cbCountry = rows->add<QComboBox>("Land", "cbCountry");
    cbCountry->setEditable(true);
    // Free text is needed because "ALL" and "@" are values for a link too; typed texts are not
    // added to the list of countries.
    cbCountry->setInsertPolicy(QComboBox::NoInsert);
    for (const ListEntry& country : TDataBaseRoutines::FillStringsWithSql(
             "Select COUNTRIES_ID , COUNTRIES_NAME FROM COUNTRIES")) {
        cbCountry->addItem(country.name);
    }
    cbType = rows->add<QComboBox>("Soort verzending", "cbType");
    // The index in this list is stored as the carrier's number, so the entries must keep the order
    // of Carrier.
    cbType->addItems(numberedCarriers());

    // Also runs when showEntry() fills the fields, which is why that method resets the flag at its
    // end.
    const auto markChanged = [this] { bchanged = true; };
    onClick(ELinkedStockCode->pickButton(), markChanged);
    on(ELinkedStockCode, &LookupField::picked, this, markChanged);
    on(EAmount, &QLineEdit::textChanged, this, markChanged);
    on(EToAmount, &QLineEdit::textChanged, this, markChanged);
    on(cbCountry, &QComboBox::editTextChanged, this, markChanged);
    on(cbType, &QComboBox::currentIndexChanged, this, markChanged);
    return vbox({rows, hbox({stretch, button("Save", "BSave", [this] { storeEditors(); })})});
}

QLayout* MappingPage::makeDefaultItem()
{
    LookupField* item = stockItemField("EStdItemOnAmount", "SpeedButton2");
    item->setId(ParcelList.DefStockID);
    on(item, &LookupField::picked, this, [this, item] {
        // Goes straight into the list in memory, outside bchanged and the Save button; save()
        // passes it on with the rest.
        ParcelList.DefStockID = item->id();
        ParcelList.DefStockCode = item->edit()->text();
    });
    auto* rows = new FieldRows;
    rows->setRowWrapPolicy(QFormLayout::WrapAllRows);
    rows->addRow("Standaard artikel op bedrag", item);
    return rows;
}

void MappingPage::addMenu()
{
    const auto add = [this](const QString& text, const QString& name,
                            std::function<void()> handler) {
        QAction* action = TreeView1->addAction(text);
        action->setObjectName(name);
        on(action, &QAction::triggered, this, std::move(handler));
    };
    add("Nieuwe invoer van dit product", "Nieuweinvoervanditproduct1", [this] { addEntry(); });
    TreeView1->addAction("")->setSeparator(true);
    TreeView1->addAction("")->setSeparator(true);
    add("Leegmaken/Verwijder", "Verwijder1", [this] { emptyEntry(); });
    add("Alles uitvouwen", "Allesuitvouwen1", [this] { TreeView1->expandAll(); });
    add("Alles invouwen", "Allesinvouwen1", [this] { TreeView1->collapseAll(); });
}

void MappingPage::select(QTreeWidgetItem* node)
{
    // The second test also catches the selection being put back after a failed store: nothing is
    // reloaded, so what the user typed stays in the fields.
    if (!node || node == shown_)
        return;
    // If storing fails, shown_ keeps pointing to the old node and the move is refused.
    if (bchanged && shown_ && !runGuarded([this] { storeEditors(); })) {
        // The selection goes back once the tree has finished moving it.
        QMetaObject::invokeMethod(
            this, [this] { TreeView1->setCurrentItem(shown_); }, Qt::QueuedConnection);
        return;
    }
    shown_ = node;
    showEntry();
}

void MappingPage::showEntry()
{
    const TParcelWareToProductItem& entry = TreeView1->entryOf(shown_);
    ELinkedStockCode->setId(entry.StockID);
    EAmount->setText(formatNumber(entry.FAmount));
    EToAmount->setText(formatNumber(entry.FToAmount));
    cbCountry->setEditText(entry.Country);
    cbType->setCurrentIndex(int(entry.SendType));
    // Must come last, since each setter above can set the flag through its change signal.
    bchanged = false;
}

void MappingPage::storeEditors()
{
    TParcelWareToProductItem& entry = TreeView1->entryOf(shown_);
    // Marks the entry as changed in memory; the database is not touched here.
    entry.Changed = true;
    entry.StockID = ELinkedStockCode->id();
    entry.StockCode = ELinkedStockCode->edit()->text();
    entry.FAmount = parseNumber(EAmount->text());
    entry.FToAmount = parseNumber(EToAmount->text());
    entry.Country = cbCountry->currentText();
    entry.SendType = Carrier(cbType->currentIndex());
    bchanged = false;
    TreeView1->refresh(shown_);
}

void MappingPage::addEntry()
{
    // Copied from the list, so text still waiting in the fields is not part of the new entry.
    TParcelWareToProductItem copy = TreeView1->entryOf(shown_);
    // The new entry must not carry the id of the entry it was copied from.
    copy.kzOProdId = 0;
    copy.Changed = true;
    // Appended first, because the tree then takes the last entry of the list for the new node.
    ParcelList.ParcelItems.push_back(copy);
    TreeView1->insertLastEntryBefore(shown_);
}

void MappingPage::emptyEntry()
{
    if (!desktop().confirm("Deze verwijzing leegmaken?"))
        return;
    clearEntry(TreeView1->entryOf(shown_));
    TreeView1->refresh(shown_);
    // Reloads the fields from the emptied entry and clears bchanged; otherwise the old field
    // values could be stored back over it.
    showEntry();
}

void MappingPage::save()
{
    // The entry on the screen may not have been stored yet, as that otherwise happens on leaving
    // its node or on the Save button.
    if (bchanged)
        storeEditors();
    SaveParcelList(ParcelList);
}

} // namespace kzo::shipping
