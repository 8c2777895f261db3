// The rows of an analysis grid. Its current line follows the data set's current row.
#pragma once

#include "platform/ui/analysis/analysis_model.h"

#include <QTreeView>

namespace kzo {

class AnalysisView : public QTreeView {
public:
    AnalysisView(DataSet& data, AnalysisModel& model, QHeaderView* header);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    void showCurrentRow();
    void fitColumns();
    void toggleGroup(const QModelIndex& index);
    void commitOpenEditor();

    QPointer<DataSet> data_;
    AnalysisModel& model_;
    bool isFollowing_ = false;
    bool isFitted_ = false;
};

} // namespace kzo
