// Designed searches: their rows in KZO_SEARCH_FIELDS, and the SQL that their fields give.
#pragma once

#include "host/design/designed_field.h"

namespace kzo {

struct SearchType {
    QString name;
    QString baseQuery; // empty when there is no such type
    DesignedFields fields;
};

SearchType loadSearchType(const QString& name);

// The column that identifies a record of a kind: "DOCHEAD", "DEBTOR" or "CREDITOR".
QString keyColumnOf(const QString& kind);
// The names of the types whose query reads that kind's table and gives its key.
QStringList searchTypesFor(const QString& kind);

// The comparisons that a number or date field offers, as SQL writes them.
inline const QStringList comparisons{"=", ">=", "<=", ">", "<", "<>"};

// A period's value is its two ISO dates around this mark; either may be missing.
inline constexpr QChar periodMark = u'/';

// What a value in the field asks for; empty for null.
QString conditionFor(const DesignedField& field, const Value& value, const QString& comparison);

// The query narrowed by the condition, whether or not it has a "where" or an "order by".
QString withCondition(const QString& query, const QString& condition);

} // namespace kzo
