// The editable row set behind grids and bound editors: a query's rows in memory, one of them
// current. A change begins with set() or append() and ends with post() or cancel(); leaving the
// row posts it.
#pragma once

#include "platform/db/connection.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace kzo {

class DataSet : public QObject {
    Q_OBJECT

public:
    // Immediate: post and remove write at once. Cached: they wait for applyUpdates.
    enum class Updates { Immediate, Cached };
    enum class State { Closed, Browse, Edit, Insert };

    // Changes stay in memory.
    explicit DataSet(Connection& connection);
    // Changes to the table's own columns are written to it, by the row's old key.
    DataSet(Connection& connection, QString table, QString key, Updates updates);

    // Opening drops whatever was not yet written.
    void open(const QString& sql, const Params& params = {});
    // As open does for parameters that no row can match yet, such as the key of a parent row that
    // is not yet stored: the query's columns without running it.
    void openEmpty(const QString& sql, const Params& params = {});
    // Runs the query again and stays on the same row number.
    void reopen();
    void close();

    bool isOpen() const { return state_ != State::Closed; }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    const Columns& columns() const { return *columns_; }
    int rowCount() const { return int(records_.size()); }
    bool isEmpty() const { return records_.empty(); }

    // -1 while there are no rows. A row number past either end goes to that end.
    int currentRow() const { return current_; }
    void moveTo(int row);
    // The first row with this value, or -1.
    int find(const QString& column, const Value& value) const;
    bool locate(const QString& column, const Value& value);
    void sort(const QString& column, Qt::SortOrder order);

    // Of the current row; null when there is none.
    const Value& operator[](const QString& column) const;
    const Value& at(int row, int column) const { return records_.at(row).values.at(column); }
    Row row() const { return row(current_); }
    Row row(int number) const;
    Rows rows() const;

    // Without rows, these two append one first. The value is fitted to its column.
    void set(const QString& column, const Value& value);
    // The same in every row, as if each were edited and posted in turn; a list whose changes
    // stay in memory takes it at once.
    void setInEveryRow(const QString& column, const Value& value);
    void edit();
    void append();
    void post();
    void cancel();
    void remove();

    bool hasPendingUpdates() const { return saved_.has_value(); }
    void cancelUpdates();
    // Posts and writes all data sets in one transaction. After a failure nothing is written and
    // their changes are still pending.
    static void applyUpdates(std::initializer_list<DataSet*> dataSets);

    // An editor that holds typed text hands it over here before the row is posted.
    void addEditor(QObject* editor, std::function<void()> commit);
    void commitEditors();

    // Unlike a signal's receiver these may throw; an error in beforePost stops the post.
    std::function<void()> afterInsert;
    std::function<void()> beforePost;
    std::function<void()> afterPost;

Q_SIGNALS:
    void reloaded();
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    // Another row, or none, has become the current one.
    void scrolled();
    // Follows each of the signals above, and every change of state.
    void changed();

private:
    using Values = std::vector<Value>;
    struct Record {
        Values values;
        int origin = -1; // its place in saved_; -1 for a row that is not stored yet
    };
    struct Editor {
        QPointer<QObject> owner;
        std::function<void()> commit;
    };

    void load(int row);
    // The rows as read, without changes, the current one near row.
    void show(std::vector<Record> records, int row);
    void announceReload(int row);
    void startEditing();
    void dropCurrentRow();
    bool writesAtOnce() const;
    void rememberSavedRows();
    void writePendingUpdates();
    Field keyOf(const Values& values) const;
    Fields differences(const Values& before, const Values& after) const;
    void writeUpdate(const Values& before, const Values& after);
    void writeInsert(const Values& values);
    void writeDelete(const Values& values);

    Connection& connection_;
    QString table_;
    QString key_;
    Updates updates_ = Updates::Immediate;
    QString sql_;
    Params params_;
    std::shared_ptr<const Columns> columns_ = std::make_shared<Columns>();
    std::vector<Record> records_;
    std::optional<std::vector<Values>> saved_; // as in the database, while updates are pending
    Values beforeEdit_;
    State state_ = State::Closed;
    int current_ = -1;
    std::vector<Editor> editors_;
};

} // namespace kzo
