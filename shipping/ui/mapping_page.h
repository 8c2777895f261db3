// The setup dialog's page "Verzend producten": the mapping's tree, and editors for its entries.
#pragma once

#include "host/ui/lookup_field.h"
#include "shipping/ui/mapping_tree.h"

class QComboBox;

namespace kzo::shipping {

class MappingPage : public QWidget {
public:
    MappingPage();

    // Includes what still stands in the editors.
    void save();

private:
    QLayout* makeEditors();
    QLayout* makeDefaultItem();
    void addMenu();
    void select(QTreeWidgetItem* node);
    void showEntry();
    void storeEditors();
    void addEntry();
    void emptyEntry();

    TParcelwareCollection ParcelList;
    MappingTree* TreeView1;
    QTreeWidgetItem* shown_ = nullptr; // whose entry the editors hold
    LookupField* ELinkedStockCode = nullptr;
    QLineEdit* EAmount = nullptr;
    QLineEdit* EToAmount = nullptr;
    QComboBox* cbCountry = nullptr;
    QComboBox* cbType = nullptr;
    bool bchanged = false;
};

} // namespace kzo::shipping
