// The lines of an analysis as Qt's item views see them, less those of the groups that are folded.
#pragma once

#include "platform/ui/analysis/analysis.h"

#include <QAbstractTableModel>
#include <QSet>

namespace kzo {

class AnalysisModel : public QAbstractTableModel {
public:
    AnalysisModel(DataSet& data, QList<AnalysisColumn> columns, QObject* parent);

    const Analysis& analysis() const { return analysis_; }
    // Changes the arrangement and shows the result.
    void rearrange(const std::function<void(Analysis&)>& change = {});
    void setEditable(bool editable) { isEditable_ = editable; }

    const Analysis::Line& line(int number) const { return lines_.at(number); }
    // The line that shows this row of the data set, or -1.
    int lineOfRow(int row) const;
    bool isFolded(int group) const;
    void toggleFolded(int group);

    // As setData, but an error reaches the caller.
    void store(const QModelIndex& index, const Value& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void takeLines();
    QVariant recordCell(int row, int column, int role) const;
    QVariant footerCell(int group, int column, int role) const;

    QPointer<DataSet> data_;
    Analysis analysis_;
    std::vector<Analysis::Line> lines_;
    QSet<int> folded_;
    bool isEditable_ = false;
};

} // namespace kzo
