#include "shipping/mapping.h"

#include "host/core_link.h"
#include "host/routines/stock_routines.h"
#include "shipping/products.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

using Item = TParcelWareToProductItem;

template <typename Test>
const Item* findFirst(const std::deque<Item>& items, Test fits)
{
    const auto found = std::ranges::find_if(items, fits);
    return found == items.end() ? nullptr : &*found;
}

void AddProductToParcelList(TParcelwareCollection& collection, const QString& text,
                            const Rows& stored)
{
    if (stored.empty())
        collection.ParcelItems.push_back({.TNTCodeAndDescription = text});
    for (const Row& row : stored) {
        collection.ParcelItems.push_back({.FAmount = row["FAMOUNT"].toDecimal(),
                                          .StockID = row["WSTOCKID"].toInt(),
                                          .TNTCodeAndDescription = text,
                                          .StockCode = row["SSTOCKCODE"].toText(),
                                          .kzOProdId = row["WPARCELPRODID"].toInt(),
                                          .FToAmount = row["FTOAMOUNT"].toDecimal(),
                                          .Country = row["SCOUNTRY"].toText(),
                                          .SendType = Carrier(row["WSENDTYPE"].toInt())});
    }
}

void store(const Item& entry)
{
    Fields fields{{"WSTOCKID", entry.StockID},
                  {"FAMOUNT", entry.FAmount},
                  {"FTOAMOUNT", entry.FToAmount},
                  {"SCOUNTRY", entry.Country},
                  {"WSENDTYPE", entry.SendType}};
    if (entry.kzOProdId != 0) {
        hostConnection().update("PARCEL_PROD", fields, {"WPARCELPRODID", entry.kzOProdId});
        return;
    }
    fields.push_back({"WPARCELPRODID", coreLink().GetNewIdStr("GEN_PARCEL_PROD")});
    fields.push_back({"SPRODNAME", productCode(entry.TNTCodeAndDescription)});
    hostConnection().insert("PARCEL_PROD", fields);
}

} // namespace

const Item* TParcelwareCollection::FindOnAmountOrProdCode(int stockId, Decimal amount,
                                                          const QString& country,
                                                          Carrier carrier) const
{
    const auto isSelected = [&](const Item& entry) {
        if (FindOnAmountFromTo)
            return entry.FAmount <= amount && amount <= entry.FToAmount;
        return (stockId == DefStockID && amount == entry.FAmount) || entry.StockID == stockId;
    };
    return findFirst(ParcelItems, [&](const Item& entry) {
        return (carrier == Carrier::Any || entry.SendType == carrier) && isSelected(entry)
               && (entry.Country == country || entry.Country == everyCountry);
    });
}

const Item* TParcelwareCollection::FindOnTNTName(const QString& text, Carrier carrier) const
{
    const QString wanted = text.trimmed();
    return findFirst(ParcelItems, [&](const Item& entry) {
        return entry.SendType == carrier && entry.TNTCodeAndDescription == wanted;
    });
}

bool TParcelwareCollection::hasEntriesOf(Carrier carrier) const
{
    return std::ranges::count(ParcelItems, carrier, &Item::SendType) > 0;
}

void FillParcelList(TParcelwareCollection& collection)
{
    collection.ParcelItems.clear();
    collection.DefStockID = settings::defaultStockItem.read();
    collection.DefStockCode = TDataBaseStockRoutines::GetStockCode(collection.DefStockID);
    collection.FindOnAmountFromTo = settings::matchAmountRange.read();

    QHash<QString, Rows> stored;
    for (const Row& row : hostConnection().query("select p.*, s.SSTOCKCODE from PARCEL_PROD p"
                                                 " left join STOCK s on s.WSTOCKID = p.WSTOCKID"
                                                 " order by p.WPARCELPRODID")) {
        stored[row["SPRODNAME"].toText().trimmed()].push_back(row);
    }
    for (const QString& text : productTexts())
        AddProductToParcelList(collection, text, stored.value(productCode(text).trimmed()));
}

void SaveParcelList(const TParcelwareCollection& collection)
{
    Transaction transaction(hostConnection());
    for (const Item& entry : collection.ParcelItems) {
        if (entry.Changed)
            store(entry);
    }
    settings::defaultStockItem.write(collection.DefStockID);
    transaction.commit();
}

void clearEntry(Item& entry)
{
    if (entry.kzOProdId != 0)
        coreLink().ExecSql("delete from PARCEL_PROD where WPARCELPRODID = ?", {entry.kzOProdId});
    entry = {.TNTCodeAndDescription = entry.TNTCodeAndDescription,
             .FToAmount = entry.FToAmount,
             .Country = entry.Country,
             .SendType = entry.SendType};
}

} // namespace kzo::shipping
