/*
 * Shows the lines of an analysis in a tree view and keeps its current line and the data set's
 * current row together. A line chosen here moves the data set through currentChanged. A move of
 * the data set, or a model reset, comes back through showCurrentRow, which raises isFollowing_ so
 * that its own selection does not move the data set again. Headings are drawn as bands over the
 * full width and fold on a click. The model and its analysis are held by reference and must
 * outlive their use here.
 */
#include "platform/ui/analysis/analysis_view.h"

#include "platform/ui/guard.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace kzo {
namespace {

using Kind = Analysis::Line::Kind;

constexpr int widestColumn = 360;
constexpr int cellPadding = 6;
constexpr int groupIndent = 18;
constexpr int rowsMeasured = 100;

// Gives the rows some air, and a column with a look-up list its drop-down.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(const Analysis& analysis, QObject* parent)
        : QStyledItemDelegate(parent), analysis_(analysis)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height depends on the font alone, not on the cell, because the view is set to
        // uniform row heights.
        return {QStyledItemDelegate::sizeHint(option, index).width() + 2 * cellPadding,
                option.fontMetrics.height() + cellPadding};
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const LookupList& lookup = analysis_.columns()[index.column()].lookup;
        if (!lookup.rows)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        // Each item shows the name and carries the key as its data; setModelData stores the key.
        for (const Row& row : lookup.rows->rows())
            box->addItem(row[lookup.name].toText(), row[lookup.key].toText());
        // Stores a choice as soon as it is made, not when the box loses the focus. The cast is
        // needed because commitData is a non-const signal and this method is const.
        connect(box, &QComboBox::activated, this,
                [box, self = const_cast<CellDelegate*>(this)] { Q_EMIT self->commitData(box); });
        return box;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // A box without a choice has index -1, as setEditorData leaves it when the list lacks the
        // cell's text. Neither that nor a choice equal to the shown text is stored.
        const auto* box = qobject_cast<QComboBox*>(editor);
        if (!box)
            QStyledItemDelegate::setModelData(editor, model, index);
        else if (box->currentIndex() >= 0 && box->currentText() != index.data())
            model->setData(index, box->currentData());
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(box->findText(index.data().toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    const Analysis& analysis_;
};

} // namespace

AnalysisView::AnalysisView(DataSet& data, AnalysisModel& model, QHeaderView* header)
    : data_(&data), model_(model)
{
    setHeader(header);
    setModel(&model);
    setItemDelegate(new CellDelegate(model.analysis(), this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    // Limits the rows that sizeHintForColumn goes through in fitColumns, so a long grid is not
    // measured whole.
    header->setResizeContentsPrecision(rowsMeasured);
    for (int column = 0; column < model.columnCount(); ++column)
        setColumnHidden(column, model.analysis().columns()[column].isHidden);

    // Slots run in the order of their connection. These come after setModel, so the view has
    // already dropped its old current index when showCurrentRow sets the new one.
    connect(&model, &QAbstractItemModel::modelReset, this, &AnalysisView::fitColumns);
    connect(&model, &QAbstractItemModel::modelReset, this, &AnalysisView::showCurrentRow);
    connect(&data, &DataSet::scrolled, this, &AnalysisView::showCurrentRow);
    connect(this, &QAbstractItemView::clicked, this, &AnalysisView::toggleGroup);
    data.addEditor(this, [this] { commitOpenEditor(); });
    fitColumns();
}

void AnalysisView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (isFollowing_ || !data_ || !current.isValid())
        return;
    // A copy, so that it stays usable should the move replace the model's lines.
    const Analysis::Line line = model_.line(current.row());
    // If the move does not succeed, the current line returns to the data set's row. This is queued
    // because the selection is still in the middle of changing.
    if (line.kind == Kind::Record && !runGuarded([&] { data_->moveTo(line.number); }))
        QMetaObject::invokeMethod(this, &AnalysisView::showCurrentRow, Qt::QueuedConnection);
}

void AnalysisView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const Analysis::Line& line = model_.line(index.row());
    if (line.kind != Kind::Heading)
        return QTreeView::drawRow(painter, option, index);
    const QRect band(0, option.rect.y(), viewport()->width(), option.rect.height());
    QFont bold = font();
    bold.setBold(true);
    painter->save();
    painter->fillRect(band, palette().midlight());
    painter->setFont(bold);
    painter->setPen(palette().text().color());
    // A heading at depth 2 starts at 6 + 2 * 18 = 42 pixels.
    painter->drawText(band.adjusted(cellPadding + line.depth * groupIndent, 0, 0, 0),
                      Qt::AlignVCenter | Qt::TextSingleLine,
                      (model_.isFolded(line.number) ? "▸ " : "▾ ")
                          + model_.analysis().group(line.number).caption);
    painter->restore();
}

void AnalysisView::showCurrentRow()
{
    // The line is -1 when the data set is gone or no line shows its row. An invalid current index
    // also has row -1, so nothing happens then; otherwise the invalid index made below clears the
    // current line.
    const int line = data_ ? model_.lineOfRow(data_->currentRow()) : -1;
    if (line == currentIndex().row())
        return;
    const QScopedValueRollback following(isFollowing_, true);
    // Keeps the user's column, or takes the leftmost one in sight. columnAt gives -1 if there is
    // none, hence the std::max below.
    const int column = currentIndex().isValid() ? currentIndex().column() : columnAt(0);
    selectionModel()->setCurrentIndex(model_.index(line, std::max(column, 0)),
                                      QItemSelectionModel::ClearAndSelect
                                          | QItemSelectionModel::Rows);
}

// Once there have been rows to measure, the widths are the user's.
void AnalysisView::fitColumns()
{
    if (isFitted_)
        return;
    QFont bold = font();
    bold.setBold(true);
    const Analysis& analysis = model_.analysis();
    for (int column = 0; column < model_.columnCount(); ++column) {
        // The total is measured apart, in bold, with two digits to spare. A needed width of 500 is
        // cut to 360.
        const QString sum = analysis.sumText(analysis.total(), column);
        const int needed =
            std::max({sizeHintForColumn(column), header()->sectionSizeHint(column),
                      QFontMetrics(bold).horizontalAdvance(sum + "00") + 2 * cellPadding});
        setColumnWidth(column, std::min(needed, widestColumn));
    }
    isFitted_ = model_.rowCount() > 0;
}

void AnalysisView::toggleGroup(const QModelIndex& index)
{
    if (!index.isValid() || model_.line(index.row()).kind != Kind::Heading)
        return;
    // The position is read before folding and put back after the layout, since setValue clamps to
    // the range the scroll bar has at that moment.
    const int position = verticalScrollBar()->value();
    model_.toggleFolded(model_.line(index.row()).number);
    doItemsLayout();
    verticalScrollBar()->setValue(position);
}

void AnalysisView::commitOpenEditor()
{
    // A drop-down box is no QLineEdit and is skipped here; it commits each choice itself.
    const QModelIndex index = currentIndex();
    auto* editor = qobject_cast<QLineEdit*>(indexWidget(index));
    // The editor is tested first, as without a current index there is no line to look up. Text
    // typed for a row that is no longer the data set's current one is not stored.
    if (!editor || model_.line(index.row()).number != data_->currentRow())
        return;
    // An error in store reaches the caller before closeEditor, so the editor stays open with its
    // text.
    if (editor->isModified())
        model_.store(index, editor->text());
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace kzo
