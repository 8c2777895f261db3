/*
 * Loads designed search types and builds the SQL that carries out a search. The stored row whose
 * column is "SQL" holds the base query, the others are its fields. A field and the value entered
 * for it become one condition, which is then fitted into the base query; an empty condition means
 * no restriction and leaves the query as it was.
 */
#include "host/design/search_type.h"

#include "host/core_link.h"
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace kzo {
namespace {

QRegularExpression words(const QString& pattern)
{
    // The brackets make the word boundaries hold for all alternatives of a pattern, not just the
    // first and last.
    return QRegularExpression("\\b(" + pattern + ")\\b", QRegularExpression::CaseInsensitiveOption);
}

// A query that cannot be prepared is still offered, so that its user gets to see why.
bool mayGive(const QString& query, const QString& column)
{
    try {
        return hostConnection().describe(query).contains(column);
    } catch (const DatabaseError&) {
        return true;
    }
}

QString textCondition(const DesignedField& field, const QString& text)
{
    const QString literal = sqlLiteral(text);
    // CONTAINING ignores case by itself; the other two tests need upper on both sides for that.
    if (field.SUseStringLike == "B")
        return field.SColumnOrigen + " containing " + literal;
    const QString test = field.SUseStringLike == "E" ? "starting with" : "=";
    return QString("upper(%1) %2 upper(%3)").arg(field.SColumnOrigen, test, literal);
}

QString periodCondition(const QString& column, const QString& period)
{
    // An end that is missing or no valid date leaves that side open; without both, the condition
    // is empty.
    const QDate first = QDate::fromString(period.section(periodMark, 0, 0), Qt::ISODate);
    const QDate last = QDate::fromString(period.section(periodMark, 1), Qt::ISODate);
    QStringList tests;
    if (first.isValid())
        tests.append(column + " >= " + sqlLiteral(first));
    // Testing below the next day keeps moments during the last day in: up to 2024-01-31 becomes <
    // 2024-02-01.
    if (last.isValid())
        tests.append(column + " < " + sqlLiteral(last.addDays(1)));
    return tests.join(" and ");
}

QString listCondition(const QString& column, const QString& keys)
{
    QStringList literals;
    // Keys are taken as they stand between the commas, blanks included.
    for (const QString& key : keys.split(u','))
        literals.append(sqlLiteral(key));
    return column + " in (" + literals.join(", ") + u')';
}

// The query with all that stands in quotes, comments or brackets made blank.
QString outerLevel(QString query)
{
    // Quoted texts and comments are tried before the single character, so a bracket inside them is
    // not counted. Blanks replace them one for one, so a position in the result is also valid in
    // the query itself.
    static const QRegularExpression token(R"('[^']*'|"[^"]*"|--[^\n]*|/\*.*?\*/|.)",
                                          QRegularExpression::DotMatchesEverythingOption);
    int depth = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(QString(query))) {
        const QStringView text = match.capturedView();
        // Raised before the blanking and lowered after it, so that both brackets are blanked along
        // with what they enclose.
        depth += text == u"(";
        if (depth > 0 || text.size() > 1)
            std::fill_n(query.begin() + match.capturedStart(), text.size(), u' ');
        depth -= text == u")";
    }
    return query;
}

} // namespace

SearchType loadSearchType(const QString& name)
{
    SearchType type{name};
    for (const Row& row : hostConnection().query(
             "select * from KZO_SEARCH_FIELDS where SFORMNAME = ? order by 1", {name})) {
        const DesignedField field = DesignedField::from(row);
        // Should there be more than one such row, the last one read counts.
        if (field.SColumnOrigen == "SQL")
            type.baseQuery = field.LLOOKUPSQL;
        else
            type.fields.append(field);
    }
    return type;
}

QString keyColumnOf(const QString& kind)
{
    return kind == "DOCHEAD" ? "WDOCID" : "WACCOUNTID";
}

QStringList searchTypesFor(const QString& kind)
{
    QStringList names;
    for (const Row& row : hostConnection().query("select SFORMNAME, LLOOKUPSQL from "
                                                 "KZO_SEARCH_FIELDS where SCOLUMNORIGEN = 'SQL' "
                                                 "order by 1")) {
        const QString query = row[1].toText();
        // The kind is matched literally and as a whole word. This test on the text goes first,
        // which spares the database a describe for queries that do not name the kind.
        if (query.contains(words(QRegularExpression::escape(kind)))
            && mayGive(query, keyColumnOf(kind)))
            names.append(row[0].toText());
    }
    return names;
}

// The comparison is used for the types that reach the end; S, B, IC and DX bring their own.
QString conditionFor(const DesignedField& field, const Value& value, const QString& comparison)
{
    const QString& column = field.SColumnOrigen;
    const QString& type = field.SControlType;
    if (value.isNull() || column.trimmed().isEmpty())
        return {};
    if (type == "S")
        return textCondition(field, value.toText().trimmed());
    // A null in the column counts as false.
    if (type == "B")
        return "coalesce(" + column + ", 0)" + (value.toBool() ? " <> 0" : " = 0");
    if (type == "IC")
        return listCondition(column, value.toText());
    if (type == "DX")
        return periodCondition(column, value.toText());
    // The cast drops the time of day, so a moment on the chosen day compares as equal to it.
    const QString operand = type == "D" ? "cast(" + column + " as date)" : column;
    return operand + u' ' + comparison + u' ' + sqlLiteral(value);
}

QString withCondition(const QString& query, const QString& condition)
{
    static const QRegularExpression where = words("where");
    static const QRegularExpression tail = words(R"(group\s+by|having|plan|order\s+by|rows|union)");
    if (condition.isEmpty())
        return query;
    const QString outer = outerLevel(query);
    // Words in subqueries, quotes and comments are blank here, so this finds the first closing
    // clause of the query itself.
    const qsizetype tailStart = outer.indexOf(tail);
    const qsizetype end = tailStart < 0 ? query.size() : tailStart;
    // capturedEnd is -1 when there is no where.
    const qsizetype start = where.match(outer.left(end)).capturedEnd();
    // The old condition goes into brackets, or an "or" in it would let rows past the new one:
    // "where X = 1 or Y = 2" becomes "where (X = 1 or Y = 2) and Z = 3". The line breaks end a --
    // comment that would otherwise swallow what is added.
    const QString head =
        start < 0 ? query.left(end) + "\nwhere "
                  : query.left(start) + " (" + query.mid(start, end - start) + "\n) and ";
    return head + condition + u'\n' + query.mid(end);
}

} // namespace kzo
