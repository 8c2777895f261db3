// Edits the named selection lists: search the stock items, add them to a list or take them out,
// and start a product feed of the list.
#pragma once

#include "platform/ui/form.h"
#include "webshop/feeds/selection_list.h"

class QComboBox;
class QLabel;

namespace kzo {
class DataGrid;
class TSearchPanel;
} // namespace kzo

namespace kzo::feeds {

class TFormCatalyne : public Form {
public:
    explicit TFormCatalyne(QWidget* parent = nullptr);

    // The list to edit, before the form is shown; "default" at first.
    void setListName(const QString& name);
    // For a caller that keeps one list of its own: no list choice, feed type or export.
    void hideListChoice();

    // Creates the table and search definitions when they are missing, loads the list and the
    // candidates, and shows the form.
    ModalResult execute();

private:
    void FormShow();
    void SearchCandidates();
    void FillExportNames();
    void cbExportnameExit();
    void ZQSelectieAfterOpen();
    void add();
    void addAll();
    void remove();
    void removeAll();
    void sortOn(DataGrid& grid, DataSet& rows, SortOrder& order, int section);
    void Button1Click();

    SelectionList list_;
    QWidget* Panel1;
    QComboBox* cbExportname;
    QPushButton* BShow;
    QComboBox* cbExportType;
    QWidget* Panel4;
    TSearchPanel* aSearchPanel;
    DataGrid* DBGrid1;
    DataGrid* DBGrid2;
    QLabel* Ltotal;
};

} // namespace kzo::feeds
