// Invoices, quotes and the other documents.
#pragma once

#include "hostapp/records/record_kind.h"

namespace kzo {

RecordKind documentKind();

// Stores an open document of today with the same account, addresses and lines; gives its id.
int copyDocument(int docId);

} // namespace kzo
