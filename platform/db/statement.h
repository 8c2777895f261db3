// One prepared SQL statement. Use it to walk a large result row by row or to bind by name;
// Connection's own calls serve the rest. A text that is too long for its column is an error.
#pragma once

#include "platform/db/connection.h"

namespace kzo {

class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    ~Statement();

    // In capitals; empty for a "?".
    const QStringList& parameterNames() const;
    // The value serves every later run that is given no Params.
    Statement& bind(const QString& name, const Value& value);

    // Gives the number of rows affected.
    int execute(const Params& params = {});
    Rows query(const Params& params = {});
    Row queryRow(const Params& params = {});
    Value queryValue(const Params& params = {});

    // for (statement.open(); statement.next();). A walk that starts inside a Transaction must end
    // before that transaction does.
    void open(const Params& params = {});
    bool next();
    Value operator[](int column) const;
    Value operator[](const QString& column) const;
    std::vector<Value> values() const;
    Row row() const;
    void close();

    const std::shared_ptr<const Columns>& columns();
    // Whether open() walks the rows of a select. Any other statement that gives a row, such as an
    // insert that returns what it wrote, runs when it is opened.
    bool isSelect();

private:
    class Handles;

    int run();

    std::unique_ptr<Handles> handles_;
};

} // namespace kzo
