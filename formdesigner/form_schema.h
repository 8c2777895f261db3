// The tables, keys and generators of designed edit forms, and the statements that make them.
#pragma once

#include "host/design/edit_form.h"

namespace kzo::formdesigner {

// The first failed check of a definition that is about to be stored, or nothing. The key and its
// statement may be left empty for a form that takes the master's key.
std::optional<QString> missingPart(const EditFormDefinition& form);
// Names that enter a statement must be plain; the error says which one is not.
void checkNames(const EditFormDefinition& form);

// Why a name that the database is to make for the form is longer than it may be; empty when all
// fit. The table brings its keys PK_ and FK_..._REF (the latter only with a master to refer to) and
// its key column; where these are made from the table's name, the error says how long it may be.
QString tooLongName(const EditFormDefinition& form, bool makesTable, bool makesForeignKey,
                    const QString& generator);

QString createTableStatement(const EditFormDefinition& form);
QString foreignKeyStatement(const EditFormDefinition& form);

// The name in "GEN_ID(<name>,1)" of a next-id statement; empty when it draws no generator.
QString generatorOf(const QString& nextIdSql, bool trimmed = true);
// "Use generator": the statement that draws the key's own generator.
QString generatorStatement(const QString& primaryKey);

// While a new definition's table is typed, its key and statement follow the name.
struct DerivedKeys {
    QString primaryKey;
    QString nextIdSql;
};
DerivedKeys followTableName(const QString& typedTable, const DerivedKeys& current);

// The database type that a new column gets, as the designer lists them.
inline const QStringList columnTypes{"STRING",   "SMALLINT", "INTEGER",  "FLOAT", "DATE",
                                     "DATETIME", "BLOB",     "LARGEINT", ""};
// The name in that list of a column's type.
QString typeNameOf(ColumnType type);
// Empty for the empty type. Size and scale must be numbers where the type has them.
QString addColumnStatement(const QString& table, const QString& column, const QString& type,
                           const QString& size, const QString& scale);

// Why the table must stay when its definition is deleted; empty when it may go.
QString reasonToKeep(const EditFormDefinition& form);

// The caption of a field made from a column: "WSTOCK_GROUP" gives "Wstock group".
QString captionFromColumn(const QString& column);
// One field for every column but the first, in rows of seven from left 10, top 20. The ids follow
// on from the highest one given.
DesignedFields fieldsFromColumns(const Columns& columns, int highestId);

} // namespace kzo::formdesigner
