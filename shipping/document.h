// The host's document as shipping reads it.
#pragma once

#include "host/codes.h"
#include "platform/db/row.h"

namespace kzo::shipping {

struct DocumentAddress {
    QString name;
    QString contact;
    QString line1;
    QString line2;
    QString line3;
    QString postcode;
    QString country;
};

struct Document {
    int id = 0; // 0 when there is no such document, or it has no account
    DocumentType type = DocumentType::None;
    QString number;
    QString reference;
    Decimal amount;
    int accountId = 0;
    QString accountName;
    DocumentAddress postal;
    DocumentAddress delivery;

    // Of the delivery address when there is one.
    const QString& country() const;
    QString telephone() const;
    QString email() const;
};

struct DocumentLine {
    int stockId = 0;
    Decimal quantity;
    Decimal amount;      // without VAT
    Decimal grossWeight; // in the unit of the stock item
};

Document loadDocument(int id);
// The lines that have a stock item.
QList<DocumentLine> loadStockLines(int documentId);
// The document that this one was made from, or else this one itself.
Document sourceOf(const Document& document);

} // namespace kzo::shipping
