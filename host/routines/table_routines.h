// Questions about the schema, SQL literals, and templates filled from name=value lines.
#pragma once

#include "platform/db/row.h"
#include "platform/text/lines.h"

namespace kzo {

struct TDatabaseTableRoutines {
    static bool TableExists(const QString& table);
    static bool FieldExists(const QString& table, const QString& column);

    static QString GetFirebirdsSqlForFloat(Decimal number);
    static QString GetFirebirdsSqlForDate(QDate date);

    // Fills every tag, a name between "<@" and "@>", that one of the lines names.
    static QString ReplaceParams(const QString& text, const NameValues& params);
    // A line break inside a value becomes a blank.
    static NameValues GetDatasetAsParamString(const Row& row);

    // One INSERT statement, ended by ";", that writes the row again, with the values of up to two
    // columns replaced by SQL expressions. Without withNulls, columns that are null are left out.
    static QString ExportAsSqlInsert(const Row& row, const QString& table, bool withNulls,
                                     const QString& keyColumn, const QString& keyExpression,
                                     const QString& otherColumn = {},
                                     const QString& otherExpression = {});
};

} // namespace kzo
