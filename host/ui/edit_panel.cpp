/*
 * Builds the entry screen of designed forms and moves their rows between the database, memory and
 * the controls. TEditPanel makes a TEditFormItem for each definition and keeps them in a
 * TEditFormCollection, which runs loading, copying, saving and deleting over them. Inside an item,
 * Load fills rows_, showRow puts one row into the controls and keepShownRow takes the controls
 * back, so typed values reach rows_ only through keepShownRow. Field n of fields_ belongs to
 * control n of the surface. Save leaves the keys and deletions in memory alone until Saved, which
 * must follow the commit.
 */
#include "host/ui/edit_panel.h"

#include "host/core_link.h"
#include "platform/db/sql_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

namespace kzo {
namespace {

// How many field values a row of a list shows.
constexpr int valuesInRowCaption = 3;

// The forms of a record are saved together, after the record itself.
constexpr char nothingStored[] =
    "Van de extra velden is niets opgeslagen, de velden van het record zelf wel.";

// An empty default gives null, so the field does not count as filled. For a check box, " Ja " is
// trimmed and lowered to ja and gives 1, while a text outside the list gives 0. Other controls get
// the text as it is, and showRow empties a control that cannot show it.
Value defaultOf(const DesignedField& field)
{
    const QString text = field.SDefaultValue.trimmed();
    if (text.isEmpty())
        return {};
    if (field.SControlType == "B") {
        static const QStringList yes{"1", "true", "ja", "yes", "j", "y"};
        return yes.contains(text.toLower()) ? 1 : 0;
    }
    return text;
}

// A field as the user knows it: its caption, and its column when that differs.
QString nameOf(const DesignedField& field)
{
    const QString caption = captionOf(field);
    const QString column = field.columnName();
    return caption.compare(column, Qt::CaseInsensitive) == 0 ? column
                                                             : caption + " (" + column + ")";
}

} // namespace

TEditFormItem::TEditFormItem(EditFormDefinition definition, FieldUse use)
    : definition_(std::move(definition)), use_(use), surface_(new FieldSurface)
{
    setObjectName("Form_" + definition_.SFORMNAME);
    setTitle(definition_.SFORMDISPLAYNAME.isEmpty() ? definition_.SFORMNAME
                                                    : definition_.SFORMDISPLAYNAME);
    fields_ = loadEditFields(definition_.SFORMNAME);
    if (definition_.BMULTILINE && use_ == FieldUse::Edit) {
        rowList_ = named<QListWidget>("lbRows");
        rowList_->setMaximumWidth(220);
        // The list has already moved when this runs, but shown_ still names the old row, so its
        // controls are kept before the new row overwrites them. A row of -1 means that the list
        // has no current row.
        on(rowList_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row == shown_ || row < 0)
                return;
            keepShownRow();
            showRow(row);
        });
        setLayout(hbox(
            {vbox({rowList_, hbox({button("&Nieuwe rij", "bAddRow", [this] { addRow(); }),
                                   button("Rij &weg", "bDeleteRow", [this] { removeRow(); })})}),
             {surface_, 1}}));
    } else {
        setLayout(hbox({{surface_, 1}}));
    }
    // Comes last because it needs fields_. shown_ is still -1 here, so the controls are built
    // without a row.
    BuildGui();
}

void TEditFormItem::BuildGui()
{
    // Controls keep the order of the items, so an item marked deleted keeps its control, hidden.
    surface_->build(fields_, use_);
    for (int index = 0; index < fields_.size(); ++index) {
        if (fields_[index].Delete) {
            surface_->controls()[index].Component->hide();
            surface_->controls()[index].TextLabel->hide();
        }
    }
    // New controls start out empty, so the shown row is put back from rows_.
    if (use_ != FieldUse::Design && shown_ >= 0)
        showRow(shown_);
}

void TEditFormItem::SaveToDatabase()
{
    saveEditFields(definition_.SFORMNAME, fields_);
    // Reads the items back so that fields_ holds what the database now holds. The controls keep
    // following the former list until BuildGui runs.
    fields_ = loadEditFields(definition_.SFORMNAME);
}

// Gives the columns that Save fills from the fields. A field without a column in the table is
// passed over as long as nothing was typed in it, and otherwise stops the save.
QStringList TEditFormItem::storedColumns() const
{
    QStringList columns;
    // The condition 1 = 0 is never true: only the columns are wanted, not the rows.
    const Columns table = hostConnection().describe(
        "select * from " + checkedIdentifier(definition_.STABLE) + " where 1 = 0");
    for (const DesignedField& field : fields_) {
        if (field.Delete)
            continue;
        const QString column = field.columnName();
        if (!table.contains(column)) {
            // What was typed there has nowhere to go; the user must hear of it.
            if (isTyped(field))
                throw Error("Het veld " + nameOf(field) + " van formulier " + definition_.SFORMNAME
                            + " heeft geen kolom in tabel " + definition_.STABLE + ". "
                            + nothingStored
                            + " Maak het veld leeg, of geef het een kolom op de pagina Details"
                              " van Formulieren ontwerpen.");
            continue;
        }
        // Save adds the two key columns itself, and a column may be named only once in its
        // statement. Two fields on the same column therefore give one entry here.
        if (!columns.contains(column) && column != definition_.SPRIMARYKEY
            && column != definition_.SSUBKEY)
            columns.append(column);
    }
    return columns;
}

// Compares each row with the asShown value of its first showing. A box that first gave no and now
// gives yes is typed; a default left alone is not. A field that was emptied does not count, as it
// has nothing to lose, and neither does a row that was never shown.
bool TEditFormItem::isTyped(const DesignedField& field) const
{
    const QString column = field.columnName();
    return std::ranges::any_of(rows_, [&](const FormRow& row) {
        const Value value = row.values.value(column);
        return row.asShown.contains(column) && !value.isNull() && !value.toText().isEmpty()
               && value != row.asShown.value(column);
    });
}

// The key stays null, which marks the row as not stored: Save then asks for a key, and removeRow
// has no deletion to remember.
TEditFormItem::FormRow TEditFormItem::newRow() const
{
    FormRow row;
    for (const DesignedField& field : fields_)
        row.values[field.columnName()] = defaultOf(field);
    return row;
}

// An id of -1 stands for a record without stored rows, so nothing is queried. All traces of the
// former record go first, among them the pending deletions and an unconfirmed save, and loaded_
// remembers the id for Cancel.
void TEditFormItem::Load(int id)
{
    loaded_ = id;
    rows_.clear();
    removedKeys_.clear();
    savedFor_.reset();
    shown_ = -1;
    if (id != -1 && hostConnection().tableExists(definition_.STABLE)) {
        const QString& key = checkedIdentifier(definition_.SPRIMARYKEY);
        for (const Row& stored :
             hostConnection().query(QString("select * from %1 where %2 = ? order by %3")
                                        .arg(checkedIdentifier(definition_.STABLE),
                                             checkedIdentifier(definition_.SSUBKEY), key),
                                    {id})) {
            FormRow row{stored[key]};
            for (const DesignedField& field : fields_) {
                const QString column = field.columnName();
                if (stored.columns().contains(column))
                    row.values[column] = stored[column];
            }
            // keepShownRow later uses this copy to give back the stored value where the user
            // changed nothing.
            row.stored = row.values;
            rows_.append(row);
        }
    }
    // A form of one row needs a row to type in, even if nothing is stored. A form of several rows
    // may stay empty; showRow(-1) then disables its controls.
    if (rows_.isEmpty() && !definition_.BMULTILINE)
        rows_.append(newRow());
    fillRowList();
    showRow(rows_.isEmpty() ? -1 : 0);
}

// Reading a control throws on a text that it cannot convert. Callers run this first for that
// reason: addRow has then added no row, and Save has written nothing.
void TEditFormItem::keepShownRow()
{
    if (shown_ < 0 || shown_ >= rows_.size())
        return;
    FormRow& row = rows_[shown_];
    for (int index = 0; index < fields_.size(); ++index) {
        if (fields_[index].Delete)
            continue;
        const QString column = fields_[index].columnName();
        Value shown = surface_->controls()[index].editor.value();
        // A control shows what it can of a stored value, a date field only the day of a moment and
        // a time field only its hour: what the user left alone stays as stored, and a day or an
        // hour typed over a moment keeps the other part.
        const auto stored = row.stored.find(column);
        // A moment of 5 March 14:30 shows as 5 March in a date field. Left alone it stays 5 March
        // 14:30; with 6 March typed it becomes 6 March 14:30. A new row has nothing stored and
        // takes the control's value as it is.
        if (stored != row.stored.end()) {
            if (row.asShown.contains(column) && shown == row.asShown[column])
                shown = *stored;
            else if (stored->holds<Value::Timestamp>() && shown.holds<QDate>())
                shown = Value::Timestamp{shown.toDate(), stored->toTime()};
            else if (stored->holds<Value::Timestamp>() && shown.holds<QTime>())
                shown = Value::Timestamp{stored->toDate(), shown.toTime()};
        }
        row.values[column] = shown;
    }
    if (rowList_)
        rowList_->item(shown_)->setText(rowCaption(rows_[shown_]));
}

// An index of -1 shows an empty row with all controls disabled. The controls are overwritten
// without being read, so typed values that matter must have gone through keepShownRow before.
void TEditFormItem::showRow(int index)
{
    shown_ = index;
    const FormRow empty;
    const FormRow& row = index >= 0 && index < rows_.size() ? rows_[index] : empty;
    for (int at = 0; at < fields_.size(); ++at) {
        const FieldControls& controls = surface_->controls()[at];
        controls.Component->setEnabled(index >= 0 && fields_[at].BEnabled);
        const QString column = fields_[at].columnName();
        try {
            controls.editor.setValue(row.values.value(column));
        } catch (const Error&) {
            controls.editor.setValue({}); // a default that this control cannot show
        }
        // A control gives back what it shows in its own form: a check box says no, a number
        // is no longer text. Only a change of that is typed.
        if (index >= 0 && index < rows_.size() && !rows_[index].asShown.contains(column)) {
            try {
                rows_[index].asShown[column] = controls.editor.value();
            } catch (const Error&) {
                rows_[index].asShown[column] = Value();
            }
        }
    }
    if (rowList_) {
        const QSignalBlocker quiet(rowList_);
        rowList_->setCurrentRow(index);
    }
}

// Joins the first three values that are not empty: Jan, an empty field, Piet, 12 and 40 give "Jan
// - Piet - 12". Fields marked deleted are left out.
QString TEditFormItem::rowCaption(const FormRow& row) const
{
    QStringList parts;
    for (const DesignedField& field : fields_) {
        // A check box's 0 or 1 says nothing in a row's caption.
        if (field.SControlType == "B")
            continue;
        const QString text = row.values.value(field.columnName()).toText().simplified();
        if (!field.Delete && !text.isEmpty() && parts.size() < valuesInRowCaption)
            parts.append(text);
    }
    return parts.isEmpty() ? QString("(nieuwe rij)") : parts.join(" - ");
}

void TEditFormItem::fillRowList()
{
    if (!rowList_)
        return;
    const QSignalBlocker quiet(rowList_);
    rowList_->clear();
    for (const FormRow& row : rows_)
        rowList_->addItem(rowCaption(row));
}

void TEditFormItem::addRow()
{
    keepShownRow();
    rows_.append(newRow());
    fillRowList();
    showRow(int(rows_.size()) - 1);
}

// The row's controls are not kept, since the row goes away. Only a stored row leaves its key in
// removedKeys_, and the database is not touched until Save.
void TEditFormItem::removeRow()
{
    if (shown_ < 0)
        return;
    if (!rows_[shown_].key.isNull())
        removedKeys_.append(rows_[shown_].key);
    rows_.removeAt(shown_);
    fillRowList();
    // The next row moves up into the place of the removed one. After removing index 2 of three
    // rows, index 1 is shown; after removing the only row the result is -1, which shows none.
    showRow(std::min(shown_, int(rows_.size()) - 1));
}

// Called once for each unstored row that is written. Where the form shares the master key, the
// record's id is itself the row's key; otherwise the statement must give a value, as a null key
// would leave the row counted as unstored.
Value TEditFormItem::nextKey(int masterId) const
{
    if (definition_.sharesMasterKey())
        return masterId;
    // The designer's own statement, run as it was written.
    const Value next = hostConnection().queryValue(definition_.SNEXTIDSQL);
    if (next.isNull())
        throw Error("De statement voor het volgende id van " + definition_.SFORMNAME
                    + " gaf geen waarde.");
    return next;
}

// Everything that can refuse the save on account of the typed values comes before the first write.
// A missing table is passed over in silence as long as nothing was typed. savedFor_ is cleared at
// the start, so a save that fails or writes nothing leaves Saved without anything to take over.
void TEditFormItem::Save(int id)
{
    keepShownRow();
    savedFor_.reset();
    if (!hostConnection().tableExists(definition_.STABLE)) {
        const bool holdsValues = std::ranges::any_of(fields_, [this](const DesignedField& field) {
            return !field.Delete && isTyped(field);
        });
        if (holdsValues)
            throw Error("Tabel " + definition_.STABLE + " van formulier " + definition_.SFORMNAME
                        + " bestaat niet. " + nothingStored
                        + " Maak de velden van dit formulier leeg, of maak de tabel in"
                          " Formulieren ontwerpen.");
        return;
    }
    const QString& table = checkedIdentifier(definition_.STABLE);
    const QString& key = checkedIdentifier(definition_.SPRIMARYKEY);
    const QString& sub = checkedIdentifier(definition_.SSUBKEY);
    const QStringList columns = storedColumns();
    Connection& db = hostConnection();
    Transaction transaction(db);
    for (const Value& removed : removedKeys_)
        db.execute(QString("delete from %1 where %2 = ?").arg(table, key), {removed});
    QList<Value> keys;
    for (const FormRow& row : rows_) {
        // One key is added for every row, also for a blank one that is skipped, because Saved
        // matches keys to rows by position.
        keys.append(row.key);
        // A single row that was never stored and holds nothing is not worth a row.
        const bool isBlank = std::ranges::all_of(row.values, &Value::isNull);
        if (row.key.isNull() && !definition_.BMULTILINE && isBlank)
            continue;
        if (row.key.isNull())
            keys.back() = nextKey(id);
        Fields fields;
        fields.reserve(columns.size() + 2);
        fields.push_back({key, keys.back()});
        // When both keys are the same column it is named once, with the key's own value.
        if (sub != key)
            fields.push_back({sub, id});
        for (const QString& column : columns)
            fields.push_back({column, row.values.value(column)});
        QStringList names;
        for (const Field& field : fields)
            names.append(field.column);
        Params values;
        for (const Field& field : fields)
            values.push_back(field.value);
        // With table T, key ID, subkey REC and one column A this becomes: update or insert into T
        // (ID, REC, A) values (?, ?, ?) matching (ID). A row with that key is updated, otherwise
        // one is inserted.
        db.execute(
            QString("update or insert into %1 (%2) values (%3) matching (%4)")
                .arg(table, names.join(", "), QStringList(names.size(), "?").join(", "), key),
            values);
    }
    transaction.commit();
    savedKeys_ = keys;
    savedFor_ = id;
}

// Takes over the new keys, so that the next Save updates these rows and does not insert them
// again. Emptying savedFor_ makes a second call do nothing, and loaded_ now lets Cancel reload the
// record just saved.
void TEditFormItem::Saved()
{
    if (!savedFor_)
        return;
    removedKeys_.clear();
    for (qsizetype row = 0; row < rows_.size() && row < savedKeys_.size(); ++row)
        rows_[row].key = savedKeys_[row];
    loaded_ = *std::exchange(savedFor_, std::nullopt);
}

void TEditFormItem::Copy(int id)
{
    // Without the option the copy starts from the defaults; the rows that the panel held stay
    // with their own record.
    if (coreLink().ReadNwReportOp(copyOptionOf(definition_.STABLE), "True") != "True") {
        Load(-1);
        return;
    }
    Load(id);
    // Without keys the rows are inserted under new ones at the next Save. Their stored values
    // remain, so a moment shown only as a day is copied with its hour.
    for (FormRow& row : rows_)
        row.key = Value();
    // Cancel reloads loaded_, and that must not bring back the record that was copied from.
    loaded_ = -1;
}

// Deletes by the record's id, so rows that were never loaded here go too. With shown_ at -1, a
// later keepShownRow has no row to write to.
void TEditFormItem::Delete(int id)
{
    if (!hostConnection().tableExists(definition_.STABLE))
        return;
    hostConnection().execute(
        QString("delete from %1 where %2 = ?")
            .arg(checkedIdentifier(definition_.STABLE), checkedIdentifier(definition_.SSUBKEY)),
        {id});
    rows_.clear();
    shown_ = -1;
    fillRowList();
}

void TEditFormCollection::Load(int id)
{
    for (TEditFormItem* item : items_)
        item->Load(id);
}

// One transaction spans all forms, and no form hears Saved before the commit. If the third form
// throws, the first two still hold their deletions and unstored rows, and the next Save writes
// them again.
void TEditFormCollection::Save(int id)
{
    Transaction transaction(hostConnection());
    for (TEditFormItem* item : items_)
        item->Save(id);
    transaction.commit();
    for (TEditFormItem* item : items_)
        item->Saved();
}

void TEditFormCollection::Copy(int id)
{
    for (TEditFormItem* item : items_)
        item->Copy(id);
}

void TEditFormCollection::Delete(int id)
{
    Transaction transaction(hostConnection());
    for (TEditFormItem* item : items_)
        item->Delete(id);
    transaction.commit();
}

void TEditFormCollection::Cancel()
{
    for (TEditFormItem* item : items_)
        item->Cancel();
}

// The statements kept on the form's table would hold it in use for as long as the administration
// stays open here, and another workstation could never change or delete the form.
TEditFormItem::~TEditFormItem()
{
    if (DMQXCoreLink && !definition_.STABLE.isEmpty())
        DMQXCoreLink->Connection().releaseTable(definition_.STABLE);
}

TEditPanel::TEditPanel()
    : column_(new QVBoxLayout),
      noForms_(named<QLabel>("LNoForms", "Hier zijn nog geen extra velden ontworpen."))
{
    setObjectName("AEditForm");
    auto* inside = new QWidget;
    inside->setLayout(column_);
    // The label joins the layout only in SetEditType; until then this parent owns it.
    noForms_->setParent(inside);
    noForms_->setEnabled(false);
    noForms_->hide();
    auto* scroll = named<QScrollArea>("sbForms");
    scroll->setWidget(inside);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    setLayout(vbox({scroll}));
    layout()->setContentsMargins({});
}

// isDesign_ is read while the items are made, so SetEditor must be called before this. The new
// items hold no rows until Load.
void TEditPanel::SetEditType(const QString& editType, const QString& formName, bool)
{
    clear();
    editType_ = editType;
    for (const EditFormDefinition& definition : loadEditForms(editType, formName)) {
        auto* item = new TEditFormItem(definition, isDesign_ ? FieldUse::Design : FieldUse::Edit);
        forms_.items().append(item);
        column_->addWidget(item);
    }
    noForms_->setVisible(forms_.items().isEmpty() && !isDesign_);
    column_->addWidget(noForms_);
    // The stretch comes last and keeps the forms together at the top.
    column_->addStretch(1);
}

void TEditPanel::BuildGui()
{
    for (TEditFormItem* item : forms_.items())
        item->BuildGui();
}

// Finds the item by the position of its control. A widget that belongs to no item changes nothing.
void TEditPanel::UpdateFromActiveControl(QWidget* control)
{
    for (TEditFormItem* item : forms_.items()) {
        for (int index = 0; index < item->controls().size(); ++index) {
            if (item->controls()[index].Component == control)
                item->fields()[index].setPlace(control->geometry());
        }
    }
}

void TEditPanel::clear()
{
    // The list is emptied before its items are deleted, so it never holds a dangling pointer.
    for (TEditFormItem* item : std::exchange(forms_.items(), {}))
        delete item;
    // Deleting a layout item does not delete its widget, so noForms_ survives and SetEditType can
    // add it again.
    while (QLayoutItem* item = column_->takeAt(0))
        delete item;
}

} // namespace kzo
