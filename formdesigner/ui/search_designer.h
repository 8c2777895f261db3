// The designer of search types: their names and base queries, and the layout of their fields on
// a search panel in design mode.
#pragma once

#include "formdesigner/ui/design_handles.h"
#include "formdesigner/ui/field_layout.h"
#include "host/ui/search_panel.h"
#include "platform/db/data_set.h"
#include "platform/ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;

namespace kzo {
class DataGrid;
}

namespace kzo::formdesigner {

class DropDownBox;

class TDesignSearch : public Form {
public:
    explicit TDesignSearch(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The types page.
    QWidget* makeTypesPage();
    void afterInsert();
    void beforePost();
    void afterPost();
    QString currentName() const;
    void pickTextId();

    // The field page.
    QWidget* makeDetailPage();
    void InitSearchEdit();
    void ControlEnter(QWidget* control);
    void clearSelection();
    int findSelected() const;
    void GuiToObject();
    void ObjectToGui();
    void showTypeControls();
    void BSaveAndBuildClick();
    void BAddClick();
    void BCopyAsNewClick();
    void BDeleteClick();
    void fillColumns();
    void BSaveClick();
    void BCancelClick();
    void newPanel();

    // Script export and panel files.
    void BitBtn1Click();
    void BSAVEASClick();
    void bLoadClick();

    DataSet ZQSearchTypes;
    QString storedName_; // of the type row that is being posted
    QTabWidget* PageControl1;
    QWidget* tsTypes;
    QWidget* tsDetail;
    DataGrid* DBGrid1;
    QPlainTextEdit* DBMemo1;
    QLineEdit* ETransId;
    QPlainTextEdit* Memo1;

    QScrollArea* ScrollBox1;
    TSearchPanel* aSearchPanel = nullptr;
    DesignHandles handles_;
    FieldLayout layout_;
    int FoundIndex = -1;

    QWidget* Pinspector;
    QComboBox* cbControls;
    QComboBox* cbControlType;
    QComboBox* cbStringType;
    QLineEdit* ELeft;
    QLineEdit* ETop;
    QLineEdit* EWidth;
    QLineEdit* EHeigth;
    QLineEdit* ESize;
    QLineEdit* ETranslaton;
    DropDownBox* EColumnOrigen;
    QLineEdit* EId;
    QPlainTextEdit* MSql;
    QWidget* LSize;
    QWidget* LDeftext;
};

extern const QStringList searchControlTypes;

} // namespace kzo::formdesigner
