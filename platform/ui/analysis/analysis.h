// The rows of a data set as an analysis grid arranges them: filtered, sorted, grouped and summed.
// The grid and its exports both read this.
#pragma once

#include "platform/db/data_set.h"

#include <span>

namespace kzo {

enum class ShowAs { Value, Date, Time, CheckBox };
enum class Grouping { ByValue, ByMonth, RelativeToToday };

// The names behind the ids in a column, which are also what the user may choose from.
struct LookupList {
    QPointer<const DataSet> rows;
    QString key;
    QString name;
};

struct AnalysisColumn {
    QString title;
    QString column;
    ShowAs showAs = ShowAs::Value;
    std::function<QString(const Value&)> display; // shown instead of the value
    LookupList lookup;
    std::optional<int> places; // decimals shown
    Grouping grouping = Grouping::ByValue;
    QString sumLabel;  // gives the column a sum in every footer: this text and the sum
    int sumPlaces = 0; // the decimals of the sum
    bool isHidden = false;
    bool isReadOnly = false;
};

class Analysis {
public:
    struct Line {
        enum class Kind { Heading, Record, Footer };

        Kind kind;
        int depth;  // the number of groups around it
        int number; // of the data set's row, or of the group
    };
    struct Group {
        QString caption;
        QList<Decimal> sums; // by column
    };

    Analysis(const DataSet& data, QList<AnalysisColumn> columns);

    // Columns are known by their place in this list.
    const QList<AnalysisColumn>& columns() const { return columns_; }
    int columnTitled(const QString& title) const;

    // These take effect at the next arrange().
    void sortBy(int column, Qt::SortOrder order);
    void setGrouped(int column, bool grouped);
    // A text that the cell must hold, or a value after one of = <> < <= > >=. Empty for no filter.
    void setFilter(int column, const QString& filter);

    bool isGrouped(int column) const { return grouped_.contains(column); }
    // As "Naam bevat jan en Bedrag > 10"; empty when nothing is filtered.
    QString describeFilters() const;

    void arrange();
    const std::vector<Line>& lines() const { return lines_; }
    // The rows that pass the filters, in the order of the lines.
    const std::vector<int>& rows() const { return rows_; }
    const Group& group(int number) const { return groups_.at(number); }
    const Group& total() const { return total_; }
    bool hasSums() const;

    // What the cell stands for: the name behind an id, the date of a moment, and so on.
    Value value(int row, int column) const;
    QString text(int row, int column) const;
    // The decimals that the column's numbers are shown with; none when each shows those it has.
    std::optional<int> placesShown(int column) const;
    QString sumText(const Group& group, int column) const;

private:
    struct GroupKey {
        Value order;
        QString caption;
    };
    using RowRange = std::span<const int>;

    const Column& source(int column) const;
    bool passes(int row, int column, const QString& filter) const;
    void selectRows();
    void sortRows(int column, bool byGroup);
    GroupKey groupKey(int row, int column) const;
    void addLines(RowRange rows, int depth);
    QList<Decimal> sumsOf(RowRange rows) const;

    QPointer<const DataSet> data_;
    QList<AnalysisColumn> columns_;
    QMap<int, QString> filters_;
    QList<int> grouped_;
    int sorted_ = -1;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    QDate today_;
    std::vector<int> rows_;
    std::vector<Line> lines_;
    std::vector<Group> groups_;
    Group total_;
};

} // namespace kzo
