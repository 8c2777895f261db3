// Turns the shop's orders into debtors and quotes. Each order is stored whole or not at all, and
// an order whose number has a document already adds nothing but its state.
#pragma once

#include "host/routines/database_routines.h"
#include "platform/db/connection.h"
#include "platform/db/row.h"
#include "webshop/log.h"
#include "webshop/order_file.h"

#include <QHash>

namespace kzo::webshop {

struct ImportOptions {
    int defaultItem = 0; // for a line whose item code is unknown
    int sourceType = 0;  // WSOURCETYPEID of new documents
};

// The debtor's address as the document takes it.
struct CustomerRecord {
    int accountId = 0;
    QString postal1, postal2, postal3, postalCode;
    int postCountry = 0;
    QString delivery1, delivery2, delivery3, deliveryCode;
    int delCountry = 0;
    int dueDays = 0;
};

// Imports of orders take turns, on every workstation: no key keeps an order single, so one that is
// imported at the same moment elsewhere is waited for, and then found. The turn is made once,
// outside a transaction, and taken in the transaction of each order, until that ends.
void makeImportTurn(Connection& db);
void takeImportTurn(Connection& db);

class OrderImport {
public:
    OrderImport(Log& log, Progress& progress, ImportOptions options);

    // Imports the document and gives the new sync point, as the clock reads and held as UTC;
    // nothing when a mail without customer ended the run.
    std::optional<QDateTime> run(const QString& text, QDateTime syncPoint);

    // One order, in a transaction of its own.
    void store(const Order& order);

private:
    CustomerRecord storeCustomer(const Order& order);
    void storeQuote(const Order& order, const CustomerRecord& customer);
    void storeLine(int docId, int lineId, const OrderLine& line);
    int stockIdOf(const QString& code);
    // Texts, countries and groups are looked up once a run; a failed order forgets them, since
    // what it added is gone.
    int descriptionOf(const QString& text);
    int countryOf(const QString& name);
    int groupOf(const QString& name);
    void forgetLookups();
    // Cut to the column's width, as an editor would.
    QString fitted(const QString& table, const QString& column, const QString& text);
    void mustFit(const QString& table, const QString& column, const QString& text,
                 const QString& what);

    Log& log_;
    Progress& progress_;
    ImportOptions options_;
    QHash<QString, Columns> columns_;
    QHash<QString, std::pair<int, int>> items_; // code: stock id and tax id
    TaxFactors taxFactors_;
    QHash<QString, int> descriptions_;
    QHash<QString, int> countries_;
    QHash<QString, int> groups_;
};

} // namespace kzo::webshop
