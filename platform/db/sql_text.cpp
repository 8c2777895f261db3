/*
 * Scans SQL just closely enough to find parameters, the ends of statements and the first keyword,
 * and writes names and values as SQL text. The scanning loops move on with skipToken, so a "?",
 * ":name" or terminator inside quotes or a comment is passed over. parseSql prepares one statement
 * for the engine, and splitScript cuts a script into such statements.
 */
#include "platform/db/sql_text.h"

#include "platform/error.h"

#include <QRegularExpression>

namespace kzo {
namespace {

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

// When the closing text is missing the rest of the SQL counts as inside, so the callers' loops
// still end.
qsizetype positionAfter(QStringView sql, QStringView closing, qsizetype from)
{
    const auto found = sql.indexOf(closing, from);
    return found < 0 ? sql.size() : found + closing.size();
}

// Returns the same position when no comment starts there, which callers use as the test for one.
qsizetype skipComment(QStringView sql, qsizetype at)
{
    if (sql.mid(at).startsWith(u"--"))
        return positionAfter(sql, u"\n", at);
    if (sql.mid(at).startsWith(u"/*"))
        return positionAfter(sql, u"*/", at + 2);
    return at;
}

// The end of the comment, quoted text or single character that starts here.
qsizetype skipToken(QStringView sql, qsizetype at)
{
    // A doubled quote needs no special care: 'it''s' is scanned as two quoted texts side by side
    // and ends at the same place.
    if (sql[at] == u'\'' || sql[at] == u'"')
        return positionAfter(sql, sql.mid(at, 1), at + 1);
    return std::max(skipComment(sql, at), at + 1);
}

// The statement from its first word on.
QString withoutLead(QStringView sql)
{
    qsizetype at = 0;
    while (at < sql.size() && (sql[at].isSpace() || skipComment(sql, at) > at))
        at = skipToken(sql, at);
    return sql.mid(at).trimmed().toString();
}

// Empty when no letter, digit or underscore follows.
QStringView nameAt(QStringView sql, qsizetype start)
{
    auto end = start;
    while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
        ++end;
    return sql.mid(start, end - start);
}

} // namespace

bool isPlainIdentifier(const QString& name)
{
    // \z and not $, which would also accept a line break at the end.
    static const QRegularExpression plain(R"(\A[A-Za-z][A-Za-z0-9_$]{0,30}\z)");
    return plain.match(name).hasMatch();
}

const QString& checkedIdentifier(const QString& name)
{
    if (!isPlainIdentifier(name))
        throw Error("'" + name + "' is geen geldige naam in de database.");
    return name;
}

// Alias t with columns a and b gives "t.a, t.b". The list must not be empty, or a bare "t."
// remains.
QString columnList(const QString& alias, const QStringList& columns)
{
    return alias + u'.' + columns.join(", " + alias + u'.');
}

// Quotes inside a text are doubled: O'Brien becomes 'O''Brien'. Kinds without a case of their own,
// such as a boolean, go as quoted text.
QString sqlLiteral(const Value& value)
{
    const auto quoted = [](QString text) { return u'\'' + text.replace(u'\'', "''") + u'\''; };
    if (value.isNull())
        return "null";
    if (value.isNumber())
        return value.toDecimal().toPlainText();
    if (value.holds<QByteArray>())
        return u'x' + quoted(QString::fromLatin1(value.toBytes().toHex()));
    if (value.holds<QDate>())
        return quoted(value.toDate().toString(Qt::ISODate));
    if (value.holds<QTime>())
        return quoted(value.toTime().toString(Qt::ISODateWithMs));
    if (value.holds<Value::Timestamp>()) {
        return quoted(value.toDate().toString(Qt::ISODate) + u' '
                      + value.toTime().toString(Qt::ISODateWithMs));
    }
    return quoted(value.toText());
}

// Cuts a text into runs of ordinary and of badly travelling characters and writes the latter in
// hexadecimal: a, line feed, b becomes 'a' || _utf8 x'0A' || 'b'.
QString scriptLiteral(const Value& value)
{
    if (!value.holds<QString>())
        return sqlLiteral(value);
    // Looking at single UTF-16 units is enough: surrogates are outside these ranges, so a pair is
    // not split over two runs.
    const auto travelsBadly = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
    };
    QStringList parts;
    QString run;
    bool isOdd = false;
    const auto endRun = [&] {
        if (run.isEmpty())
            return;
        parts.append(isOdd ? "_utf8 x'" + QString::fromLatin1(run.toUtf8().toHex().toUpper()) + "'"
                           : sqlLiteral(run));
        run.clear();
    };
    for (const QChar c : value.toText()) {
        if (travelsBadly(c.unicode()) != isOdd) {
            endRun();
            isOdd = !isOdd;
        }
        run += c;
    }
    endRun();
    return parts.isEmpty() ? sqlLiteral(QString()) : parts.join(" || ");
}

// Replaces each parameter by "?" and notes which value belongs there. "a = :x or b = :X or c = ?"
// gives the names X and an empty one, with occurrences 0, 0, 1.
ParsedSql parseSql(const QString& sql)
{
    static const auto schemaWord =
        pattern(R"(^(create|alter|drop|recreate|declare|grant|revoke|comment)\b)");
    static const auto blockWords = pattern(R"(^execute\s+block\b)");

    const QString statement = withoutLead(sql);
    // The text goes on untouched, since the body of a trigger or procedure has ":name" variables
    // of its own.
    if (schemaWord.match(statement).hasMatch())
        return {.text = sql, .changesSchema = true};
    // Inside a block, ":name" is one of its own variables.
    const bool hasNames = !blockWords.match(statement).hasMatch();

    ParsedSql parsed;
    for (qsizetype at = 0; at < sql.size();) {
        const QString name =
            hasNames && sql[at] == u':' ? nameAt(sql, at + 1).toString() : QString();
        if (name.isEmpty() && sql[at] != u'?') {
            const auto end = skipToken(sql, at);
            parsed.text += QStringView(sql).mid(at, end - at);
            at = end;
            continue;
        }
        if (name.isEmpty() || !parsed.names.contains(name.toUpper()))
            parsed.names.append(name.toUpper());
        // The last index, because each "?" adds another empty name: two of them must give 0 and 1,
        // where the first index would give 0 twice.
        parsed.occurrences.append(int(parsed.names.lastIndexOf(name.toUpper())));
        parsed.text += u'?';
        at += name.size() + 1;
    }
    return parsed;
}

// Cuts at the terminator, which "set term ^ ;" changes to "^" so that a procedure body can contain
// semicolons. Such a line is obeyed here and not returned. Pieces with nothing but blanks and
// comments are dropped.
QStringList splitScript(const QString& script)
{
    static const auto setTerm = pattern(R"(^set\s+term\s+(\S+)$)");

    QStringList statements;
    QString terminator = ";";
    for (QStringView rest = script; !rest.isEmpty();) {
        qsizetype end = 0;
        while (end < rest.size() && !rest.mid(end).startsWith(terminator))
            end = skipToken(rest, end);
        const QString statement = withoutLead(rest.left(end));
        // The last statement may lack a terminator, so the step is limited to what is left.
        rest = rest.mid(std::min(end + terminator.size(), rest.size()));
        if (const auto match = setTerm.match(statement); match.hasMatch())
            terminator = match.captured(1);
        else if (!statement.isEmpty())
            statements.append(statement);
    }
    return statements;
}

} // namespace kzo
