/*
 * Arranges a data set's rows into the lines of a grid: filtered, sorted, grouped and summed. The
 * setters only note what is wanted; arrange() then picks row numbers, sorts them and walks them
 * recursively into headings, records and footers. Lines refer to rows and groups by number, and
 * cell contents are read from the data set when asked for. Filters, sort keys, groups and sums all
 * start from value(), so they agree on what a cell stands for.
 */
#include "platform/ui/analysis/analysis.h"

#include "platform/desktop.h"
#include "platform/text/formats.h"
#include "platform/ui/bound_editors.h"

#include <QLocale>

#include <algorithm>

namespace kzo {
namespace {

struct Comparison {
    QString sign; // empty when the filter is a text to look for
    QString operand;
};

Comparison parseFilter(const QString& filter)
{
    // The two-character signs come first; otherwise "<>5" would be read as "<" with the operand
    // ">5".
    for (const QString sign : {"<>", "<=", ">=", "=", "<", ">"}) {
        if (filter.startsWith(sign))
            return {sign, filter.mid(sign.size()).trimmed()};
    }
    return {{}, filter};
}

// What is being typed is often no number or date yet; it then matches nothing.
std::optional<Value> readLike(const Value& example, const QString& text)
{
    // The cell's own type decides how the operand is read, so "10" is a number beside a number and
    // a text beside a text.
    try {
        if (example.isNumber())
            return parseNumber(text);
        if (example.holds<QTime>())
            return parseTime(text);
        if (example.holds<QDate>())
            return parseDate(text);
        if (example.holds<Value::Timestamp>())
            return parseDateTime(text);
        return text;
    } catch (const Error&) {
        return {};
    }
}

QDate firstOfMonth(QDate date)
{
    return {date.year(), date.month(), 1};
}

// The first day of the stretch of time that holds the date, and its name.
std::pair<QDate, QString> stretchOf(QDate date, QDate today)
{
    constexpr int week = 7;
    // Qt counts Monday as 1, so on a Wednesday this goes back 1 - 3 = -2 days.
    const QDate monday = today.addDays(Qt::Monday - today.dayOfWeek());
    const std::pair<QDate, const char*> stretches[] = {
        {today.addDays(1), "Later"},
        {today, "Vandaag"},
        {today.addDays(-1), "Gisteren"},
        {monday, "Eerder deze week"},
        {monday.addDays(-week), "Vorige week"},
        {firstOfMonth(today), "Eerder deze maand"},
        {firstOfMonth(today).addMonths(-1), "Vorige maand"}};
    // The first start that is not after the date wins, so the order of the list matters. On
    // Wednesday the 15th the starts are the 16th, 15th, 14th, 13th, 6th and 1st, and the 3rd falls
    // under "Eerder deze maand". A start that is not before those above it is never reached, such
    // as this week's when today is Monday.
    for (const auto& [start, name] : stretches) {
        if (date >= start)
            return {start, name};
    }
    return {QDate(1, 1, 1), "Ouder"};
}

} // namespace

Analysis::Analysis(const DataSet& data, QList<AnalysisColumn> columns)
    : data_(&data), columns_(std::move(columns))
{
}

int Analysis::columnTitled(const QString& title) const
{
    const auto found = std::ranges::find(columns_, title, &AnalysisColumn::title);
    if (found == columns_.end())
        throw Error("Kolom '" + title + "' is niet gevonden.");
    return int(found - columns_.begin());
}

void Analysis::sortBy(int column, Qt::SortOrder order)
{
    sorted_ = column;
    order_ = order;
}

void Analysis::setGrouped(int column, bool grouped)
{
    // Removing first prevents a column from being listed twice; one that is grouped again becomes
    // the innermost group.
    grouped_.removeOne(column);
    if (grouped)
        grouped_.append(column);
}

void Analysis::setFilter(int column, const QString& filter)
{
    if (filter.isEmpty())
        filters_.remove(column);
    else
        filters_[column] = filter;
}

QString Analysis::describeFilters() const
{
    QStringList parts;
    for (const auto& [column, filter] : filters_.asKeyValueRange()) {
        const auto [sign, operand] = parseFilter(filter);
        parts.append(columns_[column].title + u' ' + (sign.isEmpty() ? "bevat" : sign) + u' '
                     + operand);
    }
    return parts.join(" en ");
}

void Analysis::arrange()
{
    // Read once per run, so that sorting and grouping use the same day even around midnight.
    today_ = grouped_.isEmpty() ? QDate() : desktop().today();
    lines_.clear();
    groups_.clear();
    selectRows();
    // Each sort is stable, so the outermost group goes last.
    if (sorted_ >= 0)
        sortRows(sorted_, false);
    // Grouped by A and then B, and sorted by C, the rows are sorted by C, B and A in turn.
    for (auto column = grouped_.crbegin(); column != grouped_.crend(); ++column)
        sortRows(*column, true);
    addLines(rows_, 0);
    total_.sums = sumsOf(rows_);
}

void Analysis::selectRows()
{
    rows_.clear();
    for (int row = 0; data_ && row < data_->rowCount(); ++row) {
        // A row that is still being inserted is exempt from the filters; it could otherwise vanish
        // while the user fills it in.
        const bool isNew = row == data_->currentRow() && data_->state() == DataSet::State::Insert;
        const auto passesFilter = [&](auto filter) {
            return passes(row, filter.first, filter.second);
        };
        if (isNew
            || std::all_of(filters_.constKeyValueBegin(), filters_.constKeyValueEnd(),
                           passesFilter))
            rows_.push_back(row);
    }
}

bool Analysis::passes(int row, int column, const QString& filter) const
{
    const auto [sign, operand] = parseFilter(filter);
    // Without a sign the search is in the text as shown, so a number is matched with its formatted
    // decimals.
    if (sign.isEmpty())
        return text(row, column).contains(operand, Qt::CaseInsensitive);
    const Value cell = value(row, column);
    // An empty cell has no type to read the operand by. "=" alone finds empty cells, "<>" alone
    // skips them, and "<>5" includes them.
    if (cell.isNull())
        return operand.isEmpty() ? sign == u'=' : sign == u"<>";
    const std::optional<Value> other = readLike(cell, operand);
    if (!other)
        return sign == u"<>";
    // The comparison gives one character, which must occur in the sign. For 7 against ">=5" it is
    // ">", which passes; for 5 against "<>5" it is "=", which does not.
    return sign.contains(cell.sortsBefore(*other) ? u'<' : other->sortsBefore(cell) ? u'>' : u'=');
}

void Analysis::sortRows(int column, bool byGroup)
{
    if (rows_.empty())
        return;
    // Indexed by data set row, hence sized for all rows and not just the selected ones. Computing
    // the keys beforehand saves repeating lookups in every comparison.
    std::vector<Value> keys(data_->rowCount());
    for (const int row : rows_)
        keys[row] = byGroup ? groupKey(row, column).order : value(row, column);
    // The chosen order also applies when the sorted column is a group; other groups ascend.
    // Swapping the operands, unlike reversing the result, leaves equal rows in their earlier
    // order.
    const bool descending = column == sorted_ && order_ == Qt::DescendingOrder;
    std::ranges::stable_sort(rows_, [&](int left, int right) {
        return descending ? keys[right].sortsBefore(keys[left])
                          : keys[left].sortsBefore(keys[right]);
    });
}

Analysis::GroupKey Analysis::groupKey(int row, int column) const
{
    const Value cell = value(row, column);
    const Grouping grouping = columns_[column].grouping;
    // Empty cells stay a group of their own, also in a column grouped by date.
    if (cell.isNull() || grouping == Grouping::ByValue)
        return {cell, text(row, column)};
    // Ordering by the first of the month puts the groups in order of time and not of the month's
    // name.
    if (grouping == Grouping::ByMonth)
        return {firstOfMonth(cell.toDate()), QLocale().toString(cell.toDate(), "MMMM yyyy")};
    const auto [start, name] = stretchOf(cell.toDate(), today_);
    return {start, name};
}

void Analysis::addLines(RowRange rows, int depth)
{
    if (depth == grouped_.size()) {
        for (const int row : rows)
            lines_.push_back({Line::Kind::Record, depth, row});
        return;
    }
    const int column = grouped_[depth];
    // The rows were sorted by this same key, so a group is an unbroken run and ends at the first
    // key that differs.
    for (auto first = rows.begin(); first != rows.end();) {
        const GroupKey key = groupKey(*first, column);
        const auto end = std::find_if(first, rows.end(), [&](int row) {
            const Value other = groupKey(row, column).order;
            return other.sortsBefore(key.order) || key.order.sortsBefore(other);
        });
        // Kept aside because the recursion below adds groups of its own, and the footer must carry
        // the same number as its heading.
        const int number = int(groups_.size());
        groups_.push_back({columns_[column].title + " : " + key.caption, sumsOf({first, end})});
        lines_.push_back({Line::Kind::Heading, depth, number});
        addLines({first, end}, depth + 1);
        if (hasSums())
            lines_.push_back({Line::Kind::Footer, depth, number});
        first = end;
    }
}

QList<Decimal> Analysis::sumsOf(RowRange rows) const
{
    // Indexed by column, with unsummed columns left at their initial value; the list is empty when
    // no column has a sum.
    QList<Decimal> sums(hasSums() ? columns_.size() : 0);
    for (int column = 0; column < sums.size(); ++column) {
        if (columns_[column].sumLabel.isEmpty())
            continue;
        for (const int row : rows)
            sums[column] += value(row, column).toDecimal();
    }
    return sums;
}

bool Analysis::hasSums() const
{
    return std::ranges::any_of(columns_, [](auto& column) { return !column.sumLabel.isEmpty(); });
}

const Column& Analysis::source(int column) const
{
    return data_->columns()[columns_[column].column];
}

Value Analysis::value(int row, int column) const
{
    // Lines can outlive their rows until the next arrange(), and the data set itself may be gone;
    // both give an empty value.
    if (!data_ || row >= data_->rowCount())
        return {};
    const AnalysisColumn& shown = columns_[column];
    const Value& stored = data_->at(row, data_->columns().indexOf(shown.column));
    // The display function takes precedence over the lookup, and the lookup over showAs.
    if (shown.display)
        return shown.display(stored);
    if (const DataSet* list = shown.lookup.rows)
        return list->row(list->find(shown.lookup.key, stored))[shown.lookup.name];
    switch (shown.showAs) {
    case ShowAs::Date:
        return stored.toDate();
    case ShowAs::Time:
        return stored.toTime();
    case ShowAs::CheckBox:
        // Written as flag text, so that a filter such as "=True" works; the model turns it back
        // into a check mark.
        return flagText(stored == 1);
    case ShowAs::Value:
        break;
    }
    return stored;
}

QString Analysis::text(int row, int column) const
{
    const Value cell = value(row, column);
    if (!cell.isNumber())
        return cell.toText();
    const std::optional<int> places = placesShown(column);
    return places ? formatNumber(cell.toDecimal(), *places) : cell.toText();
}

std::optional<int> Analysis::placesShown(int column) const
{
    if (const std::optional<int> places = columns_[column].places)
        return places;
    // The qualification is needed: the member of the same name hides the free function.
    return kzo::placesShown(source(column));
}

QString Analysis::sumText(const Group& group, int column) const
{
    const AnalysisColumn& shown = columns_[column];
    return shown.sumLabel.isEmpty()
               ? QString()
               : shown.sumLabel + formatNumber(group.sums.value(column), shown.sumPlaces);
}

} // namespace kzo
