// Opening, moving and editing; data_set_updates.cpp writes the changes.
#include "platform/db/data_set.h"

#include "platform/db/sql_text.h"
#include "platform/db/statement.h"

#include <algorithm>

namespace kzo {

DataSet::DataSet(Connection& connection) : connection_(connection) {}

// The table is put in upper case because differences() compares it with the table name that each
// column reports.
DataSet::DataSet(Connection& connection, QString table, QString key, Updates updates)
    : connection_(connection), table_(checkedIdentifier(table).toUpper()),
      key_(checkedIdentifier(key)), updates_(updates)
{
}

void DataSet::open(const QString& sql, const Params& params)
{
    sql_ = sql;
    params_ = params;
    load(0);
}

void DataSet::openEmpty(const QString& sql, const Params& params)
{
    sql_ = sql;
    params_ = params;
    // Preparing is enough to learn the columns; the statement is not opened.
    columns_ = connection_.prepared(sql_).columns();
    show({}, 0);
}

void DataSet::reopen()
{
    load(current_);
}

void DataSet::load(int row)
{
    Statement& statement = connection_.prepared(sql_);
    // Rows are gathered apart, so an error while reading leaves the old rows, columns and state in
    // place.
    std::vector<Record> records;
    for (statement.open(params_); statement.next();)
        records.push_back({statement.values()});
    columns_ = statement.columns();
    show(std::move(records), row);
}

void DataSet::show(std::vector<Record> records, int row)
{
    records_ = std::move(records);
    saved_.reset();
    state_ = State::Browse;
    announceReload(row);
}

void DataSet::close()
{
    records_.clear();
    saved_.reset();
    state_ = State::Closed;
    announceReload(0);
}

void DataSet::announceReload(int row)
{
    // The order of min and max matters: row 7 of 5 rows becomes 4, and without rows the result is
    // -1.
    current_ = std::min(std::max(row, 0), rowCount() - 1);
    Q_EMIT reloaded();
    Q_EMIT scrolled();
    Q_EMIT changed();
}

void DataSet::moveTo(int row)
{
    if (row == current_)
        return;
    // Must come before current_ changes, since post works on the current row. If it throws, the
    // data set stays on that row.
    post();
    current_ = std::min(std::max(row, 0), rowCount() - 1);
    Q_EMIT scrolled();
    Q_EMIT changed();
}

int DataSet::find(const QString& column, const Value& value) const
{
    if (isEmpty())
        return -1;
    const int index = columns_->indexOf(column);
    const auto found = std::ranges::find_if(
        records_, [&](const Record& record) { return record.values[index] == value; });
    return found == records_.end() ? -1 : int(found - records_.begin());
}

bool DataSet::locate(const QString& column, const Value& value)
{
    const int row = find(column, value);
    if (row >= 0)
        moveTo(row);
    return row >= 0;
}

void DataSet::sort(const QString& column, Qt::SortOrder order)
{
    // An open edit is tied to its row number, which sorting would change. Pending updates survive
    // the sort, because each record carries its own origin.
    post();
    const int index = columns_->indexOf(column);
    std::ranges::stable_sort(records_, [&](const Record& left, const Record& right) {
        // Descending swaps the operands instead of reversing the result, so equal rows keep their
        // order either way.
        return order == Qt::AscendingOrder ? left.values[index].sortsBefore(right.values[index])
                                           : right.values[index].sortsBefore(left.values[index]);
    });
    announceReload(0);
}

const Value& DataSet::operator[](const QString& column) const
{
    static const Value null;
    return isEmpty() ? null : at(current_, columns_->indexOf(column));
}

Row DataSet::row(int number) const
{
    return number < 0 ? Row() : Row(columns_, records_.at(number).values);
}

Rows DataSet::rows() const
{
    Rows rows;
    for (const Record& record : records_)
        rows.emplace_back(columns_, record.values);
    return rows;
}

void DataSet::set(const QString& column, const Value& value)
{
    const int index = columns_->indexOf(column);
    // Fitted before editing starts, so that an error here neither appends a row nor opens an edit.
    Value fitted = (*columns_)[index].fitted(value);
    startEditing();
    // current_ is read only now, because startEditing may have appended the row.
    records_[current_].values[index] = std::move(fitted);
    Q_EMIT rowChanged(current_);
    Q_EMIT changed();
}

void DataSet::setInEveryRow(const QString& column, const Value& value)
{
    post();
    // Going row by row is needed when posting does more than keep the value: writing to a table,
    // remembering saved rows or running a hook. Neither way appends a row to an empty list, unlike
    // set().
    if (!table_.isEmpty() || !writesAtOnce() || beforePost || afterPost) {
        for (int row = 0; row < rowCount(); ++row) {
            moveTo(row);
            set(column, value);
            post();
        }
        return;
    }
    const int index = columns_->indexOf(column);
    const Value fitted = (*columns_)[index].fitted(value);
    for (Record& record : records_)
        record.values[index] = fitted;
    // Ends on the last row, as the loop above does.
    announceReload(rowCount() - 1);
}

void DataSet::edit()
{
    startEditing();
    Q_EMIT changed();
}

void DataSet::startEditing()
{
    if (isEditing())
        return;
    if (isEmpty())
        return append();
    // Kept for cancel, which puts it back, and for post, which compares with it to see what
    // changed.
    beforeEdit_ = records_[current_].values;
    state_ = State::Edit;
}

void DataSet::append()
{
    if (!isOpen())
        throw Error("De gegevens zijn nog niet geopend.");
    post();
    records_.push_back({Values(columns_->size())});
    current_ = rowCount() - 1;
    // Set before afterInsert runs, so that a set() in that hook fills this row instead of starting
    // another edit.
    state_ = State::Insert;
    Q_EMIT rowInserted(current_);
    Q_EMIT scrolled();
    Q_EMIT changed();
    try {
        if (afterInsert)
            afterInsert();
    } catch (...) {
        // In state Insert this removes the new row again, so a failing hook leaves no half-filled
        // row behind.
        cancel();
        throw;
    }
}

void DataSet::post()
{
    // Comes before the test below, since an editor handing over its text may be what starts the
    // edit.
    commitEditors();
    if (!isEditing())
        return;
    if (beforePost)
        beforePost();
    // Taken after beforePost, which may still change the row.
    const Values& values = records_[current_].values;
    if (!writesAtOnce()) {
        // An edit that changed nothing does not make updates pending.
        if (state_ == State::Insert || values != beforeEdit_)
            rememberSavedRows();
    } else if (state_ == State::Insert) {
        writeInsert(values);
    } else {
        writeUpdate(beforeEdit_, values);
    }
    // A failed write does not get here, so the row stays in edit and can be corrected or
    // cancelled.
    state_ = State::Browse;
    Q_EMIT changed();
    if (afterPost)
        afterPost();
}

void DataSet::cancel()
{
    if (state_ == State::Insert)
        return dropCurrentRow();
    if (state_ != State::Edit)
        return;
    records_[current_].values = beforeEdit_;
    state_ = State::Browse;
    Q_EMIT rowChanged(current_);
    Q_EMIT changed();
}

void DataSet::remove()
{
    if (isEmpty())
        return;
    // A row still being inserted was never stored, so it is only dropped. For others cancel()
    // first restores the old values, so the delete uses the stored key.
    if (state_ != State::Insert) {
        cancel();
        if (writesAtOnce())
            writeDelete(records_[current_].values);
        else
            rememberSavedRows();
    }
    dropCurrentRow();
}

void DataSet::dropCurrentRow()
{
    const int row = current_;
    records_.erase(records_.begin() + row);
    // The next row moves up into the gap: removing row 2 of 5 stays on 2, removing row 4 goes to
    // 3, and removing the only row gives -1.
    current_ = std::min(row, rowCount() - 1);
    state_ = State::Browse;
    Q_EMIT rowRemoved(row);
    Q_EMIT scrolled();
    Q_EMIT changed();
}

void DataSet::addEditor(QObject* editor, std::function<void()> commit)
{
    std::erase_if(editors_, [](const Editor& known) { return !known.owner; });
    editors_.push_back({editor, std::move(commit)});
}

void DataSet::commitEditors()
{
    // Works on a copy, because a commit may add an editor to the list. The owner is tested just
    // before each call, as an earlier commit may have destroyed it.
    for (const Editor& editor : std::vector(editors_)) {
        if (editor.owner)
            editor.commit();
    }
}

} // namespace kzo
