// An open Firebird database. Its statements stay prepared, so calling with the same SQL is cheap.
// A write commits at once unless a Transaction is open.
#pragma once

#include "platform/db/row.h"
#include "platform/error.h"

#include <QMap>

#include <unordered_map>

namespace kzo {

namespace firebird {
class Attachment;
}
class Statement;

class DatabaseError : public Error {
public:
    explicit DatabaseError(const QString& message, QList<long> codes = {},
                           bool isInUseElsewhere = false);
    ~DatabaseError() override;

    bool hasCode(long code) const { return codes_.contains(code); }
    // Another attachment holds the row or table: the same may succeed a little later.
    bool isInUseElsewhere() const { return isInUseElsewhere_; }

private:
    QList<long> codes_;
    bool isInUseElsewhere_;
};

struct DatabaseAddress {
    QString server; // "host" or "host/port"; empty for a file that this process opens itself
    QString database;
    QString user = "SYSDBA";
    QString password;

    QString toText() const { return server.isEmpty() ? database : server + u':' + database; }
};

enum class OpenMode {
    Existing,
    Create,
    CreateScratch, // commits do not wait for the disk
};

class Connection {
public:
    explicit Connection(DatabaseAddress address, OpenMode mode = OpenMode::Existing);
    ~Connection();

    const DatabaseAddress& address() const { return address_; }
    bool isOpen() const;

    // "{name}" in any later statement stands for the text.
    void setMacro(const QString& name, const QString& text);

    // Gives the number of rows affected.
    int execute(const QString& sql, const Params& params = {});
    Rows query(const QString& sql, const Params& params = {});
    // The first row, and its first column; null when there is none.
    Row queryRow(const QString& sql, const Params& params = {});
    Value queryValue(const QString& sql, const Params& params = {});

    void insert(const QString& table, const Fields& fields);
    int update(const QString& table, const Fields& fields, const Field& key);
    int nextId(const QString& generator);

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    bool generatorExists(const QString& generator);
    // The columns that the query would give, without running it.
    Columns describe(const QString& sql);
    // Drops the kept statements that name the table, so that another attachment may alter or drop
    // it once this one no longer shows it.
    void releaseTable(const QString& table);

private:
    friend class DataSet;
    friend class Statement;
    friend class Transaction;

    Statement& prepared(const QString& sql);
    QString expandMacros(QString sql) const;

    DatabaseAddress address_;
    std::shared_ptr<firebird::Attachment> attachment_;
    QMap<QString, QString> macros_;
    std::unordered_map<QString, std::unique_ptr<Statement>> statements_;
};

// All or nothing: rolls back unless committed. A nested one is a savepoint.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    // Other attachments may read the table but not write to it until this one ends, and one that
    // holds it the same way waits for this one. Only the outer level can hold a table.
    Transaction(Connection& connection, const QString& protectedTable);
    // One transaction over both databases, with their statements and data sets: it commits on both
    // or on neither. A nested one on either, or on both, is a savepoint.
    Transaction(Connection& one, Connection& two);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    friend class Statement;
    explicit Transaction(std::shared_ptr<firebird::Attachment> attachment,
                         const QString& protectedTable = {});

    std::shared_ptr<firebird::Attachment> attachment_;
    std::shared_ptr<firebird::Attachment> partner_;
};

} // namespace kzo
