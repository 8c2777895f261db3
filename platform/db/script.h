// Runs SQL scripts statement by statement.
#pragma once

#include "platform/db/connection.h"

#include <functional>

namespace kzo {

// Stops at the first failing statement; those before it stay done.
void runScript(Connection& connection, const QString& script);

// Goes on after a failing statement and hands its error to the function, if there is one.
void runScriptPastErrors(Connection& connection, const QString& script,
                         const std::function<void(const DatabaseError&)>& onError = {});

} // namespace kzo
