// The mapping as a tree: a node per entry, with its five values below it.
#pragma once

#include "shipping/mapping.h"

#include <QTreeWidget>

namespace kzo::shipping {

class MappingTree : public QTreeWidget {
public:
    explicit MappingTree(TParcelwareCollection& mapping);

    void ParceList();
    // Every node, also a value's, belongs to an entry.
    TParcelWareToProductItem& entryOf(const QTreeWidgetItem* node) const;
    // Shows the present values of the node's entry.
    void refresh(QTreeWidgetItem* node);
    // Adds a node for the mapping's last entry, and selects it.
    void insertLastEntryBefore(QTreeWidgetItem* node);

private:
    QTreeWidgetItem* makeNode(int entry);
    QIcon blankIcon() const;

    TParcelwareCollection& mapping_;
};

} // namespace kzo::shipping
