// How a DataSet's changes reach its table.
#include "platform/db/data_set.h"

namespace kzo {

bool DataSet::writesAtOnce() const
{
    return updates_ == Updates::Immediate;
}

// Called before the first change is accepted, while that change can still be told apart.
void DataSet::rememberSavedRows()
{
    if (saved_)
        return;
    saved_.emplace();
    for (int row = 0; row < rowCount(); ++row) {
        const bool isChanging = row == current_ && isEditing();
        // A new row keeps origin -1: with stored rows A and B and a new C, A and B get 0 and 1,
        // and C will be inserted.
        if (isChanging && state_ == State::Insert)
            continue;
        records_[row].origin = int(saved_->size());
        // The row in edit already holds its new values, so its old ones come from beforeEdit_.
        saved_->push_back(isChanging ? beforeEdit_ : records_[row].values);
    }
}

void DataSet::cancelUpdates()
{
    // Ends an open edit or insert first, which may exist without any updates pending.
    cancel();
    if (!saved_)
        return;
    records_.clear();
    for (Values& values : *saved_)
        records_.push_back({std::move(values)});
    saved_.reset();
    announceReload(current_);
}

void DataSet::applyUpdates(std::initializer_list<DataSet*> dataSets)
{
    for (DataSet* dataSet : dataSets)
        dataSet->post();
    // Begun on the first set's connection only, so the list may not be empty and the sets should
    // share that connection.
    Transaction transaction((*dataSets.begin())->connection_);
    for (DataSet* dataSet : dataSets)
        dataSet->writePendingUpdates();
    transaction.commit();
    // Origins left in the records need no clearing; rememberSavedRows numbers the stored rows
    // anew.
    for (DataSet* dataSet : dataSets)
        dataSet->saved_.reset();
}

void DataSet::writePendingUpdates()
{
    if (!saved_)
        return;
    // With three saved rows and records of origin 0, 2 and -1, row 1 is deleted, 0 and 2 are
    // updated and the last is inserted.
    std::vector<bool> isKept(saved_->size());
    for (const Record& record : records_) {
        if (record.origin >= 0)
            isKept[record.origin] = true;
    }
    // Deletes go first, so that a new or changed row may take over a key or unique value from a
    // deleted one.
    for (std::size_t origin = 0; origin < isKept.size(); ++origin) {
        if (!isKept[origin])
            writeDelete((*saved_)[origin]);
    }
    for (const Record& record : records_) {
        if (record.origin < 0)
            writeInsert(record.values);
        else
            writeUpdate((*saved_)[record.origin], record.values);
    }
}

// The query must select the key column. Updates and deletes pass the old values, so a row whose
// key was changed is still found.
Field DataSet::keyOf(const Values& values) const
{
    return {key_, values[columns_->indexOf(key_)]};
}

// Only what was changed here is written, so another user's change to the same row survives.
Fields DataSet::differences(const Values& before, const Values& after) const
{
    Fields fields;
    for (int index = 0; index < columns_->size(); ++index) {
        const Column& column = (*columns_)[index];
        // Columns joined in from other tables are skipped.
        if (!table_.isEmpty() && column.table == table_ && before[index] != after[index])
            fields.push_back({column.field, after[index]});
    }
    return fields;
}

void DataSet::writeUpdate(const Values& before, const Values& after)
{
    const Fields fields = differences(before, after);
    // Without differences no statement runs, so a vanished row is noticed only when there is
    // something to write.
    if (!fields.empty() && connection_.update(table_, fields, keyOf(before)) == 0)
        throw DatabaseError("De regel in " + table_ + " is intussen verwijderd.");
}

void DataSet::writeInsert(const Values& values)
{
    if (table_.isEmpty())
        return;
    // Compared with an all-null row, only filled columns are named, and the database's defaults
    // apply to the rest. If none is filled, the key alone is named, as an insert needs a column.
    const Fields fields = differences(Values(values.size()), values);
    connection_.insert(table_, fields.empty() ? Fields{keyOf(values)} : fields);
}

void DataSet::writeDelete(const Values& values)
{
    if (!table_.isEmpty()) {
        connection_.execute("delete from " + table_ + " where " + key_ + " = ?",
                            {keyOf(values).value});
    }
}

} // namespace kzo
