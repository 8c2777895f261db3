// Finds documents by their parcels and shipment codes, to filter the host's document list.
#pragma once

#include "platform/db/data_set.h"
#include "platform/ui/form.h"

namespace kzo {
class DataGrid;
class TSearchPanel;
} // namespace kzo

namespace kzo::shipping {

class TSearchParvex : public Form {
public:
    TSearchParvex();

    void Init();
    // Empty when nothing has been searched for.
    QString GetdocClause() const;

private:
    void DoSearch();

    DataSet ZQParcels;
    TSearchPanel* aSearchPanel;
    DataGrid* grid_;
    QString clause_;
};

} // namespace kzo::shipping
