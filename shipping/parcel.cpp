#include "shipping/parcel.h"

#include "host/core_link.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

// The key of a row until it is saved.
constexpr int placeholder = -1;

} // namespace

Parcel::Parcel()
    : ZQParcel(hostConnection(), "PARCEL", "WPARCEL_ID", DataSet::Updates::Cached),
      ZQParcelItem(hostConnection(), "PARCEL_ITEM", "WPARCELITEM_ID", DataSet::Updates::Cached)
{
    ZQParcel.afterInsert = [this] {
        set("WPARCEL_ID", placeholder);
        set("BSENDPARCEL", Carrier::None);
        set("BEXPORTED", Mark::None);
        set("FNROFSHIPMENTS", 1);
        set("SPRODUCTCCODE", settings::standardProduct.read());
    };
    ZQParcelItem.afterInsert = [this] {
        ZQParcelItem.set("WPARCEL_ID", placeholder);
        ZQParcelItem.set("WPARCELITEM_ID", placeholder);
        ZQParcelItem.set("WPARCELNO", ZQParcelItem.rowCount());
    };
}

bool Parcel::isStoredFor(int documentId)
{
    return bool(hostConnection().queryRow("select 1 from PARCEL where WDOCID = ?", {documentId}));
}

bool Parcel::open(int documentId)
{
    ZQParcel.open("select * from PARCEL where WDOCID = ?", {documentId});
    const bool isMissing = ZQParcel.isEmpty();
    if (isMissing)
        startNew();
    openItems();
    return isMissing;
}

void Parcel::startNew()
{
    ZQParcel.append();
    ZQParcel.post();
}

void Parcel::loadItems()
{
    ZQParcelItem.open(
        "select * from PARCEL_ITEM where WPARCEL_ID = ? order by WPARCELNO, WPARCELITEM_ID",
        {ZQParcel["WPARCEL_ID"]});
}

void Parcel::openItems()
{
    loadItems();
    if (ZQParcelItem.isEmpty())
        addItem();
}

void Parcel::save(int documentId)
{
    giveKeys(documentId);
    try {
        DataSet::applyUpdates({&ZQParcel, &ZQParcelItem});
    } catch (const Error&) {
        ZQParcelItem.cancelUpdates();
        cancelChanges();
        throw;
    }
    loadItems();
}

void Parcel::giveKeys(int documentId)
{
    if (ZQParcel.isEmpty())
        return;
    ZQParcel.post();
    ZQParcelItem.post();
    set("WDOCID", documentId);
    set("WPARCEL_ID", key());
    reservedKey_ = 0;
    for (int row = 0; row < ZQParcelItem.rowCount(); ++row) {
        ZQParcelItem.moveTo(row);
        ZQParcelItem.set("WPARCEL_ID", ZQParcel["WPARCEL_ID"]);
        if (ZQParcelItem["WPARCELITEM_ID"] == placeholder)
            ZQParcelItem.set("WPARCELITEM_ID", coreLink().GetNewIdStr("GEN_PARCEL_item"));
    }
}

void Parcel::cancelChanges()
{
    ZQParcel.cancelUpdates();
    if (ZQParcel.isEmpty())
        startNew();
}

void Parcel::remove()
{
    removeItems();
    while (!ZQParcel.isEmpty())
        ZQParcel.remove();
}

bool Parcel::isNew() const
{
    return ZQParcel["WPARCEL_ID"] == placeholder;
}

int Parcel::key()
{
    if (!isNew())
        return ZQParcel["WPARCEL_ID"].toInt();
    if (reservedKey_ == 0)
        reservedKey_ = coreLink().GetNewIdStr("GEN_PARCEL");
    return reservedKey_;
}

bool Parcel::isDueFor(Mark wanted) const
{
    return mark() == wanted && !isSent() && carrier() != Carrier::None;
}

void Parcel::addItem(const Fields& values)
{
    ZQParcelItem.append();
    for (const auto& [column, value] : values)
        ZQParcelItem.set(column, value);
    ZQParcelItem.post();
}

void Parcel::removeItems()
{
    while (!ZQParcelItem.isEmpty())
        ZQParcelItem.remove();
}

void Parcel::adjustItemsTo(int typedNumber)
{
    if (carrier() != Carrier::Transport1 && carrier() != Carrier::Transport2) {
        if (ZQParcelItem.isEmpty())
            addItem();
        return;
    }
    // A number that the column cannot hold would only bury the page in rows.
    if (typedNumber <= 0 || !std::in_range<std::int16_t>(typedNumber)
        || typedNumber == numberOfCollo())
        return;
    for (int row = ZQParcelItem.rowCount() - 1; row >= 0; --row) {
        ZQParcelItem.moveTo(row);
        if (ZQParcelItem["WPARCELNO"].toInt() > typedNumber)
            ZQParcelItem.remove();
    }
    QSet<int> present;
    for (const Row& item : ZQParcelItem.rows())
        present.insert(item["WPARCELNO"].toInt());
    for (int number = 1; number <= typedNumber; ++number) {
        if (!present.contains(number))
            addItem({{"WPARCELNO", number}});
    }
}

} // namespace kzo::shipping
