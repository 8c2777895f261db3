/*
 * Puts the filter text, group button, rows and totals together and turns the user's actions in
 * header and menu into changes of the analysis. Each change goes through the model's rearrange(),
 * and the model reset that follows refreshes the filter text, the totals and the menu's check
 * marks. Handlers therefore don't update those themselves. The totals are loose labels that follow
 * the header's sections, so they are placed again after a reset, a resize and a scroll.
 */
#include "platform/ui/analysis/analysis_grid.h"

#include "platform/ui/analysis/analysis_view.h"
#include "platform/ui/analysis/filter_header.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

namespace kzo {
namespace {

// Stands for unsorted in the sort indicator; in setFilters it matches no editor, so every filter
// is cleared.
constexpr int noColumn = -1;
constexpr int footerPadding = 4;

QStringList titlesOf(const QList<AnalysisColumn>& columns)
{
    QStringList titles;
    for (const AnalysisColumn& column : columns)
        titles.append(column.title);
    return titles;
}

} // namespace

// Members are initialised in the order of the class, and the view needs both the model and the
// header, so these two must stay declared before it.
AnalysisGrid::AnalysisGrid(const QString& name, DataSet& data, const QList<AnalysisColumn>& columns)
    : model_(new AnalysisModel(data, columns, this)), header_(new FilterHeader(titlesOf(columns))),
      view_(named<AnalysisView>(name, data, *model_, header_)), filterText_(note({}, "filterText")),
      clearFilter_(button("Filter wissen", "clearFilter", [this] { setFilters(noColumn, {}); }))
{
    setObjectName(name);
    QVBoxLayout* content =
        vbox({hbox({{filterText_, 1}, clearFilter_, makeGroupButton()}), {view_, 1}, makeFooter()});
    content->setContentsMargins({});
    content->setSpacing(footerPadding);
    setLayout(content);
    connectHeader();
    connect(model_, &QAbstractItemModel::modelReset, this, &AnalysisGrid::showState);
    // The model arranged itself in its own constructor, before the connection above existed, so
    // the first state is shown by hand.
    showState();
}

const Analysis& AnalysisGrid::analysis() const
{
    return model_->analysis();
}

void AnalysisGrid::setEditable(bool editable)
{
    model_->setEditable(editable);
}

void AnalysisGrid::sortBy(const QString& title, Qt::SortOrder order)
{
    // Moving the indicator emits sortIndicatorChanged, whose handler does the sorting; the arrow
    // and the rows thus stay in step.
    header_->setSortIndicator(analysis().columnTitled(title), order);
}

void AnalysisGrid::groupBy(const QString& title)
{
    model_->rearrange([&](Analysis& rows) { rows.setGrouped(rows.columnTitled(title), true); });
}

void AnalysisGrid::filterOnly(const QString& title, const QString& filter)
{
    setFilters(analysis().columnTitled(title), filter);
}

void AnalysisGrid::setFilters(int column, const QString& filter)
{
    // One rearrange covers all columns, so the rows are arranged once and not once per filter.
    model_->rearrange([&](Analysis& rows) {
        for (int index = 0; index < header_->editors().size(); ++index) {
            // setText does not emit textEdited, so the handler in connectHeader stays out of this
            // running rearrange.
            header_->editors()[index]->setText(index == column ? filter : QString());
            rows.setFilter(index, header_->editors()[index]->text());
        }
    });
}

QPushButton* AnalysisGrid::makeGroupButton()
{
    auto* menu = named<QMenu>("groupMenu", this);
    for (int column = 0; column < analysis().columns().size(); ++column) {
        QAction* action = menu->addAction(analysis().columns()[column].title);
        action->setCheckable(true);
        // Also keeps the check mark right after groupBy. setChecked does not emit triggered, so
        // this cannot start another rearrange.
        connect(model_, &QAbstractItemModel::modelReset, action,
                [=, this] { action->setChecked(analysis().isGrouped(column)); });
        on(action, &QAction::triggered, this, [this, column](bool grouped) {
            model_->rearrange([&](Analysis& rows) { rows.setGrouped(column, grouped); });
        });
    }
    // The handler is empty because a click opens the menu.
    QPushButton* group = button("Groeperen", "groupButton", [] {});
    group->setMenu(menu);
    return group;
}

QWidget* AnalysisGrid::makeFooter()
{
    auto* footer = named<QWidget>("footer", this);
    QFont bold = font();
    bold.setBold(true);
    footer->setFont(bold);
    footer->setFixedHeight(QFontMetrics(bold).height() + footerPadding);
    // Settled once, as the columns and their sum labels stay the same for the life of the grid.
    footer->setHidden(!analysis().hasSums());
    for (const AnalysisColumn& column : analysis().columns()) {
        // Columns without a sum get a label too, so that a place in sums_ equals the column
        // number.
        sums_.append(named<QLabel>("sum:" + column.title, footer));
        sums_.last()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return footer;
}

void AnalysisGrid::connectHeader()
{
    header_->setSectionsClickable(true);
    header_->setSortIndicatorShown(true);
    // Matches the unsorted start of the analysis. Set before the handler is connected, it causes
    // no rearranging.
    header_->setSortIndicator(noColumn, Qt::AscendingOrder);
    on(header_, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        model_->rearrange([&](Analysis& rows) { rows.sortBy(column, order); });
    });
    for (int column = 0; column < header_->editors().size(); ++column) {
        on(header_->editors()[column], &QLineEdit::textEdited, this,
           [this, column](const QString& filter) {
               model_->rearrange([&](Analysis& rows) { rows.setFilter(column, filter); });
           });
    }
    connect(header_, &QHeaderView::sectionResized, this, &AnalysisGrid::placeSums);
    // Scrolling moves the sections without resizing them, so the filter editors and sums have to
    // be moved here.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        header_->placeEditors();
        placeSums();
    });
}

void AnalysisGrid::showState()
{
    const QString filters = analysis().describeFilters();
    filterText_->setText(filters.isEmpty() ? "Geen filter" : "Filter: " + filters);
    clearFilter_->setEnabled(!filters.isEmpty());
    for (int column = 0; column < sums_.size(); ++column)
        sums_[column]->setText(analysis().sumText(analysis().total(), column));
    placeSums();
}

void AnalysisGrid::placeSums()
{
    for (int column = 0; column < sums_.size(); ++column) {
        // The viewport position allows for scrolling: a section at 300, scrolled by 120, puts its
        // label at 180. A negative position is cut off by the footer, and a hidden section has
        // width 0.
        sums_[column]->setGeometry(header_->sectionViewportPosition(column), 0,
                                   header_->sectionSize(column),
                                   sums_[column]->parentWidget()->height());
    }
}

} // namespace kzo
