// Which stock item or amount selects which carrier product, per destination country.
#pragma once

#include "platform/text/decimal.h"
#include "shipping/carriers.h"

#include <deque>

namespace kzo::shipping {

inline const QString everyCountry = "ALL";
// For an entry that is tried only when no country's own entry fits.
inline const QString fallbackCountry = "@";

struct TParcelWareToProductItem {
    Decimal FAmount; // with range matching, the lower bound
    int StockID = 0;
    QString TNTCodeAndDescription;
    QString StockCode;
    int kzOProdId = 0; // 0 while it is not stored
    Decimal FToAmount;
    QString Country;
    Carrier SendType = Carrier::None;
    bool Changed = false;

    bool isConfigured() const { return StockID != 0 || !FAmount.isZero(); }
};

struct TParcelwareCollection {
    using Item = TParcelWareToProductItem;

    // The first entry that fits, or null.
    const Item* FindOnAmountOrProdCode(int stockId, Decimal amount, const QString& country,
                                       Carrier carrier) const;
    const Item* FindOnTNTName(const QString& text, Carrier carrier) const;
    bool hasEntriesOf(Carrier carrier) const;

    // In the order of the product list; a product without stored rows has one empty entry.
    std::deque<Item> ParcelItems;
    // A line of this stock item selects a product by its amount.
    int DefStockID = 0;
    QString DefStockCode;
    bool FindOnAmountFromTo = false;
};

void FillParcelList(TParcelwareCollection& collection);
// Writes the changed entries and the default stock item, all or nothing.
void SaveParcelList(const TParcelwareCollection& collection);
// Deletes the stored row at once; the entry stays, without stock item and amount.
void clearEntry(TParcelWareToProductItem& entry);

} // namespace kzo::shipping
