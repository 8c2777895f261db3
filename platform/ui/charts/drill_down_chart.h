// A chart of a data set's sums. A click on a category shows what it is made of, level by level;
// the right mouse button goes back up.
#pragma once

#include "platform/ui/analysis/analysis.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QMenu;

namespace kzo {

class ChartView;

class DrillDownChart : public QWidget {
public:
    // The categories are the level below the last group. The user may show what is hidden.
    DrillDownChart(DataSet& data, QString title, const QList<AnalysisColumn>& groups,
                   const AnalysisColumn& categories, const QList<AnalysisColumn>& series);

    QStringList categories() const;
    void drillDown(int category);
    void drillUp();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Category {
        QString name;
        std::vector<int> rows;
        int level; // at which its rows are split up when it is opened
    };

    QMenu* makeCustomizeMenu();
    QList<int> shown(int first, int end) const;
    void restart();
    QList<Category> split(const Category& parent) const;
    double sum(const Category& category, int column) const;
    void gatherSmallest(QList<Category>& categories) const;
    void draw();

    QPointer<DataSet> data_;
    QString title_;
    Analysis cells_; // the groups, the categories and the series, in that order
    int firstSeries_;
    QList<bool> isShown_;
    QList<Category> path_;
    QList<Category> categories_;
    QComboBox* diagram_;
    QLabel* level_;
    ChartView* view_;
};

} // namespace kzo
