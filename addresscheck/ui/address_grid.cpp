#include "addresscheck/ui/address_grid.h"

#include "platform/ui/guard.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kzo::addresscheck {
namespace {

constexpr int titleRow = 0;
constexpr int firstAddressRow = 1;
constexpr int leastRowHeight = 16;

} // namespace

AddressGrid::AddressGrid() : QTableWidget(0, 1)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(leastRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    showRows({"Zoek naar een adres"});

    on(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (const auto items = selectedItems(); !items.isEmpty())
            selected_ = items.first()->row() - firstAddressRow;
    });
}

void AddressGrid::showAddresses(const address_array& addresses)
{
    QStringList texts;
    for (const address& found : addresses)
        texts.append(found.postcode + u' ' + found.street + u' ' + found.city);
    showRows(addresses.isEmpty() ? QStringList{"Geen vermelding gevonden"} : texts);
    selected_ = addresses.isEmpty() ? none : 0;
}

void AddressGrid::forgetChoice()
{
    clearSelection();
    selected_ = none;
}

void AddressGrid::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && selected_ != none)
        Q_EMIT confirmed();
    else
        QTableWidget::keyPressEvent(event);
}

// A click on the title leaves the choice as it is, so the chosen row keeps its highlight.
QItemSelectionModel::SelectionFlags AddressGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent*) const
{
    return index.row() < firstAddressRow ? QItemSelectionModel::NoUpdate
                                         : QItemSelectionModel::ClearAndSelect;
}

void AddressGrid::showRows(const QStringList& texts)
{
    setRowCount(firstAddressRow + int(texts.size()));
    auto* title = new QTableWidgetItem("Adres");
    title->setBackground(palette().button());
    title->setFlags(Qt::ItemIsEnabled);
    setItem(titleRow, 0, title);
    for (int row = firstAddressRow; const QString& text : texts)
        setItem(row++, 0, new QTableWidgetItem(text));
    setCurrentCell(firstAddressRow, 0, QItemSelectionModel::ClearAndSelect);
}

} // namespace kzo::addresscheck
