/*
 * Answers questions about the schema, writes numbers and dates as SQL literals, and fills
 * templates. GetDatasetAsParamString turns a row into the name=value lines in which ReplaceParams
 * looks up its tags, so column names can serve as tag names.
 */
#include "host/routines/table_routines.h"

#include "host/core_link.h"
#include "host/routines/string_routines.h"
#include "platform/db/sql_text.h"
#include "platform/ui/bound_editors.h"

namespace kzo {

bool TDatabaseTableRoutines::TableExists(const QString& table)
{
    return hostConnection().tableExists(table);
}

bool TDatabaseTableRoutines::FieldExists(const QString& table, const QString& column)
{
    return hostConnection().columnExists(table, column);
}

QString TDatabaseTableRoutines::GetFirebirdsSqlForFloat(Decimal number)
{
    return sqlLiteral(number);
}

QString TDatabaseTableRoutines::GetFirebirdsSqlForDate(QDate date)
{
    return sqlLiteral(date);
}

QString TDatabaseTableRoutines::ReplaceParams(const QString& text, const NameValues& params)
{
    return TDataBaseStringRoutines::ReplaceTags(
        text, [&](const QString& name) { return params.find(name); });
}

NameValues TDatabaseTableRoutines::GetDatasetAsParamString(const Row& row)
{
    QStringList lines;
    for (int index = 0; index < row.columns().size(); ++index) {
        const Column& column = row.columns()[index];
        // An entry takes one line, so a break inside a value would start a new entry. The lines
        // "a" and "b" in NOTE become "NOTE=a b".
        lines.append(column.name + u'=' + splitLines(displayText(row[index], column)).join(u' '));
    }
    return NameValues(joinLines(lines));
}

} // namespace kzo
