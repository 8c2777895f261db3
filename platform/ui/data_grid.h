// A table on a data set. Its current row is the data set's current row.
#pragma once

#include "platform/ui/data_set_model.h"

#include <QTableView>

namespace kzo {

class DataGrid : public QTableView {
public:
    // Read-only until setEditable.
    explicit DataGrid(DataSet& data, QList<GridColumn> columns = {});

    const QList<GridColumn>& columns() const { return model_->columns(); }
    void setColumns(QList<GridColumn> columns);
    void setEditable(bool editable);

    // In ascending order.
    QList<int> selectedRows() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void showCurrentRow();
    void fitColumns();
    void commitOpenEditor();

    QPointer<DataSet> data_;
    DataSetModel* model_;
    bool isFollowing_ = false;
    bool isFitted_ = false;
};

} // namespace kzo
