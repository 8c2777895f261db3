// The office's time database: where it is, how it is made, and the identity under which an
// administration is registered in it.
#pragma once

#include "platform/db/connection.h"

namespace kzo::accountancy {

// TIDORA.FDB beside the host's executable, unless the shared Wintral.ini names another database,
// user, password or server.
DatabaseAddress timeDatabaseAddress();

// An unreachable database is an error that says which one and why.
std::unique_ptr<Connection> openTimeDatabase(const DatabaseAddress& address);

// Makes the tables and generators in a new, empty database.
void createTimeTables(Connection& connection);

// The host connection's server name and database path, upper-cased.
QString administrationIdentity();

} // namespace kzo::accountancy
