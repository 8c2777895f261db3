// SQL as text: names, literals, parameters and the statements of a script.
#pragma once

#include "platform/db/value.h"

#include <QStringList>

namespace kzo {

// A letter, then letters, digits, "_" or "$"; at most 31 characters.
bool isPlainIdentifier(const QString& name);
// The name itself, or an error when it is not plain.
const QString& checkedIdentifier(const QString& name);

// Only for SQL that is stored, shown or handed over as text; everywhere else values are bound.
QString sqlLiteral(const Value& value);

struct ParsedSql {
    QString text;           // with "?" for every parameter
    QStringList names;      // of the distinct parameters, in capitals; empty for a "?"
    QList<int> occurrences; // for each "?" in the text, its index in names
    bool changesSchema = false;
};
ParsedSql parseSql(const QString& sql);

// Honours quotes, comments and SET TERM.
QStringList splitScript(const QString& script);

} // namespace kzo
