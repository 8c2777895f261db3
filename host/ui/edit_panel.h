// The designed forms of one kind of record, shown as pages of its screen: their fields load, save,
// copy and delete the form's rows by the record's id. A form of one row to one record shows its
// fields; a form of several rows shows the rows in a list beside them.
//
// In design mode nothing is loaded or saved but the fields themselves, and no SQL of a field runs.
#pragma once

#include "host/design/edit_form.h"
#include "host/ui/field_surface.h"

#include <QGroupBox>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace kzo {

// The host's progress callback: stop becomes true to ask for the end.
using ProgressCallback =
    std::function<void(bool& stop, const QString& text, int max, int position, int textId)>;

class TEditFormItem : public QGroupBox {
public:
    TEditFormItem(EditFormDefinition definition, FieldUse use);
    ~TEditFormItem() override;

    const EditFormDefinition& definition() const { return definition_; }
    // The field items. A change shows after the next BuildGui.
    DesignedFields& fields() { return fields_; }
    const QList<FieldControls>& controls() const { return surface_->controls(); }
    FieldSurface& container() const { return *surface_; }
    void BuildGui();
    // Writes the field items, their deleted marks included.
    void SaveToDatabase();

    void Load(int id);
    // Writes the rows under the record. The form holds on to its deletions and counts its new
    // rows as unstored until Saved says that the transaction around the save has committed: a
    // refused save elsewhere takes back what this one wrote.
    void Save(int id);
    void Saved();
    // Takes the rows of the record as new rows of the record that is being made.
    void Copy(int id);
    void Delete(int id);
    void Cancel() { Load(loaded_); }

    // The rows of the whole table.
    void ExportData(const QString& file, const ProgressCallback& progress);
    // Replaces the rows with the keys of the file and adds the others; a damaged file changes
    // nothing.
    void ImportData(const QString& file, const ProgressCallback& progress);

private:
    struct FormRow {
        Value key; // null for a row that is not stored yet
        QMap<QString, Value> values;
        QMap<QString, Value> stored;  // what was read of a stored row
        QMap<QString, Value> asShown; // what the controls gave when the row was first shown
    };

    // Whether the user changed what the field's control showed, in any row.
    bool isTyped(const DesignedField& field) const;

    void keepShownRow();
    void showRow(int index);
    void fillRowList();
    void addRow();
    void removeRow();
    FormRow newRow() const;
    QStringList storedColumns() const;
    Value nextKey(int masterId) const;
    QString rowCaption(const FormRow& row) const;

    EditFormDefinition definition_;
    FieldUse use_;
    DesignedFields fields_;
    FieldSurface* surface_;
    QListWidget* rowList_ = nullptr;
    QList<FormRow> rows_;
    QList<Value> removedKeys_;
    // What the last Save gave each row, and for which record, until it has committed.
    QList<Value> savedKeys_;
    std::optional<int> savedFor_;
    int shown_ = -1;
    int loaded_ = -1;
};

class TEditFormCollection {
public:
    QList<TEditFormItem*>& items() { return items_; }
    // The lines of the host's "INIT".
    QStringList& Strings() { return strings_; }

    void Load(int id);
    // Writes the rows under the record. The form holds on to its deletions and counts its new
    // rows as unstored until Saved says that the transaction around the save has committed: a
    // refused save elsewhere takes back what this one wrote.
    void Save(int id);
    void Saved();
    void Copy(int id);
    void Delete(int id);
    void DeleteForCopy(int id) { Delete(id); }
    void Cancel();

private:
    QList<TEditFormItem*> items_;
    QStringList strings_;
};

class TEditPanel : public QWidget {
public:
    TEditPanel();

    // Shows the forms of the edit type, or only the one of that name; outside design, a type
    // without forms says so.
    void SetEditType(const QString& editType, const QString& formName, bool);
    void SetEditor(bool isDesign) { isDesign_ = isDesign; }
    TEditFormCollection& Forms() { return forms_; }
    // Under which the window of a page of this panel keeps its place.
    QString keyText() const { return "EDITPANEL_" + editType_; }

    // Rebuilds every control from the field items.
    void BuildGui();
    // The item of the control takes its place and size.
    void UpdateFromActiveControl(QWidget* control);

private:
    void clear();

    TEditFormCollection forms_;
    QVBoxLayout* column_;
    QLabel* noForms_;
    QString editType_;
    bool isDesign_ = false;
};

} // namespace kzo
