// An open database with its two transactions, shared by a Connection and its statements.
#pragma once

#include "platform/db/firebird/client.h"

#include <set>
#include <vector>

namespace kzo::firebird {

// What the attachment must be able to ask of a statement.
class Prepared {
public:
    // Lets go of the tables; the statement prepares itself again at its next use.
    virtual void unprepare() noexcept = 0;
    virtual void closeCursorOf(const Firebird::ITransaction* transaction) noexcept = 0;

protected:
    ~Prepared() = default;
};

class Attachment {
public:
    Attachment(const DatabaseAddress& address, OpenMode mode);
    ~Attachment() { close(); }

    void close() noexcept;
    bool isOpen() const { return handle_ != nullptr; }
    Firebird::IAttachment& handle();

    // The writing transaction while one is open, else the shared reading one.
    Firebird::ITransaction* transaction();
    bool isWriting() const { return depth_ > 0; }

    // These nest: the inner levels are savepoints. The outer level may keep every other attachment
    // from writing to one table until it ends.
    void begin(const QString& protectedTable = {});
    void commit();
    void rollBack() noexcept;
    // The same over two databases: their outer level is one transaction, which commits on both or
    // on neither, and their inner levels are savepoints on each.
    static void begin(Attachment& one, Attachment& two);
    static void commit(Attachment& one, Attachment& two);
    static void rollBack(Attachment& one, Attachment& two) noexcept;

    void changeSchema(const QString& sql);
    // Lets the shared reading transaction go, with the tables that it read; a walk on it ends. The
    // next read starts a new one.
    void endReading() noexcept;

    void add(Prepared* statement) { statements_.insert(statement); }
    void remove(Prepared* statement) { statements_.erase(statement); }

private:
    Handle<Firebird::ITransaction> start(const std::vector<unsigned char>& options);
    void execute(const QString& sql);
    QString savepoint() const;
    void releaseTables() noexcept;
    void prepareToEndWriting() noexcept;
    // Once the one transaction over both has ended.
    static void part(Attachment& one, Attachment& two) noexcept;

    Handle<Firebird::IAttachment> handle_;
    Handle<Firebird::ITransaction> reading_;
    Handle<Firebird::ITransaction> writing_;
    int depth_ = 0;
    // The other attachment of a transaction over two databases; both hold a reference to it.
    Attachment* partner_ = nullptr;
    bool schemaChanged_ = false;
    std::set<Prepared*> statements_;
};

} // namespace kzo::firebird
