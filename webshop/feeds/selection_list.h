// A named selection list of stock items and the items that could join it. The list's rows are
// written at once; each change reopens what it touched.
#pragma once

#include "platform/db/data_set.h"

namespace kzo::feeds {

// How a grid's rows are ordered: by a column, and " desc" once it is chosen twice.
class SortOrder {
public:
    void chooseColumn(const QString& column);
    void applyTo(DataSet& rows) const;

private:
    QString indexFieldNames_;
};

class SelectionList {
public:
    SelectionList();

    const QString& name() const { return name_; }
    // Shows the list with this name; a new name gives an empty list. The table and its search
    // definitions must exist.
    void open(const QString& name);
    // The items that the list does not hold and that meet the search condition, if any. The
    // cursor keeps its row number.
    void searchCandidates(const QString& baseQuery, const QString& condition);

    // Each puts the list's cursor on the last item added, or on its first row when nothing was.
    void addCurrentCandidate();
    void addAllCandidates();
    // The rows by number, or the current row when none is given.
    void remove(QList<int> rows);
    void removeAll();

    DataSet& rows() { return ZQSelectie; }
    DataSet& candidates() { return ZQSelectStock; }
    SortOrder rowOrder;
    SortOrder candidateOrder;

private:
    void add(const QList<int>& stockIds);

    QString query_;
    QString name_;
    DataSet ZQSelectie;
    DataSet ZQSelectStock;
};

} // namespace kzo::feeds
