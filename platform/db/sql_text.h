// SQL as text: names, literals, parameters and the statements of a script.
#pragma once

#include "platform/db/value.h"

#include <QStringList>

namespace kzo {

// A letter, then letters, digits, "_" or "$"; at most 31 characters.
bool isPlainIdentifier(const QString& name);
// The name itself, or an error when it is not plain.
const QString& checkedIdentifier(const QString& name);

// The columns as a select list, each after the table's alias: "s.SCODE, s.SNAME".
QString columnList(const QString& alias, const QStringList& columns);

// Only for SQL that is stored, shown or handed over as text; everywhere else values are bound.
QString sqlLiteral(const Value& value);
// As sqlLiteral, for a script that a person copies and runs elsewhere: a character that a memo, a
// line or the clipboard may change on the way (line breaks and other controls, separators, a
// no-break space) goes as the hexadecimal of its UTF-8, so the text comes back exactly.
QString scriptLiteral(const Value& value);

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
