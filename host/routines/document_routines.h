// Invoices, quotes and the other documents.
#pragma once

#include "host/codes.h"
#include "platform/db/row.h"

namespace kzo {

struct TDataBaseDocumentRoutines {
    // An open document of today with the type's next number and the account's addresses.
    static int AddDocument(DocumentType type, int accountId, const QString& reference);
    // The address columns of DOCHEAD, filled from the account.
    static Fields AddressesOf(int accountId);

    // Gives the line's id. The price is without VAT; an empty description takes the item's.
    static int AddDocLineStock(int docId, int stockId, int taxId, Decimal quantity, Decimal price,
                               const QString& description = {});
    // The amount columns of DOCLINE.
    static Fields LineAmounts(int taxId, Decimal quantity, Decimal price);
    // Works out the document's totals from its lines.
    static void CleanupDochead(int docId);

    static QString GetDocNo(int docId);
    static int GetDocAccountId(int docId);
    // The number that the customer or shop knows it by, else its reference.
    static QString GetDocExtReference(int docId);
    // The document's own address, else that of its account.
    static QString GetDocOrDefEmail(int docId);
};

} // namespace kzo
