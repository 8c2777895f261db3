/*
 * Draws sums per category and lets the user descend into one category at a time. path_ is a stack
 * of opened categories, each with the numbers of the rows it covers: restart fills it with one
 * root of all rows, drillDown pushes and drillUp pops. After such a change draw splits the rows of
 * the last entry by the next shown column, keeps the result in categories_ and hands the sums of
 * the shown series to the view. Those row numbers mean nothing once the data set is reloaded or
 * loses a row, so both lists are emptied then.
 */
#include "platform/ui/charts/drill_down_chart.h"

#include "platform/ui/charts/chart_view.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <map>
#include <numeric>

namespace kzo {
namespace {

constexpr int mostCategories = 14; // that a legend can list

} // namespace

// The columns of cells_ are numbered through: with two groups these are 0 and 1, the categories
// are 2 and firstSeries_ is 3.
DrillDownChart::DrillDownChart(DataSet& data, QString title, const QList<AnalysisColumn>& groups,
                               const AnalysisColumn& categories,
                               const QList<AnalysisColumn>& series)
    : data_(&data), title_(std::move(title)), cells_(data, groups + QList{categories} + series),
      firstSeries_(int(groups.size()) + 1), diagram_(named<QComboBox>("diagram")),
      level_(note({}, "dataLevel")), view_(named<ChartView>("chart"))
{
    for (const AnalysisColumn& column : cells_.columns())
        isShown_.append(!column.isHidden);
    // draw casts the index of the chosen entry to Diagram, so the order here must be that of its
    // values.
    diagram_->addItems({"Taartdiagram", "Kolomdiagram", "Staafdiagram", "Lijndiagram"});
    QPushButton* customize = button("Aanpassen", "customize", [] {});
    customize->setMenu(makeCustomizeMenu());
    setLayout(vbox({hbox({{level_, 1}, customize, diagram_}), {view_, 1}}));
    view_->viewport()->installEventFilter(this);

    on(diagram_, &QComboBox::activated, this, [this] { draw(); });
    // A hidden chart is left with an empty path_, which tells showEvent to start over.
    const auto outdate = [this] {
        path_.clear();
        categories_.clear();
        if (isVisible())
            restart();
    };
    on(&data, &DataSet::reloaded, this, outdate);
    on(&data, &DataSet::rowRemoved, this, outdate);
}

QMenu* DrillDownChart::makeCustomizeMenu()
{
    auto* menu = named<QMenu>("customizeMenu", this);
    menu->addSection("Groepen");
    for (int column = 0; column < isShown_.size(); ++column) {
        // The column of the categories gets no check box, so the user cannot switch off the last
        // level that split relies on.
        if (column == firstSeries_ - 1) {
            menu->addSection("Reeksen");
            continue;
        }
        QAction* action = menu->addAction(cells_.columns()[column].title);
        action->setCheckable(true);
        action->setChecked(isShown_[column]);
        // A level is a position among the shown columns. Hiding one shifts the levels in path_, so
        // the path starts anew.
        on(action, &QAction::triggered, this, [this, column](bool isShown) {
            isShown_[column] = isShown;
            restart();
        });
    }
    return menu;
}

// The end is exclusive. With groups 0 and 1, categories 2 and column 1 hidden, shown(0, 3) gives 0
// and 2, so level 1 is column 2.
QList<int> DrillDownChart::shown(int first, int end) const
{
    QList<int> columns;
    for (int column = first; column < end; ++column) {
        if (isShown_[column])
            columns.append(column);
    }
    return columns;
}

// Nothing is summed for a chart that nobody looks at.
void DrillDownChart::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (path_.isEmpty())
        runGuarded([this] { restart(); });
}

bool DrillDownChart::eventFilter(QObject*, QEvent* event)
{
    // Qt sends a double click in place of the second of two quick presses; both have to count, or
    // a step up would be lost.
    const bool isPress =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!isPress || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return false;
    runGuarded([this] { drillUp(); });
    return true;
}

// Without a data set the root has no rows, and no categories come of it.
void DrillDownChart::restart()
{
    std::vector<int> rows(data_ ? data_->rowCount() : 0);
    std::iota(rows.begin(), rows.end(), 0);
    path_ = {{"Alles", std::move(rows), 0}};
    draw();
}

QStringList DrillDownChart::categories() const
{
    QStringList names;
    for (const Category& category : categories_)
        names.append(category.name);
    return names;
}

// The index refers to categories_ as last drawn. With two columns shown, the root splits at level
// 0 and its categories at level 1; theirs have level 2, equal to the number of columns, and cannot
// be opened.
void DrillDownChart::drillDown(int category)
{
    if (category < 0 || category >= categories_.size()
        || categories_[category].level == shown(0, firstSeries_).size())
        return;
    path_.append(categories_[category]);
    draw();
}

// The root stays, as draw needs an entry to split.
void DrillDownChart::drillUp()
{
    if (path_.size() < 2)
        return;
    path_.removeLast();
    draw();
}

// The map both groups the rows and puts the categories in the order of their values. The parent's
// level must be below the number of shown columns.
QList<DrillDownChart::Category> DrillDownChart::split(const Category& parent) const
{
    const int column = shown(0, firstSeries_).at(parent.level);
    const auto before = [](const Value& left, const Value& right) {
        return left.sortsBefore(right);
    };
    std::map<Value, std::vector<int>, decltype(before)> rowsByValue;
    for (const int row : parent.rows)
        rowsByValue[cells_.value(row, column)].push_back(row);
    QList<Category> categories;
    for (auto& [value, rows] : rowsByValue) {
        // The name has to be read before the rows are moved into the category.
        const QString name = cells_.text(rows.front(), column);
        categories.append({name.isEmpty() ? "(leeg)" : name, std::move(rows), parent.level + 1});
    }
    if (categories.size() > mostCategories)
        gatherSmallest(categories);
    return categories;
}

// The total is kept as a Decimal and converted once, so that no binary rounding adds up over the
// rows.
double DrillDownChart::sum(const Category& category, int column) const
{
    Decimal total;
    for (const int row : category.rows)
        total += cells_.value(row, column).toDecimal();
    return total.toDouble();
}

// They become one category, which opens at the same level.
void DrillDownChart::gatherSmallest(QList<Category>& categories) const
{
    // Sizes are absolute, so a large negative sum counts as large too. They are negated to let an
    // ascending sort put the largest first.
    std::vector<std::pair<double, int>> bySize;
    for (int index = 0; index < categories.size(); ++index) {
        double size = 0;
        for (const int column : shown(firstSeries_, int(isShown_.size())))
            size += std::abs(sum(categories[index], column));
        bySize.emplace_back(-size, index);
    }
    std::ranges::sort(bySize);
    // split gave the categories the parent's level plus one. Taking that one off makes the rest
    // split by the same column again when it is opened.
    Category rest{"Overige", {}, categories.first().level - 1};
    // One place is kept for the rest: of 20 categories the 13 largest stay and 7 are gathered,
    // which makes 14.
    for (const auto& [size, index] : std::span(bySize).subspan(mostCategories - 1)) {
        // Emptying the rows only marks the category. Removing it here would shift the indexes
        // still to come in bySize.
        const std::vector<int> rows = std::exchange(categories[index].rows, {});
        rest.rows.insert(rest.rows.end(), rows.begin(), rows.end());
    }
    categories.removeIf([](const Category& category) { return category.rows.empty(); });
    categories.append(std::move(rest));
}

// The path is empty while the chart has not been shown yet, and a choice of diagram then has
// nothing to draw.
void DrillDownChart::draw()
{
    if (path_.isEmpty())
        return;
    categories_ = split(path_.last());
    QList<CategorySeries> series;
    for (const int column : shown(firstSeries_, int(isShown_.size()))) {
        series.append({cells_.columns()[column].title});
        for (const Category& category : std::as_const(categories_))
            series.last().values.append(sum(category, column));
    }
    // The chart that was clicked is replaced only after it has finished with the click.
    const auto open = [this](int category) {
        // The queued call runs from the event loop, outside any handler made by on, so it needs a
        // guard of its own.
        QMetaObject::invokeMethod(
            this, [=, this] { runGuarded([&] { drillDown(category); }); }, Qt::QueuedConnection);
    };
    view_->display(
        categoryChart(title_, Diagram(diagram_->currentIndex()), categories(), series, open));

    QStringList steps;
    for (const Category& step : std::as_const(path_))
        steps.append(step.name);
    // This is the column that split has just used for the last entry.
    const int column = shown(0, firstSeries_).at(path_.last().level);
    level_->setText(steps.join(" › ") + ", per " + cells_.columns()[column].title);
}

} // namespace kzo
