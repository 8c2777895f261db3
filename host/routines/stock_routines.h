// Stock items and their prices. An item that is not there gives an empty text or 0.
#pragma once

#include "host/codes.h"
#include "platform/db/row.h"

#include <QHash>

namespace kzo {

struct TStockRec {
    int id = 0;
    QString code;
    QString description;
    QString unit;
    int outputTaxId = 0;
};

struct TDataBaseStockRoutines {
    static int AddStockItem(const QString& code, const QString& description, Fields more = {});
    static TStockRec StockLoadItem(int stockId);
    static int GetStockID(const QString& code);
    static QString GetStockCode(int stockId);
    static QString GetStockFullDescription(int stockId);
    static int GetOuputTaxId(int stockId);

    // The unit price without VAT: by the debtor's own price agreement, else by the general one,
    // else from the debtor's price list.
    static Decimal getStockPrice(int accountId, int stockId, Decimal quantity);
    // The agreement that sets the account's price of the item: its own before a general one, and
    // of those the lowest WPRICEID. An empty row when there is none.
    static Row priceAgreement(int accountId, int stockId);
    // The same of one item's agreements: the account's own and general ones.
    static Row firstAgreement(Rows agreements);
    // The same for each item of the rows, which are the account's agreements and general ones.
    static QHash<int, Row> priceAgreements(Rows agreements);
    // The same from rows that the caller has: one with STOCK's prices and cost, and one with the
    // columns of PRICE_AGREEMENT, which may be empty or null.
    static Decimal getStockPrice(int priceList, const Row& item, const Row& agreement,
                                 Decimal quantity);
    // The columns that those rows need, as a select list with the table's alias: of STOCK, and
    // of PRICE_AGREEMENT with those that choose the agreement.
    static QString itemPriceColumns(const QString& alias);
    static QString agreementPriceColumns(const QString& alias);
    static int GetPriceList(int accountId);

    // The quantity of the item on documents of this type that are not posted yet.
    static Decimal GetUnpostedStockITemCountFromType(int stockId, DocumentType type);
};

} // namespace kzo
