/*
 * Calls with SQL text find or create a prepared statement under that text and run it; insert,
 * update and nextId build their SQL first and then take the same road. Values travel as
 * parameters, while table and column names are pasted into the text and so are checked. A
 * Transaction shares ownership of the attachment, opens a level on construction and rolls it back
 * on destruction unless commit succeeded.
 */
#include "platform/db/connection.h"

#include <QRegularExpression>

#include "platform/db/firebird/attachment.h"
#include "platform/db/sql_text.h"
#include "platform/db/statement.h"

namespace kzo {
namespace {

// At this number the whole cache is emptied, rather than the oldest statement dropped.
constexpr std::size_t mostPrepared = 300;

QStringList namesOf(const Fields& fields)
{
    QStringList names;
    for (const Field& field : fields)
        names.append(field.column);
    return names;
}

// Keeps the order of namesOf, so that the nth placeholder gets the nth value.
Params valuesOf(const Fields& fields)
{
    Params values;
    for (const Field& field : fields)
        values.push_back(field.value);
    return values;
}

// Names are checked when their statement is first prepared, which keeps a repeated write cheap.
void checkNames(const QString& table, const QStringList& columns)
{
    checkedIdentifier(table);
    for (const QString& column : columns)
        checkedIdentifier(column);
}

} // namespace

DatabaseError::DatabaseError(const QString& message, QList<long> codes, bool isInUseElsewhere)
    : Error(message), codes_(std::move(codes)), isInUseElsewhere_(isInUseElsewhere)
{
}

DatabaseError::~DatabaseError() = default;

Connection::Connection(DatabaseAddress address, OpenMode mode)
    : address_(std::move(address)),
      attachment_(std::make_shared<firebird::Attachment>(address_, mode))
{
}

Connection::~Connection()
{
    // A Transaction may still share the attachment, so letting go of our share would not be sure
    // to detach.
    attachment_->close();
}

bool Connection::isOpen() const
{
    return attachment_->isOpen();
}

void Connection::setMacro(const QString& name, const QString& text)
{
    macros_.insert(u'{' + name + u'}', text);
    // Statements are kept under the SQL before expansion, so one made with the old text would be
    // found again.
    statements_.clear();
}

QString Connection::expandMacros(QString sql) const
{
    if (!sql.contains(u'{'))
        return sql;
    // Macros are replaced in key order, so a text may use only macros that sort after its own:
    // with {A} = "x {B}" and {B} = "y", "{A}" becomes "x y", but an {A} inside the text of {B}
    // stays as it is.
    for (const auto& [macro, text] : macros_.asKeyValueRange())
        sql.replace(macro, text, Qt::CaseInsensitive);
    return sql;
}

void Connection::releaseTable(const QString& table)
{
    // Matches the whole name, quoted or not: ORDERS is found in "from orders o" but not in
    // ORDERS_OLD, since _ and $ count as part of a name.
    const QRegularExpression name("(^|[^A-Z0-9_$])\"?" + QRegularExpression::escape(table.toUpper())
                                      + "\"?($|[^A-Z0-9_$])",
                                  QRegularExpression::CaseInsensitiveOption);
    std::erase_if(statements_, [&](const auto& kept) { return kept.first.contains(name); });
    // The shared reading transaction holds what it read, too.
    attachment_->endReading();
}

// The reference lasts until the statement leaves the cache, through setMacro, releaseTable or a
// full cache, so callers use it at once and do not keep it.
Statement& Connection::prepared(const QString& sql)
{
    if (const auto found = statements_.find(sql); found != statements_.end())
        return *found->second;
    if (statements_.size() >= mostPrepared)
        statements_.clear();
    return *statements_.emplace(sql, std::make_unique<Statement>(*this, sql)).first->second;
}

int Connection::execute(const QString& sql, const Params& params)
{
    return prepared(sql).execute(params);
}

Rows Connection::query(const QString& sql, const Params& params)
{
    return prepared(sql).query(params);
}

Row Connection::queryRow(const QString& sql, const Params& params)
{
    return prepared(sql).queryRow(params);
}

Value Connection::queryValue(const QString& sql, const Params& params)
{
    return prepared(sql).queryValue(params);
}

void Connection::insert(const QString& table, const Fields& fields)
{
    const QStringList columns = namesOf(fields);
    // Columns NAME and CITY give "(NAME, CITY) values (?, ?)".
    const QString sql = "insert into " + table + " (" + columns.join(", ") + ") values ("
                        + QStringList(columns.size(), "?").join(", ") + ")";
    if (!statements_.contains(sql))
        checkNames(table, columns);
    execute(sql, valuesOf(fields));
}

int Connection::update(const QString& table, const Fields& fields, const Field& key)
{
    const QStringList columns = namesOf(fields);
    // Columns A and B with key ID give "set A = ?, B = ? where ID = ?", which is why the key's
    // value goes last below.
    const QString sql =
        "update " + table + " set " + columns.join(" = ?, ") + " = ? where " + key.column + " = ?";
    if (!statements_.contains(sql))
        checkNames(table, columns + QStringList{key.column});
    Params values = valuesOf(fields);
    values.push_back(key.value);
    return execute(sql, values);
}

int Connection::nextId(const QString& generator)
{
    // RDB$DATABASE has exactly one row, so the generator steps once. A rollback does not give the
    // number back.
    return queryValue("select gen_id(" + checkedIdentifier(generator) + ", 1) from RDB$DATABASE")
        .toInt();
}

bool Connection::tableExists(const QString& table)
{
    // A name that is not plain gives false without a query. The system tables hold unquoted names
    // in upper case.
    return isPlainIdentifier(table)
           && queryRow("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?",
                       {table.toUpper()});
}

bool Connection::columnExists(const QString& table, const QString& column)
{
    return isPlainIdentifier(table) && isPlainIdentifier(column)
           && queryRow("select 1 from RDB$RELATION_FIELDS"
                       " where RDB$RELATION_NAME = ? and RDB$FIELD_NAME = ?",
                       {table.toUpper(), column.toUpper()});
}

bool Connection::generatorExists(const QString& generator)
{
    return isPlainIdentifier(generator)
           && queryRow("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = ?",
                       {generator.toUpper()});
}

Columns Connection::describe(const QString& sql)
{
    return *prepared(sql).columns();
}

Transaction::Transaction(Connection& connection) : Transaction(connection.attachment_) {}

Transaction::Transaction(Connection& connection, const QString& protectedTable)
    : Transaction(connection.attachment_, protectedTable)
{
}

Transaction::Transaction(Connection& one, Connection& two) : attachment_(one.attachment_)
{
    // With both on one attachment this is an ordinary level; partner_ stays null, so commit and
    // the destructor take the single path.
    if (two.attachment_ == attachment_) {
        attachment_->begin();
        return;
    }
    firebird::Attachment::begin(*attachment_, *two.attachment_);
    partner_ = two.attachment_;
}

Transaction::Transaction(std::shared_ptr<firebird::Attachment> attachment,
                         const QString& protectedTable)
    : attachment_(std::move(attachment))
{
    // If this throws, the destructor does not run, so a level that never began is not rolled back.
    attachment_->begin(protectedTable);
}

Transaction::~Transaction()
{
    if (attachment_ && partner_)
        firebird::Attachment::rollBack(*attachment_, *partner_);
    else if (attachment_)
        attachment_->rollBack();
}

void Transaction::commit()
{
    if (partner_)
        firebird::Attachment::commit(*attachment_, *partner_);
    else
        attachment_->commit();
    // Reached only when the commit succeeded; after an error the destructor still finds the
    // attachment and rolls back. A second commit on the same object is not allowed.
    attachment_.reset();
}

} // namespace kzo
