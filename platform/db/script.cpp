/*
 * Splits a script and executes its statements in order, where both functions share one loop and
 * differ only in what an error does.
 */
#include "platform/db/script.h"

#include "platform/db/sql_text.h"
#include "platform/db/statement.h"

namespace kzo {

void runScript(Connection& connection, const QString& script)
{
    // Throwing from the handler leaves the loop, so the remaining statements are not run.
    runScriptPastErrors(connection, script, [](const DatabaseError& error) { throw error; });
}

void runScriptPastErrors(Connection& connection, const QString& script,
                         const std::function<void(const DatabaseError&)>& onError)
{
    for (const QString& sql : splitScript(script)) {
        try {
            Statement(connection, sql).execute();
        } catch (const DatabaseError& error) {
            if (onError)
                onError(error);
        }
    }
}

} // namespace kzo
