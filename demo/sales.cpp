/*
 * Makes sales documents and the work that is still open. addSale makes the header and hands over
 * to addLines, which sets price and VAT per line and ends with CleanupDochead. The history posts
 * the invoices it makes this way; addOpenWork leaves its own unposted and adds projects and
 * appointments.
 */
#include "demo/sales.h"

#include "demo/demo.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/desktop.h"

namespace kzo::demo {

using Documents = TDataBaseDocumentRoutines;
using Stock = TDataBaseStockRoutines;

int addSale(DocumentType type, const QString& debtorCode, QDate date, const QString& reference,
            const QList<OrderLine>& lines)
{
    constexpr int dueDays = 30;
    const int id = Documents::AddDocument(type, accountId(debtorCode), reference);
    // AddDocument takes no date, so both dates are set here: an invoice of 1 March is due on 31
    // March.
    hostConnection().update("DOCHEAD", {{"DDATE", date}, {"DDUEDATE", date.addDays(dueDays)}},
                            {"WDOCID", id});
    addLines(id, lines);
    return id;
}

void addLines(int documentId, const QList<OrderLine>& lines)
{
    const int debtor = Documents::GetDocAccountId(documentId);
    // 0 means that the debtor has no VAT code of its own; each line then takes that of its item.
    const int ownTax = TDataBaseRoutines::GetDefaultTaxIDOnAccount(debtor);
    for (const auto& [code, quantity] : lines) {
        const int item = Stock::GetStockID(code);
        // The price is asked per line, as it can depend on debtor and quantity. The agreements of
        // addProductFeeds are added after the books, so they play no part in these documents.
        Documents::AddDocLineStock(documentId, item, ownTax ? ownTax : Stock::GetOuputTaxId(item),
                                   quantity, Stock::getStockPrice(debtor, item, quantity));
    }
    Documents::CleanupDochead(documentId);
}

void addOpenWork()
{
    const QDate today = desktop().today();
    const auto invoice = [&](const char* debtor, const char* reference, QList<OrderLine> lines) {
        addSale(DocumentType::Invoice, debtor, today, reference, lines);
    };
    invoice("D00001", "Order 4471", {{"BND-2837", 6}, {"BIN-2800", 12}});
    invoice("D00004", "PO-2291", {{"SLT-0900", 4}, {"LMP-0040", 5}, {"LMP-0005", 5}});
    invoice("D00008", "Telefonisch", {{"ZAD-0300", 1}});
    invoice("D00009", "Bestelbon 88", {{"TAS-0046", 3}, {"BEL-0080", 10}});
    invoice("D00010", "Auftrag 5120", {{"PMP-0011", 2}, {"KET-0800", 8}});
    addSale(DocumentType::Quote, "D00005", today, "Voorjaarsbeurt",
            {{"BND-2837", 40}, {"REM-0210", 40}});

    const int status = TDataBaseRoutines::GetAddGroupNesteled("Nieuw", GroupType::DocumentStatus1);
    Connection& connection = hostConnection();
    // The history has marked its invoices as posted, so this reaches the documents made above, the
    // quote included. It must come after them.
    connection.execute("update DOCHEAD set WREPORTINGGROUP1ID = ? where BPOSTED = 0", {status});

    for (const auto& [code, name, debtor] :
         {std::tuple{"P001", "Vernieuwing verhuurvloot", "D00005"},
          {"P002", "Inrichting nieuwe werkplaats", "D00007"}}) {
        connection.insert("JOBPROJECT", {{"WJOBPROJECTID", connection.nextId("GEN_JOBPROJECT_ID")},
                                         {"SPROJECTCODE", code},
                                         {"SDESCRIPTION", name},
                                         {"WACCOUNTID", accountId(debtor)},
                                         {"DSTARTDATE", today}});
    }
    // Counted from today, so the appointments lie 2 and 7 days ahead whenever the demo is made.
    for (const auto& [days, subject, account] :
         {std::tuple{2, "Offerte bespreken", "D00005"}, {7, "Jaargesprek inkoop", "C00001"}}) {
        connection.insert("EVENTS", {{"WEVENTID", connection.nextId("GEN_EVENT_ID")},
                                     {"DSTART", QDateTime(today.addDays(days), QTime(10, 0))},
                                     {"SDESCRIPTION", subject},
                                     {"WACCOUNTID", accountId(account)}});
    }
}

} // namespace kzo::demo
