// The lines of a document, with its totals.
#pragma once

#include "host/codes.h"
#include "hostapp/records/record_part.h"
#include "platform/db/data_set.h"

class QLabel;

namespace kzo {

class DataGrid;

class DocumentLines : public RecordPart {
public:
    DocumentLines(DocumentType type, std::function<int()> accountId);

    void lock();

    void load(int docId) override;
    void save(int docId) override;
    bool isChanged() const override { return lines_.isEditing() || lines_.hasPendingUpdates(); }

private:
    void addItem();
    void workOutAmounts();
    void showTotals();

    DocumentType type_;
    std::function<int()> accountId_;
    DataSet lines_;
    DataGrid* grid_;
    QWidget* buttons_;
    QLabel* totals_;
    // The quantity and price that each line's amounts were worked out for.
    QHash<int, std::pair<Value, Value>> pricedAt_;
};

} // namespace kzo
