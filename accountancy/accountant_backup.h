// The accountant's backup: a client's backup is read in over the open administration, under a
// mark, and the host exports what the accountant booked after that mark for the client.
#pragma once

#include "platform/desktop.h"

namespace kzo::accountancy {

// BACK/books.FDB beside the open administration's database file.
QString restoredBackup();

enum class Restore { NotDone, Confirmed, Declined };
// Asks for the backup and, once it proves to be an administration, whether it may replace the open
// one. A confirmed backup waits in BACK for the host to take it over; the chosen file itself is
// never changed.
Restore restoreBackup(Desktop& desktop);

// Asks the host to close its windows and take the restored backup over. False when it cannot.
bool RequestHostCopy();

// The host exports the bookings after the mark; then the unposted batches go and the mark moves
// up. When the host cannot export, the user is told, nothing changes and it gives false.
bool exportChanges(Desktop& desktop);

// Opens the folder of the open administration's database file, where the host's export is.
void openAdministrationFolder(Desktop& desktop);

// The transactions after the mark.
int changesReadyForExport();

} // namespace kzo::accountancy
