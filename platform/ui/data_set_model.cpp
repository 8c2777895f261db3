/*
 * Serves the rows of a data set as cells. Reading goes through data to cell, which finds the
 * column by its name and formats the value; writing goes through setData to store. The signals of
 * the data set are passed on as model changes, with rows_ following one step behind.
 */
#include "platform/ui/data_set_model.h"

#include "platform/text/formats.h"
#include "platform/ui/bound_editors.h"
#include "platform/ui/guard.h"

namespace kzo {

DataSetModel::DataSetModel(DataSet& data, QObject* parent)
    : QAbstractTableModel(parent), data_(&data), rows_(data.rowCount())
{
    connect(&data, &DataSet::reloaded, this, &DataSetModel::reload);
    connect(&data, &DataSet::rowInserted, this, [this](int row) {
        // Qt wants the row count to change between begin and end. On an insert into 5 rows the
        // data set may already count 6, while rows_ still says 5 until beginInsertRows has run.
        beginInsertRows({}, row, row);
        ++rows_;
        endInsertRows();
    });
    connect(&data, &DataSet::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        --rows_;
        endRemoveRows();
    });
    connect(&data, &DataSet::rowChanged, this, [this](int row) {
        // Without columns the last index would be column -1, which is no cell.
        if (!columns_.isEmpty())
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DataSetModel::setColumns(QList<GridColumn> columns)
{
    columns_ = std::move(columns);
    reload();
}

void DataSetModel::reload()
{
    beginResetModel();
    rows_ = data_->rowCount();
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return columns_.value(section).title;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const GridColumn column = columns_.value(index.column());
    if (!isEditable_ || column.isReadOnly || column.display)
        return flags;
    // A check box is toggled in place, so it must not open a text editor as well.
    return flags | (column.isCheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // The data set can have fewer rows than the views know of, so the row is checked against the
    // data set and not against rows_.
    if (!data_ || !index.isValid() || index.row() >= data_->rowCount())
        return {};
    try {
        return cell(index, role);
    } catch (const Error& error) {
        // A message box in the middle of painting would only be painted over by the next one.
        return role == Qt::DisplayRole ? error.message() : QVariant();
    }
}

// The column's name must exist in the data set, as the position found is used unchecked.
QVariant DataSetModel::cell(const QModelIndex& index, int role) const
{
    const GridColumn& shown = columns_[index.column()];
    const int position = data_->columns().indexOf(shown.column);
    const Column& column = data_->columns()[position];
    const Value& value = data_->at(index.row(), position);
    // A check box cell has no text at all, and only the value 1 shows as checked.
    if (shown.isCheckBox)
        return role == Qt::CheckStateRole ? value == 1 ? Qt::Checked : Qt::Unchecked : QVariant();
    // Editing starts from the same formatted text that is displayed.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (shown.display)
            return shown.display(value);
        return value.isNumber() && shown.places ? formatNumber(value.toDecimal(), *shown.places)
                                                : displayText(value, column);
    }
    // Text from a display function is no number to line up by its digits, even if the value behind
    // it is one.
    if (role == Qt::TextAlignmentRole && column.isNumber() && !shown.display)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

void DataSetModel::store(const QModelIndex& index, const Value& value)
{
    // set names no row, so the row must be made current first. If that fails, nothing is written.
    data_->moveTo(index.row());
    data_->set(columns_[index.column()].column, value);
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An editor closed without a change returns the text it was given. Stopping here keeps that
    // formatted text from replacing the value.
    if (!data_ || value == data(index, role))
        return false;
    return runGuarded([&] {
        store(index, role == Qt::CheckStateRole ? Value(value.toInt() == Qt::Checked)
                                                : Value(value.toString()));
    });
}

} // namespace kzo
