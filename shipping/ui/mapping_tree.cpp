/*
 * Shows each mapping entry as a node with its values as lines below it. ParceList builds the nodes
 * from the mapping. A node carries only its entry's position, through which entryOf finds the
 * entry and refresh rewrites the texts and the mark. Positions stay right only while entries are
 * added at the end; after removing or reordering entries, ParceList has to run again.
 */
#include "shipping/ui/mapping_tree.h"

#include "platform/text/formats.h"

#include <QPixmap>

namespace kzo::shipping {
namespace {

constexpr int entryRole = Qt::UserRole;
enum NodeType { EntryNode = QTreeWidgetItem::UserType, ValueNode };

QStringList valueLines(const TParcelWareToProductItem& entry)
{
    return {"StockCode=" + entry.StockCode, "or value=" + formatNumber(entry.FAmount),
            "to value=" + formatNumber(entry.FToAmount), "Country=" + entry.Country,
            "send type=" + QString::number(int(entry.SendType))};
}

} // namespace

MappingTree::MappingTree(TParcelwareCollection& mapping) : mapping_(mapping)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MappingTree::ParceList()
{
    // Deletes every node, so pointers to nodes that are kept elsewhere are invalid afterwards.
    // Nested entries come back at the top level, in the mapping's order.
    clear();
    for (int entry = 0; entry < std::ssize(mapping_.ParcelItems); ++entry)
        addTopLevelItem(makeNode(entry));
    resizeColumnToContents(0);
}

TParcelWareToProductItem& MappingTree::entryOf(const QTreeWidgetItem* node) const
{
    return mapping_.ParcelItems.at(node->data(0, entryRole).toInt());
}

QTreeWidgetItem* MappingTree::makeNode(int entry)
{
    auto* node =
        new QTreeWidgetItem({mapping_.ParcelItems[entry].TNTCodeAndDescription}, EntryNode);
    node->setData(0, entryRole, entry);
    // The lines of an empty entry serve only for their number. refresh takes one line per value
    // node, so both counts must stay equal.
    for (auto count = valueLines({}).size(); count > 0; --count)
        (new QTreeWidgetItem(node, ValueNode))->setData(0, entryRole, entry);
    refresh(node);
    return node;
}

void MappingTree::refresh(QTreeWidgetItem* node)
{
    if (node->type() == ValueNode)
        node = node->parent();
    const TParcelWareToProductItem& entry = entryOf(node);
    QStringList lines = valueLines(entry);
    // An entry that was added at a value's place stands among the values.
    for (int index = 0; index < node->childCount(); ++index) {
        if (node->child(index)->type() == ValueNode)
            node->child(index)->setText(0, lines.takeFirst());
    }
    const bool isUsed = entry.Changed || !entry.StockCode.isEmpty() || !entry.FAmount.isZero()
                        || !entry.FToAmount.isZero();
    node->setIcon(0, isUsed ? style()->standardIcon(QStyle::SP_DialogApplyButton) : blankIcon());
}

// Names without the mark stand where the names with it stand.
QIcon MappingTree::blankIcon() const
{
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    QPixmap blank(side, side);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

void MappingTree::insertLastEntryBefore(QTreeWidgetItem* node)
{
    // The entry must already stand last in the mapping. Before a value's node the parent is an
    // entry's node, so the new entry is nested there; a top-level node has no parent and uses the
    // invisible root.
    QTreeWidgetItem* parent = node->parent() ? node->parent() : invisibleRootItem();
    QTreeWidgetItem* added = makeNode(int(mapping_.ParcelItems.size()) - 1);
    parent->insertChild(parent->indexOfChild(node), added);
    setCurrentItem(added);
}

} // namespace kzo::shipping
