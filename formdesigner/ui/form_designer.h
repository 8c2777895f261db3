// The designer of extra edit forms. Its first page lists and edits the definitions and makes their
// tables; its second lays out a form's fields on the edit panel in design mode.
#pragma once

#include "formdesigner/ui/design_handles.h"
#include "formdesigner/ui/field_layout.h"
#include "host/ui/edit_panel.h"
#include "platform/db/data_set.h"
#include "platform/ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;

namespace kzo {
class DataGrid;
}

namespace kzo::formdesigner {

class DropDownBox;

class TDesignQuilmars : public Form {
public:
    explicit TDesignQuilmars(QWidget* parent = nullptr);

protected:
    bool FormCloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The definitions page.
    QWidget* makeTypesPage();
    void afterInsert();
    void beforePost();
    void afterPost();
    void showCopyOption();
    void followTableName(const QString& typed);
    void leavePrimaryKey();
    void useGenerator();
    void deleteDefinition();
    void fillLinkedKeys();
    EditFormDefinition current() const;

    // The field page.
    QWidget* makeDetailPage();
    QWidget* makeInspector();
    void GeneditFieldsclick();
    void InitSearchEdit(bool isDesign);
    QList<PlacedField> placedFields();
    int placeOf(int form, int field);
    void ControlEnter(QWidget* control);
    void clearSelection();
    bool findSelected();
    void GuiToObject();
    void ObjectToGui();
    void BSaveAndBuildClick();
    bool addMissingColumn();
    void BAddClick();
    void BCopyAsNewClick();
    void BDeleteClick();
    void listFields();
    void deleteTickedFields();
    void fillColumns();
    void showColumnLength();
    void bGenOnTableClick();
    void BSaveClick();
    void BCancelClick();
    void showTypesPage();
    DesignedField* selectedField();

    // Script export and the data of a form.
    void BitBtn1Click();
    void exportData();
    void importData();
    void AProgress(bool& stop, const QString& text, int max, int position, int textId);

    DataSet ZQEditForms;
    QString storedName_; // of the definition that is being posted
    QTabWidget* PageControl1;
    QWidget* tsTypes;
    QWidget* tsDetail;
    DataGrid* DBGrid1;
    QLineEdit* DBEdit4;
    QLineEdit* DBEdit5;
    DropDownBox* DBCbLinkedKey;
    QCheckBox* cbCopy;
    QLabel* Lprogress;
    bool StopImp = false;

    QScrollArea* ScrollBox1;
    TEditPanel* aSearchPanel = nullptr;
    DesignHandles handles_;
    FieldLayout layout_;
    int FoundIndex = -1;
    int FoundSub = -1;

    QTabWidget* pcinspector;
    QComboBox* cbControls;
    QComboBox* cbControlType;
    QLineEdit* ESize;
    QLineEdit* EPersision;
    QLineEdit* ETranslaton;
    DropDownBox* EColumnOrigen;
    QComboBox* cbFieldType;
    QLineEdit* EId;
    QLineEdit* EDefaultValue;
    QLineEdit* ELeft;
    QLineEdit* EWidth;
    QLineEdit* ETop;
    QLineEdit* EHeigth;
    QCheckBox* cbEnabled;
    QPlainTextEdit* MSql;
    QListWidget* CheckListBox1;
    QPlainTextEdit* Memo1;
};

// The entries of the control-type list; a code is the first two characters, trimmed.
extern const QStringList editControlTypes;

} // namespace kzo::formdesigner
