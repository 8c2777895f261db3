// The tables that the designers read their columns from: a search type's base query, with its
// aliases, and the column probe that both designers use.
#pragma once

#include "platform/db/row.h"

#include <QList>
#include <QString>

namespace kzo::formdesigner {

struct TableReference {
    QString table;
    QString alias;

    bool operator==(const TableReference&) const = default;
};

// The FROM clause, cut at its joins. Keywords are found in any case; any "ON", also one inside a
// word, starts another join part.
QList<TableReference> tablesOf(QString query);

// The columns of a table, in table order; none when it cannot be read, or the name is not one.
Columns columnsOf(const QString& table);

} // namespace kzo::formdesigner
