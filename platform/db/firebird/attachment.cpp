/*
 * Holds one connection to a Firebird database and at most two transactions on it: a read-only one,
 * started when first needed and shared by reads, and a writing one. depth_ counts the nested
 * levels: the first starts the writing transaction, and deeper ones are savepoints in it. Two
 * attachments can share one writing transaction, and then begin and end it together through the
 * static functions. Cursors are closed before their transaction ends, and statements are
 * unprepared around schema changes.
 */
#include "platform/db/firebird/attachment.h"

#include <QFileInfo>

#include <sanitizer/lsan_interface.h>

namespace kzo::firebird {
namespace {

using Firebird::IAttachment;
using Firebird::ITransaction;
using Firebird::IXpbBuilder;

// What another workstation holds is told after this wait, which outlasts an ordinary save there.
constexpr unsigned char lockWaitSeconds = 3;
constexpr int connectSeconds = 15;
constexpr int pageSize = 16384;

// The client library's objects are freed through dispose(), not delete.
struct Dispose {
    void operator()(Firebird::IDisposable* object) const { object->dispose(); }
};

// A conflict waits a little for the other attachment, in case it ends soon.
std::vector<unsigned char> writingOptions()
{
    // The 1 is the length in bytes of the wait that follows it. With rec_version a reader gets the
    // last committed version of a row that another transaction is changing.
    return {isc_tpb_version3,
            isc_tpb_write,
            isc_tpb_read_committed,
            isc_tpb_rec_version,
            isc_tpb_wait,
            isc_tpb_lock_timeout,
            1,
            lockWaitSeconds};
}

std::unique_ptr<IXpbBuilder, Dispose> optionsFor(const DatabaseAddress& address, OpenMode mode)
{
    std::unique_ptr<IXpbBuilder, Dispose> options(
        master().getUtilInterface()->getXpbBuilder(status(), IXpbBuilder::DPB, nullptr, 0));
    // The constructor passes the name as UTF-8, and this tells the engine so.
    options->insertTag(status(), isc_dpb_utf8_filename);
    options->insertString(status(), isc_dpb_lc_ctype, "UTF8");
    options->insertInt(status(), isc_dpb_sql_dialect, SQL_DIALECT_V6);
    options->insertString(status(), isc_dpb_user_name, address.user.toUtf8());
    if (address.server.isEmpty()) {
        // Or a file that does not open is tried on a local server, whose error then hides ours.
        options->insertString(status(), isc_dpb_config, "Providers=Engine12");
    } else {
        // Sent only to a server, since the embedded engine does not check passwords.
        options->insertString(status(), isc_dpb_password, address.password.toUtf8());
        options->insertInt(status(), isc_dpb_connect_timeout, connectSeconds);
    }
    if (mode != OpenMode::Existing) {
        options->insertString(status(), isc_dpb_set_db_charset, "UTF8");
        options->insertInt(status(), isc_dpb_page_size, pageSize);
        // Gives 1 for Create and 0 for CreateScratch.
        options->insertInt(status(), isc_dpb_force_write, mode == OpenMode::Create);
    }
    return options;
}

QString reasonFor(const DatabaseError& error, const DatabaseAddress& address, OpenMode mode)
{
    // Only a local file can be judged here; a path on a server means nothing on this machine.
    const bool isFile = mode == OpenMode::Existing && address.server.isEmpty();
    if (error.hasCode(isc_login))
        return "de gebruikersnaam of het wachtwoord is onjuist.";
    if (error.hasCode(isc_network_error))
        return "de server is niet bereikbaar.";
    if (error.hasCode(isc_already_opened))
        return "het bestand is in gebruik door een ander programma.";
    // An I/O error other than a failed open means that the file opened but could not be read. A
    // failed open goes on to the test whether the file exists.
    if (error.hasCode(isc_bad_db_format) || error.hasCode(isc_wrong_ods)
        || error.hasCode(isc_db_corrupt)
        || (error.hasCode(isc_io_error) && !error.hasCode(isc_io_open_err) && isFile)) {
        return "het bestand is beschadigd of is geen database.";
    }
    if (isFile && !QFileInfo::exists(address.database))
        return "het bestand bestaat niet.";
    return error.message();
}

} // namespace

Attachment::Attachment(const DatabaseAddress& address, OpenMode mode)
{
#ifdef __SANITIZE_ADDRESS__
    // At its first attachment the client library opens two converters that it never closes.
    const __lsan::ScopedDisabler notOurLeak;
#endif
    const auto options = optionsFor(address, mode);
    const Handle<Firebird::IProvider> provider(master().getDispatcher());
    const QByteArray name = address.toText().toUtf8();
    const unsigned length = options->getBufferLength(status());
    // The buffer belongs to options, which must therefore live until the call below returns.
    const unsigned char* buffer = options->getBuffer(status());
    try {
        handle_.reset(mode == OpenMode::Existing
                          ? provider->attachDatabase(status(), name, length, buffer)
                          : provider->createDatabase(status(), name, length, buffer));
    } catch (const DatabaseError& error) {
        // The new error carries only text: hasCode() finds nothing in it.
        throw DatabaseError("Kan database \"" + address.toText()
                            + "\" niet openen: " + reasonFor(error, address, mode));
    }
}

// Transactions end before the detach, which the engine refuses while one is active. depth_ is left
// as it is, so that Transactions still open can count down, and handle() throws from here on.
void Attachment::close() noexcept
{
    releaseTables();
    discard(writing_, &ITransaction::rollback);
    discard(handle_, &IAttachment::detach);
}

IAttachment& Attachment::handle()
{
    if (!handle_)
        throw DatabaseError("De database is gesloten.");
    return *handle_;
}

Handle<ITransaction> Attachment::start(const std::vector<unsigned char>& options)
{
    return Handle<ITransaction>(
        handle().startTransaction(status(), unsigned(options.size()), options.data()));
}

ITransaction* Attachment::transaction()
{
    // Reads inside a writing transaction must use it, or they would not see its uncommitted
    // changes.
    if (writing_)
        return writing_.get();
    if (!reading_) {
        reading_ =
            start({isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version});
    }
    return reading_.get();
}

// Runs in the writing transaction, so a begin() must have come first.
void Attachment::execute(const QString& sql)
{
    handle().execute(status(), writing_.get(), 0, sql.toUtf8(), SQL_DIALECT_V6, nullptr, nullptr,
                     nullptr, nullptr);
}

// Named after the depth outside the new level: the second begin() sets LEVEL_1 at depth 1 and
// raises it to 2; its rollBack() lowers it to 1 and so names LEVEL_1 again.
QString Attachment::savepoint() const
{
    return "savepoint LEVEL_" + QString::number(depth_);
}

void Attachment::begin(const QString& protectedTable)
{
    if (depth_ == 0) {
        std::vector<unsigned char> options = writingOptions();
        if (!protectedTable.isEmpty()) {
            // The option is a lock tag, one byte for the length, the name, and then the kind of
            // lock. The name is in upper case, as the engine stores unquoted names.
            const QByteArray name = protectedTable.toUpper().toUtf8();
            options.push_back(isc_tpb_lock_write);
            options.push_back(static_cast<unsigned char>(name.size()));
            options.insert(options.end(), name.begin(), name.end());
            options.push_back(isc_tpb_protected);
        }
        writing_ = start(options);
    } else {
        if (!protectedTable.isEmpty())
            throw DatabaseError(
                "Een tabel kan alleen voor een hele transactie worden vastgehouden.");
        execute(savepoint());
    }
    // Raised last, so a begin that throws leaves the depth unchanged.
    ++depth_;
}

void Attachment::commit()
{
    if (depth_ == 1) {
        // Throws if the database was closed meanwhile, so that lost work is not reported as
        // committed.
        handle();
        prepareToEndWriting();
        // An error here skips the count below, so Transaction's destructor can still call
        // rollBack() for this level.
        finish(writing_, &ITransaction::commit);
    }
    // A savepoint need not be released: the next one of its level takes its place.
    --depth_;
}

void Attachment::rollBack() noexcept
{
    if (--depth_ == 0) {
        prepareToEndWriting();
        discard(writing_, &ITransaction::rollback);
        return;
    }
    try {
        execute("rollback to " + savepoint());
    } catch (const DatabaseError&) {
        // What could not be undone must never be committed.
        close();
    }
}

void Attachment::begin(Attachment& one, Attachment& two)
{
    // Inside a transaction that the two already share, each sets its own savepoint. If either is
    // in any other transaction, they cannot be joined any more.
    if (one.depth_ > 0 || two.depth_ > 0) {
        if (one.partner_ != &two)
            throw DatabaseError("Twee databases krijgen alleen samen een transactie als geen van "
                                "beide er al een heeft.");
        one.begin();
        two.begin();
        return;
    }
    const std::vector<unsigned char> options = writingOptions();
    std::unique_ptr<Firebird::IDtcStart, Dispose> builder(
        master().getDtc()->startBuilder(status()));
    for (Attachment* attachment : {&one, &two})
        builder->addWithTpb(status(), &attachment->handle(), unsigned(options.size()),
                            options.data());
    Handle<ITransaction> started(builder->start(status()));
    // A builder that has started its transaction is gone.
    (void)builder.release();
    // Both handles refer to the same transaction and each releases it once, so a second reference
    // is needed.
    started->addRef();
    two.writing_.reset(started.get());
    one.writing_ = std::move(started);
    one.partner_ = &two;
    two.partner_ = &one;
    one.depth_ = two.depth_ = 1;
}

void Attachment::commit(Attachment& one, Attachment& two)
{
    if (one.depth_ > 1) {
        one.commit();
        two.commit();
        return;
    }
    // Both are checked before anything is ended, so a closed partner stops the commit for both.
    one.handle();
    two.handle();
    one.prepareToEndWriting();
    two.prepareToEndWriting();
    // Both databases are prepared before either commits.
    finish(one.writing_, &ITransaction::commit);
    // The shared transaction was ended once, through one; the second handle is only released here.
    // After a failed commit this is not reached, and rollBack still finds the pair joined.
    part(one, two);
}

void Attachment::rollBack(Attachment& one, Attachment& two) noexcept
{
    if (one.depth_ > 1) {
        one.rollBack();
        two.rollBack();
        return;
    }
    one.prepareToEndWriting();
    two.prepareToEndWriting();
    discard(one.writing_, &ITransaction::rollback);
    part(one, two);
}

void Attachment::part(Attachment& one, Attachment& two) noexcept
{
    one.writing_.reset();
    two.writing_.reset();
    one.partner_ = two.partner_ = nullptr;
    one.depth_ = two.depth_ = 0;
}

void Attachment::changeSchema(const QString& sql)
{
    // Our own prepared statements and reading transaction could keep the table in use and block
    // the change.
    releaseTables();
    // Has prepareToEndWriting release the tables once more, for statements prepared between this
    // change and the end of the transaction.
    schemaChanged_ = true;
    execute(sql);
}

void Attachment::releaseTables() noexcept
{
    for (Prepared* statement : statements_)
        statement->unprepare();
    discard(reading_, &ITransaction::commit);
}

void Attachment::endReading() noexcept
{
    if (!reading_)
        return;
    // Only cursors of the reading transaction are closed; unlike in releaseTables, the statements
    // stay prepared.
    for (Prepared* statement : statements_)
        statement->closeCursorOf(reading_.get());
    discard(reading_, &ITransaction::commit);
}

void Attachment::prepareToEndWriting() noexcept
{
    // Clears the flag as it reads it, so later transactions keep their prepared statements.
    if (std::exchange(schemaChanged_, false))
        releaseTables();
    for (Prepared* statement : statements_)
        statement->closeCursorOf(writing_.get());
}

} // namespace kzo::firebird
