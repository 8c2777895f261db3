/*
 * Runs one SQL text on a connection's attachment. The text is parsed at construction, prepared
 * when first needed, and then either executed once or walked through a cursor. open() chooses
 * between the two by hasCursor, and next() follows the walk state, leaving the current row in the
 * output message from which the column readers take their values. query(), queryRow() and
 * queryValue() are built on open() and next(). Both the attachment's side and the Statement can
 * end a walk, so the state also records an interruption.
 */
#include "platform/db/statement.h"

#include "platform/db/firebird/message.h"
#include "platform/db/sql_text.h"

#include <QScopeGuard>

namespace kzo {

using Firebird::IResultSet;
using Firebird::IStatement;
using firebird::status;

// Known to the attachment by address from constructor to destructor, so it must not move;
// Statement keeps it behind a unique_ptr.
class Statement::Handles final : public firebird::Prepared {
public:
    // Returned: the single row of a statement without a cursor, such as "insert ... returning".
    enum class Walk { Ended, Fetching, Returned, Interrupted };

    Handles(std::shared_ptr<firebird::Attachment> database, const QString& text)
        : attachment(std::move(database)), sql(parseSql(text)), params(sql.names.size())
    {
        attachment->add(this);
    }

    ~Handles()
    {
        unprepare();
        attachment->remove(this);
    }

    void prepare()
    {
        if (statement)
            return;
        // Filled in a local handle first. Should a metadata call throw, statement is still empty
        // and the next prepare() starts afresh.
        firebird::Handle<IStatement> fresh(
            attachment->handle().prepare(status(), attachment->transaction(), 0, sql.text.toUtf8(),
                                         SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA));
        input = firebird::Message(fresh->getInputMetadata(status()));
        output = firebird::Message(fresh->getOutputMetadata(status()));
        hasCursor = fresh->getFlags(status()) & IStatement::FLAG_HAS_CURSOR;
        statement = std::move(fresh);
    }

    void unprepare() noexcept override
    {
        // Compares cursorTransaction with itself, so an open cursor closes whatever its
        // transaction, and does so before its statement is freed.
        closeCursorOf(cursorTransaction);
        firebird::discard(statement, &IStatement::free);
    }

    void closeCursorOf(const Firebird::ITransaction* transaction) noexcept override
    {
        // A cursor of another transaction stays open. Without a cursor the state is left alone, so
        // a Returned row can still be handed out.
        if (cursor && transaction == cursorTransaction)
            endWalk(Walk::Interrupted);
    }

    void endWalk(Walk outcome = Walk::Ended) noexcept
    {
        firebird::discard(cursor, &IResultSet::close);
        walk = outcome;
    }

    // Given values replace the bound ones and stay for later runs; an empty list keeps what was
    // there. The count is that of the distinct names, so a name used twice takes one value.
    void take(const Params& given)
    {
        if (given.empty())
            return;
        if (given.size() != params.size()) {
            throw DatabaseError(QString("De SQL-opdracht heeft %1 parameters in plaats van %2.")
                                    .arg(params.size())
                                    .arg(given.size()));
        }
        params = given;
    }

    void writeParams()
    {
        // With occurrences 0, 1, 0 the first value goes to positions 0 and 2, the second to
        // position 1. Needs prepare() first, which creates the input message.
        for (int index = 0; index < sql.occurrences.size(); ++index)
            input.write(index, params[sql.occurrences[index]], *attachment);
    }

    std::shared_ptr<firebird::Attachment> attachment;
    // Must stay declared above params, whose size is taken from the names parsed here.
    const ParsedSql sql;
    Params params;
    firebird::Handle<IStatement> statement;
    firebird::Message input;
    firebird::Message output;
    bool hasCursor = false;
    firebird::Handle<IResultSet> cursor;
    // Not reset when a walk ends, so it has meaning only while cursor is set.
    Firebird::ITransaction* cursorTransaction = nullptr;
    Walk walk = Walk::Ended;
};

// Macros are expanded before parsing, so parameters that an expansion brings in are found too.
Statement::Statement(Connection& connection, const QString& sql)
    : handles_(std::make_unique<Handles>(connection.attachment_, connection.expandMacros(sql)))
{
}

// Defined here because unique_ptr needs the complete Handles to delete it.
Statement::~Statement() = default;

const QStringList& Statement::parameterNames() const
{
    return handles_->sql.names;
}

Statement& Statement::bind(const QString& name, const Value& value)
{
    const auto index = parameterNames().indexOf(name.toUpper());
    if (index < 0)
        throw DatabaseError("Parameter '" + name + "' is niet gevonden.");
    handles_->params[index] = value;
    return *this;
}

const std::shared_ptr<const Columns>& Statement::columns()
{
    handles_->prepare();
    return handles_->output.columns();
}

int Statement::execute(const Params& params)
{
    Handles& own = *handles_;
    own.endWalk();
    own.take(params);
    // Inside a writing transaction the run joins it and leaves the commit to its owner. Otherwise
    // it gets a transaction of its own, and an exception from run() skips the commit.
    if (own.attachment->isWriting())
        return run();
    Transaction transaction(own.attachment);
    const int affected = run();
    transaction.commit();
    return affected;
}

int Statement::run()
{
    Handles& own = *handles_;
    // Goes to the attachment as text, without being prepared and without parameters.
    if (own.sql.changesSchema) {
        own.attachment->changeSchema(own.sql.text);
        return 0;
    }
    own.prepare();
    // Executing a select fetches its first row and closes the cursor. queryRow() gets no Params,
    // so the values just taken are used, and open() takes its cursor path, so it does not come
    // back here.
    if (own.hasCursor) {
        queryRow();
        return 0;
    }
    own.writeParams();
    // A row that the statement returns lands in the output message, where open() leaves it for
    // next() to announce.
    own.statement->execute(status(), own.attachment->transaction(), own.input.metadata(),
                           own.input.data(), own.output.metadata(), own.output.data());
    return int(own.statement->getAffectedRecords(status()));
}

bool Statement::isSelect()
{
    handles_->prepare();
    return handles_->hasCursor;
}

void Statement::open(const Params& params)
{
    Handles& own = *handles_;
    own.prepare();
    // Checked before anything runs, so an update without returned columns changes nothing when it
    // is opened by mistake.
    if (own.output.columns()->size() == 0)
        throw DatabaseError("De SQL-opdracht geeft geen rijen: " + own.sql.text.trimmed());
    if (!own.hasCursor) {
        execute(params);
        // Set after execute(), which itself leaves the walk Ended.
        own.walk = Handles::Walk::Returned;
        return;
    }
    own.endWalk();
    own.take(params);
    own.writeParams();
    own.cursorTransaction = own.attachment->transaction();
    own.cursor.reset(own.statement->openCursor(status(), own.cursorTransaction,
                                               own.input.metadata(), own.input.data(),
                                               own.output.metadata(), 0));
    own.walk = Handles::Walk::Fetching;
}

// A Returned row is announced once: hasRow is read before endWalk() resets the state, so the
// second call gives false. The end of a cursor closes it in the same way. Interrupted remains, and
// throws again, until a new walk or close().
bool Statement::next()
{
    Handles& own = *handles_;
    if (own.walk == Handles::Walk::Interrupted)
        throw DatabaseError("Het lezen is onderbroken doordat de transactie is beëindigd.");
    if (own.walk == Handles::Walk::Fetching
        && own.cursor->fetchNext(status(), own.output.data()) == Firebird::IStatus::RESULT_OK) {
        return true;
    }
    const bool hasRow = own.walk == Handles::Walk::Returned;
    own.endWalk();
    return hasRow;
}

void Statement::close()
{
    handles_->endWalk();
}

Value Statement::operator[](int column) const
{
    return handles_->output.read(column, *handles_->attachment);
}

Value Statement::operator[](const QString& column) const
{
    return (*this)[handles_->output.columns()->indexOf(column)];
}

std::vector<Value> Statement::values() const
{
    const int count = handles_->output.columns()->size();
    std::vector<Value> values;
    values.reserve(count);
    for (int column = 0; column < count; ++column)
        values.push_back((*this)[column]);
    return values;
}

Row Statement::row() const
{
    return {handles_->output.columns(), values()};
}

Rows Statement::query(const Params& params)
{
    Rows rows;
    // No close() is needed after the loop, as the next() that gives false has ended the walk.
    for (open(params); next();)
        rows.push_back(row());
    return rows;
}

Row Statement::queryRow(const Params& params)
{
    // Only one row is fetched, so the cursor would stay open without this guard. The result is
    // built before the guard runs.
    const QScopeGuard closing([this] { close(); });
    open(params);
    return next() ? row() : Row(columns(), {});
}

Value Statement::queryValue(const Params& params)
{
    const QScopeGuard closing([this] { close(); });
    open(params);
    return next() ? (*this)[0] : Value();
}

} // namespace kzo
