// The host's export of the changes since a mark: the ledger lines of the batches after the batch
// that the option SExportFromBatch names, in a tab-separated file of the folder that it
// is given. An incremental export (SExportIncExport) moves that option on to its last batch.
#pragma once

#include <QString>

namespace kzo {

class Connection;

// The columns: Batch, Journal, Line, Booking, Account, Date (yyyy-mm-dd), Reference, Description,
// Amount (a point before the decimals; a debit is positive). Gives the file's path.
QString exportChanges(Connection& connection, const QString& folder);

} // namespace kzo
