// A data set as Qt's item views see it.
#pragma once

#include "platform/db/data_set.h"

#include <QAbstractTableModel>

namespace kzo {

struct GridColumn {
    QString title;
    QString column;
    // Shows something else than the value, such as the name behind an id. Makes it read-only.
    std::function<QString(const Value&)> display;
    bool isCheckBox = false;
    bool isReadOnly = false;
    int width = 0;             // 0 fits the column to its contents
    std::optional<int> places; // the decimals of every number; none for those that each has
};

class DataSetModel : public QAbstractTableModel {
public:
    DataSetModel(DataSet& data, QObject* parent);

    const QList<GridColumn>& columns() const { return columns_; }
    void setColumns(QList<GridColumn> columns);
    void setEditable(bool editable) { isEditable_ = editable; }
    // As setData, but an error reaches the caller.
    void store(const QModelIndex& index, const Value& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void reload();
    QVariant cell(const QModelIndex& index, int role) const;

    QPointer<DataSet> data_;
    QList<GridColumn> columns_;
    int rows_ = 0; // as the views know it; the data set tells of a change after making it
    bool isEditable_ = false;
};

} // namespace kzo
