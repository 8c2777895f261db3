// A grid for studying a data set: a click on a title sorts, the row below the titles filters, the
// bar at the top groups, and the footers hold sums.
#pragma once

#include "platform/ui/analysis/analysis.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kzo {

class AnalysisModel;
class AnalysisView;
class FilterHeader;

class AnalysisGrid : public QWidget {
public:
    // The rows get the name too. Read-only until setEditable.
    AnalysisGrid(const QString& name, DataSet& data, const QList<AnalysisColumn>& columns);

    const Analysis& analysis() const;
    void setEditable(bool editable);

    // Columns go by their title.
    void sortBy(const QString& title, Qt::SortOrder order = Qt::AscendingOrder);
    void groupBy(const QString& title);
    // Replaces every filter by this one.
    void filterOnly(const QString& title, const QString& filter);

private:
    QPushButton* makeGroupButton();
    QWidget* makeFooter();
    void connectHeader();
    void setFilters(int column, const QString& filter);
    void showState();
    void placeSums();

    AnalysisModel* model_;
    FilterHeader* header_;
    AnalysisView* view_;
    QLabel* filterText_;
    QPushButton* clearFilter_;
    QList<QLabel*> sums_;
};

} // namespace kzo
