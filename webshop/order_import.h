// Turns the shop's orders into debtors and quotes. Each order is stored whole or not at all, and
// an order whose number has a document already adds nothing but its state.
#pragma once

#include "platform/db/row.h"
#include "webshop/log.h"
#include "webshop/order_file.h"

#include <QHash>

namespace kzo::webshop {

struct ImportOptions {
    int defaultItem = 0; // for a line whose item code is unknown
    int sourceType = 0;  // WSOURCETYPEID of new documents
};

class OrderImport {
public:
    OrderImport(Log& log, Progress& progress, ImportOptions options);

    // Imports the document and gives the new sync point; nothing when a mail without customer
    // ended the run.
    std::optional<QDateTime> run(const QString& text, QDateTime syncPoint);

    // One order, in a transaction of its own.
    void store(const Order& order);

private:
    int storeCustomer(const Order& order);
    void storeQuote(const Order& order, int accountId);
    void storeLine(int docId, int lineId, const OrderLine& line);
    int stockIdOf(const QString& code);
    Decimal taxFactor(int taxId);
    Value fitted(const QString& table, const QString& column, const QString& text);
    void mustFit(const QString& table, const QString& column, const QString& text,
                 const QString& what);

    Log& log_;
    Progress& progress_;
    ImportOptions options_;
    QHash<QString, Columns> columns_;
    QHash<QString, std::pair<int, int>> items_; // code: stock id and tax id
    QHash<int, Decimal> taxFactors_;
};

} // namespace kzo::webshop
