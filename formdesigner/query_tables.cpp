/*
 * Reads table and alias pairs out of a query's text, and a table's columns from the database.
 * tablesOf cuts the text down to its FROM clause, takes the part before the first JOIN as one
 * reference, then walks from ON to ON for the joined tables; referenceIn splits a part at its
 * blanks. columnsOf works on a bare table name.
 */
#include "formdesigner/query_tables.h"

#include "host/core_link.h"
#include "platform/db/sql_text.h"

namespace kzo::formdesigner {
namespace {

TableReference referenceIn(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {text, text};
    const QString table = text.left(blank);
    QString alias = text.mid(blank + 1);
    if (const qsizetype next = alias.indexOf(u' '); next >= 0)
        alias = alias.left(next);
    return {table, alias.isEmpty() ? table : alias};
}

void cutFrom(QString& query, const QString& keyword)
{
    if (const qsizetype at = query.toUpper().indexOf(keyword); at >= 0)
        query = query.left(at);
}

} // namespace

QList<TableReference> tablesOf(QString query)
{
    if (const qsizetype from = query.toUpper().indexOf("FROM"); from >= 0)
        query = query.mid(from + 5);
    for (const char* keyword : {"WHERE", "HAVING", "GROUP BY"})
        cutFrom(query, keyword);
    query = query.trimmed();

    QList<TableReference> tables;
    QString first;
    if (const qsizetype join = query.toUpper().indexOf("JOIN"); join >= 0) {
        first = query.left(join).toUpper();
        for (const char* word : {"LEFT", "RIGHT", "INNER", "OUTER"})
            first.remove(word);
        first = first.trimmed();
    } else {
        first = query;
    }
    tables.append(referenceIn(first));

    // With "DOC A JOIN ITEM B ON A.X = B.Y" the first pass takes "ITEM B" and leaves "A.X = B.Y",
    // which ends the loop.
    while (query.toUpper().contains("ON")) {
        const qsizetype on = query.toUpper().indexOf(" ON ");
        QString part = on < 0 ? QString() : query.left(on).toUpper();
        query = on < 0 ? query.mid(2) : query.mid(on + 3);
        if (const qsizetype join = part.indexOf("JOIN"); join >= 0)
            part = part.mid(join + 5);
        else if (on < 0)
            part.clear();
        part = part.trimmed();
        tables.append(referenceIn(part));
    }
    return tables;
}

Columns columnsOf(const QString& table)
{
    // The name becomes part of the statement's text, so it has to be a plain one.
    if (!isPlainIdentifier(table))
        return {};
    try {
        return hostConnection().describe("select * from " + table + " where 1 = 0 ");
    } catch (const DatabaseError&) {
        return {};
    }
}

} // namespace kzo::formdesigner
