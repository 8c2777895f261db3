// Rows written out as INSERT statements for a script.
#include "host/routines/table_routines.h"
#include "platform/db/sql_text.h"

namespace kzo {

// Names and values grow in step, so a column that is left out is missing from both lists. The
// replacements are tested before the null check, so a replaced column is written even when its own
// value is null. For example, ID 5 and NAME null, with ID replaced by NEXT and withNulls off, give
// (ID) VALUES (NEXT).
QString TDatabaseTableRoutines::ExportAsSqlInsert(const Row& row, const QString& table,
                                                  bool withNulls, const QString& keyColumn,
                                                  const QString& keyExpression,
                                                  const QString& otherColumn,
                                                  const QString& otherExpression)
{
    QStringList names;
    QStringList values;
    for (int index = 0; index < row.columns().size(); ++index) {
        const QString& name = row.columns()[index].name;
        const Value& value = row[index];
        QString written;
        // An empty column name turns its replacement off. The expression goes in as SQL, without
        // quotes.
        if (!keyColumn.isEmpty() && name.compare(keyColumn, Qt::CaseInsensitive) == 0)
            written = keyExpression;
        else if (!otherColumn.isEmpty() && name.compare(otherColumn, Qt::CaseInsensitive) == 0)
            written = otherExpression;
        else if (value.isNull() && !withNulls)
            continue;
        else
            written = scriptLiteral(value);
        names.append(name);
        values.append(written);
    }
    return "INSERT INTO " + checkedIdentifier(table) + " (" + names.join(", ") + ") VALUES ("
           + values.join(", ") + ");";
}

} // namespace kzo
