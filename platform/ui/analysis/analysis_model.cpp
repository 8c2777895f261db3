/*
 * Presents an analysis to Qt as a flat table and writes edits back to the data set. A model row is
 * an index into lines_, the arranged lines minus those inside folded groups; the line's number
 * leads on to the data set's row or the group. Reloaded, inserted and removed rows cause a full
 * rearrange within a model reset, whereas a changed row is just repainted. Folding picks from the
 * lines already arranged and leaves the analysis alone.
 */
#include "platform/ui/analysis/analysis_model.h"

#include "platform/text/formats.h"
#include "platform/ui/guard.h"

#include <QFont>
#include <QScopeGuard>

namespace kzo {
namespace {

using Kind = Analysis::Line::Kind;

constexpr int rightAligned = Qt::AlignRight | Qt::AlignVCenter;

// A date or a time that was typed replaces only its own half of the moment.
Value merged(const Value& stored, const Value& typed, ShowAs half)
{
    // With 3 May 14:30 stored, typing 4 May gives 4 May 14:30, and typing 9:00 gives 3 May 9:00. A
    // date typed into an empty cell starts at midnight, but a time has no date to join and is
    // refused.
    const Value::Timestamp moment = stored.toTimestamp();
    if (half == ShowAs::Date)
        return Value::Timestamp{parseDate(typed.toText()),
                                stored.isNull() ? QTime(0, 0) : moment.time};
    if (half != ShowAs::Time)
        return typed;
    if (stored.isNull())
        throw Error("Vul eerst de datum in.");
    return Value::Timestamp{moment.date, parseTime(typed.toText())};
}

} // namespace

AnalysisModel::AnalysisModel(DataSet& data, QList<AnalysisColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), data_(&data), analysis_(data, std::move(columns))
{
    const auto reload = [this] { rearrange(); };
    on(&data, &DataSet::reloaded, this, reload);
    on(&data, &DataSet::rowInserted, this, reload);
    on(&data, &DataSet::rowRemoved, this, reload);
    // A row that is being edited keeps its place.
    on(&data, &DataSet::rowChanged, this, [this](int row) {
        // A row that is filtered out or inside a folded group has no line, and so nothing to
        // repaint.
        if (const int number = lineOfRow(row); number >= 0)
            Q_EMIT dataChanged(index(number, 0), index(number, columnCount() - 1));
    });
    rearrange();
}

void AnalysisModel::rearrange(const std::function<void(Analysis&)>& change)
{
    beginResetModel();
    // Ends the reset on every way out, also when the change or the arranging throws; views would
    // otherwise wait for the end of it.
    const QScopeGuard finish([this] { endResetModel(); });
    // Emptied beforehand, so that after an exception no line is left that refers to rows or groups
    // of the former arrangement.
    lines_.clear();
    // Group numbers are handed out anew by each arrange(), so an old number could fold a different
    // group. Every rearrange therefore unfolds all groups.
    folded_.clear();
    if (change)
        change(analysis_);
    analysis_.arrange();
    takeLines();
}

void AnalysisModel::takeLines()
{
    lines_.clear();
    std::optional<int> foldedDepth;
    for (const Analysis::Line& line : analysis_.lines()) {
        // Below a folded heading of depth 0, everything of depth 1 and more is dropped. The
        // group's footer has depth 0 again, so it stays and ends the skipping.
        if (foldedDepth && line.depth > *foldedDepth)
            continue;
        lines_.push_back(line);
        const bool folds = line.kind == Kind::Heading && isFolded(line.number);
        foldedDepth = folds ? std::optional(line.depth) : std::nullopt;
    }
}

int AnalysisModel::lineOfRow(int row) const
{
    const auto found = std::ranges::find_if(
        lines_, [&](auto& line) { return line.kind == Kind::Record && line.number == row; });
    return found == lines_.end() ? -1 : int(found - lines_.begin());
}

bool AnalysisModel::isFolded(int group) const
{
    return folded_.contains(group);
}

void AnalysisModel::toggleFolded(int group)
{
    beginResetModel();
    // remove() tells whether the group was folded; if it was not, it becomes so.
    if (!folded_.remove(group))
        folded_.insert(group);
    takeLines();
    endResetModel();
}

int AnalysisModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, and Qt's table convention asks for 0 under a valid parent.
    return parent.isValid() ? 0 : int(lines_.size());
}

int AnalysisModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(analysis_.columns().size());
}

QVariant AnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return analysis_.columns().value(section).title;
}

Qt::ItemFlags AnalysisModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Headings and footers are not rows of the data set, so there is nothing to write an edit to.
    if (!isEditable_ || !index.isValid() || line(index.row()).kind != Kind::Record)
        return flags;
    const AnalysisColumn& column = analysis_.columns()[index.column()];
    // A display function works one way: its text cannot be turned back into the stored value.
    if (column.isReadOnly || column.display)
        return flags;
    return flags
           | (column.showAs == ShowAs::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant AnalysisModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto [kind, depth, number] = line(index.row());
    if (kind == Kind::Footer)
        return footerCell(number, index.column(), role);
    // The caption is given as accessible text alone; for the other roles a heading's cells are
    // empty.
    if (kind == Kind::Heading)
        return role == Qt::AccessibleTextRole ? analysis_.group(number).caption : QVariant();
    // A value that cannot be read shows its message in its own cell; the exception must not travel
    // on through Qt's painting.
    try {
        return recordCell(number, index.column(), role);
    } catch (const Error& error) {
        return role == Qt::DisplayRole ? error.message() : QVariant();
    }
}

QVariant AnalysisModel::recordCell(int row, int column, int role) const
{
    if (analysis_.columns()[column].showAs == ShowAs::CheckBox) {
        // Without this the flag text would appear next to the box.
        if (role != Qt::CheckStateRole)
            return {};
        return isTrue(analysis_.text(row, column)) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return analysis_.text(row, column);
    if (role == Qt::TextAlignmentRole && analysis_.value(row, column).isNumber())
        return rightAligned;
    return {};
}

QVariant AnalysisModel::footerCell(int group, int column, int role) const
{
    if (role == Qt::DisplayRole)
        return analysis_.sumText(analysis_.group(group), column);
    if (role == Qt::TextAlignmentRole)
        return rightAligned;
    if (role != Qt::FontRole)
        return {};
    QFont bold;
    bold.setBold(true);
    return bold;
}

void AnalysisModel::store(const QModelIndex& index, const Value& value)
{
    const AnalysisColumn& column = analysis_.columns()[index.column()];
    // Both the reading and the writing below work on the current row, so the move has to come
    // first.
    data_->moveTo(line(index.row()).number);
    data_->set(column.column, merged((*data_)[column.column], value, column.showAs));
}

bool AnalysisModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An editor closed without a change stops here, before the data set's current row is moved or
    // anything is written.
    if (!data_ || value == data(index, role))
        return false;
    return runGuarded([&] {
        // Qt passes a check state, in which checked is 2; the comparison reduces it to a plain
        // flag.
        store(index, role == Qt::CheckStateRole ? Value(value.toInt() == Qt::Checked)
                                                : Value(value.toString()));
    });
}

} // namespace kzo
