/*
 * Shows a data set as a table and keeps the two cursors in step. A move in the grid reaches the
 * data set through currentChanged, a move of the data set reaches the grid through showCurrentRow,
 * and isFollowing_ keeps the second from setting off the first. Cells are read and written through
 * model_.
 */
#include "platform/ui/data_grid.h"

#include "platform/ui/guard.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kzo {
namespace {

constexpr int narrowestColumn = 70;
constexpr int widestColumn = 360;
constexpr int cellPadding = 8;
constexpr int rowsMeasured = 100;

} // namespace

DataGrid::DataGrid(DataSet& data, QList<GridColumn> columns)
    : data_(&data), model_(new DataSetModel(data, this))
{
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + cellPadding);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // sizeHintForColumn measures no more rows than this, so fitting a long table stays quick.
    horizontalHeader()->setResizeContentsPrecision(rowsMeasured);
    setEditable(false);

    // The model connected to this signal first, in its constructor, so it has its new rows by the
    // time the columns are measured.
    connect(&data, &DataSet::reloaded, this, &DataGrid::fitColumns);
    connect(&data, &DataSet::scrolled, this, &DataGrid::showCurrentRow);
    data.addEditor(this, [this] { commitOpenEditor(); });
    setColumns(std::move(columns));
}

// The reset in the model drops the grid's current cell, so it is set again afterwards.
void DataGrid::setColumns(QList<GridColumn> columns)
{
    model_->setColumns(std::move(columns));
    isFitted_ = false;
    fitColumns();
    showCurrentRow();
}

void DataGrid::setEditable(bool editable)
{
    model_->setEditable(editable);
    setTabKeyNavigation(editable);
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // Ranges may share rows, and unique drops only neighbours: 1, 2, 3, 2, 3 has to be sorted
    // first to become 1, 2, 3.
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The counts differ while a row goes; the view then moves its cursor by itself.
    if (isFollowing_ || !data_ || !current.isValid() || model_->rowCount() != data_->rowCount())
        return;
    // When the move fails the grid already stands on the new row. It goes back later, once Qt has
    // finished this change.
    if (!runGuarded([&] { data_->moveTo(current.row()); }))
        QMetaObject::invokeMethod(this, &DataGrid::showCurrentRow, Qt::QueuedConnection);
}

void DataGrid::showCurrentRow()
{
    if (!data_ || currentIndex().row() == data_->currentRow())
        return;
    const QScopedValueRollback following(isFollowing_, true);
    // The column is kept. Without a current cell it is -1, which becomes 0.
    selectionModel()->setCurrentIndex(
        model_->index(data_->currentRow(), std::max(currentIndex().column(), 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Once there have been rows to measure, the widths are the user's.
void DataGrid::fitColumns()
{
    if (isFitted_)
        return;
    for (int index = 0; index < columns().size(); ++index) {
        const int needed =
            std::max(sizeHintForColumn(index), horizontalHeader()->sectionSizeHint(index));
        // A need of 40 becomes 48 and then 70; a need of 400 becomes 360. A width given with the
        // column is not clamped.
        const int fitted = std::clamp(needed + cellPadding, narrowestColumn, widestColumn);
        setColumnWidth(index, columns()[index].width > 0 ? columns()[index].width : fitted);
    }
    // An empty data set leaves this false, so the next reload measures again.
    isFitted_ = !data_->isEmpty();
}

void DataGrid::commitOpenEditor()
{
    const QModelIndex index = currentIndex();
    auto* editor = qobject_cast<QLineEdit*>(indexWidget(index));
    if (!editor || index.row() != data_->currentRow())
        return;
    // The editor holds formatted text, possibly with fewer decimals than the value. Storing it
    // unmodified could change the value. An error in store leaves the editor open.
    if (editor->isModified())
        model_->store(index, editor->text());
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace kzo
