#include "host/routines/stock_routines.h"

#include "host/core_link.h"
#include "platform/text/strings.h"

#include <array>

namespace kzo {
namespace {

constexpr int longestStockCode = 35;

// A tier runs up to and including its quantity; one without a quantity has no end.
Decimal agreedPrice(const Row& agreement, Decimal quantity)
{
    static const std::array<std::pair<QString, QString>, 3> tiers{
        {{"FUNTILQTY1", "FPRICE1"}, {"FUNTILQTY2", "FPRICE2"}, {"FUNTILQTY3", "FPRICE3"}}};
    for (const auto& [limitColumn, priceColumn] : tiers) {
        const Decimal limit = agreement[limitColumn].toDecimal();
        if (limit.isZero() || quantity <= limit)
            return agreement[priceColumn].toDecimal();
    }
    return agreement["FPRICE4"].toDecimal();
}

// An account's own agreement goes before a general one; of two alike the older counts.
bool goesBefore(const Row& agreement, const Row& other)
{
    const bool isGeneral = agreement["WACCOUNTID"].isNull();
    const bool otherIsGeneral = other["WACCOUNTID"].isNull();
    if (isGeneral != otherIsGeneral)
        return otherIsGeneral;
    return agreement["WPRICEID"].toInt() < other["WPRICEID"].toInt();
}

Decimal listPrice(const Row& item, int priceList)
{
    const Decimal price = priceList == 2 || priceList == 3
                              ? item["FSELLINGPRICE" + QString::number(priceList)].toDecimal()
                              : Decimal();
    return price.isZero() ? item["FSELLINGPRICE1"].toDecimal() : price;
}

} // namespace

int TDataBaseStockRoutines::AddStockItem(const QString& code, const QString& description,
                                         Fields more)
{
    const int id = coreLink().GetNewIdStr("GEN_STOCK_ID");
    more.insert(more.end(),
                {{"WSTOCKID", id}, {"SSTOCKCODE", code}, {"SDESCRIPTION", description}});
    hostConnection().insert("STOCK", more);
    return id;
}

TStockRec TDataBaseStockRoutines::StockLoadItem(int stockId)
{
    const Row item = hostConnection().queryRow(
        "select WSTOCKID, SSTOCKCODE, SDESCRIPTION, SUNIT, WOUTPUTTAXID from STOCK"
        " where WSTOCKID = ?",
        {stockId});
    return {item[0].toInt(), item[1].toText(), item[2].toText(), item[3].toText(), item[4].toInt()};
}

int TDataBaseStockRoutines::GetStockID(const QString& code)
{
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
    return priceAgreements(hostConnection().query("select * from PRICE_AGREEMENT where WSTOCKID = ?"
                                                  " and (WACCOUNTID = ? or WACCOUNTID is null)",
                                                  {stockId, accountId}))
        .value(stockId);
}

QHash<int, Row> TDataBaseStockRoutines::priceAgreements(Rows agreements)
{
    QHash<int, Row> chosen;
    for (Row& agreement : agreements) {
        Row& held = chosen[agreement["WSTOCKID"].toInt()];
        if (!held || goesBefore(agreement, held))
            held = std::move(agreement);
    }
    return chosen;
}

Decimal TDataBaseStockRoutines::getStockPrice(int priceList, const Row& item, const Row& agreement,
                                              Decimal quantity)
{
    const Decimal agreed = agreedPrice(agreement, quantity);
    if (agreed.isZero())
        return listPrice(item, priceList);
    if (agreement["BPERCENTAGEOFCOSTPRICE"].toBool())
        return (item["FUNITCOST"].toDecimal() * agreed).dividedBy(100, 4);
    return agreed;
}

int TDataBaseStockRoutines::GetPriceList(int accountId)
{
    return hostConnection()
        .queryValue("select WDEFAULTPRICETYPEID from DEBTOR where WACCOUNTID = ?", {accountId})
        .toInt();
}

Decimal TDataBaseStockRoutines::GetUnpostedStockITemCountFromType(int stockId, DocumentType type)
{
    return hostConnection()
        .queryValue("select sum(l.FQTYSHIPPED) from DOCLINE l join DOCHEAD h on h.WDOCID = l.WDOCID"
                    " where l.WSTOCKID = ? and h.WTYPEID = ? and h.BPOSTED = 0",
                    {stockId, type})
        .toDecimal();
}

} // namespace kzo
