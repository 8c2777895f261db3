// Packs parcels leave together: one file for all that are not sent yet.
#pragma once

#include "platform/desktop.h"

namespace kzo::shipping {

// Marks the parcels sent, and tells the user of the file if there is one.
void exportPacks(const QString& folder, bool withEmail, Desktop& desktop);

} // namespace kzo::shipping
