/*
 * Adds and looks up stock items and works out what one unit costs an account. A price comes from
 * the item's row, the account's price list and the one agreement that goesBefore ranks first; an
 * agreed price of zero gives way to the list price. The overload that takes ids fetches these rows
 * itself. A caller with many items can select them with the two column lists, choose with
 * priceAgreements and call the other overload, which follows the same rules.
 */
#include "host/routines/stock_routines.h"

#include "host/core_link.h"
#include "platform/db/sql_text.h"
#include "platform/text/strings.h"

#include <array>

namespace kzo {
namespace {

constexpr int longestStockCode = 35;

// The columns that a price is made of.
namespace column {
const std::array<QString, 3> listPrices{"FSELLINGPRICE1", "FSELLINGPRICE2", "FSELLINGPRICE3"};
const QString unitCost = "FUNITCOST";
const QString agreementId = "WPRICEID";
const QString account = "WACCOUNTID";
const std::array<QString, 3> tierEnds{"FUNTILQTY1", "FUNTILQTY2", "FUNTILQTY3"};
const std::array<QString, 4> tierPrices{"FPRICE1", "FPRICE2", "FPRICE3", "FPRICE4"};
const QString ofCostPrice = "BPERCENTAGEOFCOSTPRICE";
} // namespace column

// A tier runs up to and including its quantity; one without a quantity has no end.
Decimal agreedPrice(const Row& agreement, Decimal quantity)
{
    // With ends 10, 50 and 0 and prices 5, 4, 3 and 2, a quantity of 10 gives 5, 11 gives 4 and 51
    // gives 3, since the third tier has no end. The fourth price counts only when all three ends
    // are filled in and the quantity is above them.
    for (size_t tier = 0; tier < column::tierEnds.size(); ++tier) {
        const Decimal limit = agreement[column::tierEnds[tier]].toDecimal();
        if (limit.isZero() || quantity <= limit)
            return agreement[column::tierPrices[tier]].toDecimal();
    }
    return agreement[column::tierPrices.back()].toDecimal();
}

// An account's own agreement goes before a general one; of two alike the older counts.
bool goesBefore(const Row& agreement, const Row& other)
{
    const bool isGeneral = agreement[column::account].isNull();
    const bool otherIsGeneral = other[column::account].isNull();
    if (isGeneral != otherIsGeneral)
        return otherIsGeneral;
    // A strict comparison, so the loops that call this keep the row they hold when the ids are
    // equal.
    return agreement[column::agreementId].toInt() < other[column::agreementId].toInt();
}

// Lists 2 and 3 have their own column; any other number, 0 included, means the first. A zero price
// also falls back to the first: list 2 with prices 12.50 and 0 gives 12.50.
Decimal listPrice(const Row& item, int priceList)
{
    const auto& prices = column::listPrices;
    const Decimal price =
        priceList == 2 || priceList == 3 ? item[prices[priceList - 1]].toDecimal() : Decimal();
    return price.isZero() ? item[prices[0]].toDecimal() : price;
}

} // namespace

int TDataBaseStockRoutines::AddStockItem(const QString& code, const QString& description,
                                         Fields more)
{
    // The id is fetched before the insert, so it can be returned without reading the row back.
    const int id = coreLink().GetNewIdStr("GEN_STOCK_ID");
    // These are added behind the caller's fields, so "more" should not name any of these three
    // columns itself.
    more.insert(more.end(),
                {{"WSTOCKID", id}, {"SSTOCKCODE", code}, {"SDESCRIPTION", description}});
    hostConnection().insert("STOCK", more);
    return id;
}

TStockRec TDataBaseStockRoutines::StockLoadItem(int stockId)
{
    // The record below is filled by position, so the order of this select list and that of
    // TStockRec's fields must change together.
    const Row item = hostConnection().queryRow(
        "select WSTOCKID, SSTOCKCODE, SDESCRIPTION, SUNIT, WOUTPUTTAXID from STOCK"
        " where WSTOCKID = ?",
        {stockId});
    return {item[0].toInt(), item[1].toText(), item[2].toText(), item[3].toText(), item[4].toInt()};
}

int TDataBaseStockRoutines::GetStockID(const QString& code)
{
    // A code that is too long gives 0 without a query, the same answer as a code that no item has.
    if (characterCount(code) > longestStockCode)
        return 0;
    return hostConnection()
        .queryValue("select WSTOCKID from STOCK where SSTOCKCODE = ?", {code})
        .toInt();
}

QString TDataBaseStockRoutines::GetStockCode(int stockId)
{
    return StockLoadItem(stockId).code;
}

QString TDataBaseStockRoutines::GetStockFullDescription(int stockId)
{
    const TStockRec item = StockLoadItem(stockId);
    // Trimming removes the joining blank when the code or the description is empty, so an item
    // that is not there gives an empty text.
    return (item.code + u' ' + item.description).trimmed();
}

int TDataBaseStockRoutines::GetOuputTaxId(int stockId)
{
    return StockLoadItem(stockId).outputTaxId;
}

Decimal TDataBaseStockRoutines::getStockPrice(int accountId, int stockId, Decimal quantity)
{
    Connection& connection = hostConnection();
    const Row item = connection.queryRow("select * from STOCK where WSTOCKID = ?", {stockId});
    return getStockPrice(GetPriceList(accountId), item, priceAgreement(accountId, stockId),
                         quantity);
}

Row TDataBaseStockRoutines::priceAgreement(int accountId, int stockId)
{
    // The query returns the account's own and the general agreements unsorted; the choice is left
    // to goesBefore, so that one item and many items follow the same rule.
    return firstAgreement(hostConnection().query("select * from PRICE_AGREEMENT where WSTOCKID = ?"
                                                 " and (WACCOUNTID = ? or WACCOUNTID is null)",
                                                 {stockId, accountId}));
}

Row TDataBaseStockRoutines::firstAgreement(Rows agreements)
{
    Row chosen;
    for (Row& agreement : agreements) {
        // The first row is taken because an empty Row tests as false. Moving out of the list is
        // fine, since it is this method's own copy and each row is visited once.
        if (!chosen || goesBefore(agreement, chosen))
            chosen = std::move(agreement);
    }
    return chosen;
}

QHash<int, Row> TDataBaseStockRoutines::priceAgreements(Rows agreements)
{
    QHash<int, Row> chosen;
    for (Row& agreement : agreements) {
        // A new item gets an empty row here, which the next test replaces at once. The reference
        // stays valid because nothing else is inserted before it is used.
        Row& held = chosen[agreement["WSTOCKID"].toInt()];
        if (!held || goesBefore(agreement, held))
            held = std::move(agreement);
    }
    return chosen;
}

Decimal TDataBaseStockRoutines::getStockPrice(int priceList, const Row& item, const Row& agreement,
                                              Decimal quantity)
{
    // Without an agreement this is zero, just as for a tier whose price is not filled in, and both
    // lead to the list price.
    const Decimal agreed = agreedPrice(agreement, quantity);
    if (agreed.isZero())
        return listPrice(item, priceList);
    // With this flag the tier price is a percentage of the unit cost: a cost of 8 and a tier price
    // of 125 give 10.
    if (agreement[column::ofCostPrice].toBool())
        return (item[column::unitCost].toDecimal() * agreed).dividedBy(100, 4);
    return agreed;
}

QString TDataBaseStockRoutines::itemPriceColumns(const QString& alias)
{
    QStringList columns(column::listPrices.begin(), column::listPrices.end());
    columns.append(column::unitCost);
    return columnList(alias, columns);
}

QString TDataBaseStockRoutines::agreementPriceColumns(const QString& alias)
{
    // The id and the account are here for goesBefore, the rest for the price. WSTOCKID is not in
    // the list, so a query whose rows go to priceAgreements has to select it as well.
    QStringList columns{column::agreementId, column::account, column::ofCostPrice};
    columns.append(QStringList(column::tierEnds.begin(), column::tierEnds.end()));
    columns.append(QStringList(column::tierPrices.begin(), column::tierPrices.end()));
    return columnList(alias, columns);
}

// An account without a debtor row gives 0, which listPrice takes as the first list.
int TDataBaseStockRoutines::GetPriceList(int accountId)
{
    return hostConnection()
        .queryValue("select WDEFAULTPRICETYPEID from DEBTOR where WACCOUNTID = ?", {accountId})
        .toInt();
}

Decimal TDataBaseStockRoutines::GetUnpostedStockITemCountFromType(int stockId, DocumentType type)
{
    // The sum over no lines is null in SQL, which ends up as zero.
    return hostConnection()
        .queryValue("select sum(l.FQTYSHIPPED) from DOCLINE l join DOCHEAD h on h.WDOCID = l.WDOCID"
                    " where l.WSTOCKID = ? and h.WTYPEID = ? and h.BPOSTED = 0",
                    {stockId, type})
        .toDecimal();
}

} // namespace kzo
