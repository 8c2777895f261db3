// The tables that a search type's base query reads, with their aliases, for the column picker.
#pragma once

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

} // namespace kzo::formdesigner
