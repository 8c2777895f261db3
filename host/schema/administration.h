// Makes a new administration: the tables, countries, journals and the first accounts.
#pragma once

#include "platform/db/connection.h"

namespace kzo {

// The connection is to an empty database.
void createAdministration(Connection& connection);

// Whether the table is one of the host's own rather than a plug-in's or a user's.
bool isHostTable(const QString& table);

} // namespace kzo
