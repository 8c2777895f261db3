#include "webshop/order_import.h"

#include "host/codes.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/desktop.h"
#include "platform/error.h"

namespace kzo::webshop {
namespace {

constexpr int newDebtorDueDays = 30;
constexpr int pricesOfList2 = 2;

} // namespace

OrderImport::OrderImport(Log& log, Progress& progress, ImportOptions options)
    : log_(log), progress_(progress), options_(options)
{
}

std::optional<QDateTime> OrderImport::run(const QString& text, QDateTime syncPoint)
{
    OrderDocument document(text);
    progress_.start("Verwerken offertes...", document.length());
    const QDate today = desktop().today();
    for (QString block = document.nextBlock(); !block.isEmpty(); block = document.nextBlock()) {
        std::optional<QDateTime> lastHandled;
        for (const OrderEntry& entry : readOrders(block, today)) {
            progress_.at(document.length() - document.remaining());
            if (std::holds_alternative<MissingCustomer>(entry)) {
                log_.add(block);
                log_.add("Import mislukt!");
                return std::nullopt;
            }
            if (const auto* skipped = std::get_if<SkippedOrder>(&entry)) {
                log_.add(skipped->message);
                continue;
            }
            const Order& order = std::get<Order>(entry);
            store(order);
            lastHandled = order.hasStatus ? std::optional(order.moment) : std::nullopt;
        }
        if (lastHandled && *lastHandled > syncPoint)
            syncPoint = *lastHandled;
    }
    log_.add("");
    log_.add("Klaar met verwerken!");
    return syncPoint;
}

void OrderImport::store(const Order& order)
{
    mustFit("DOCHEAD", "SEXTERNALID", order.orderNumber, "Ordernummer");
    mustFit("DOCHEAD", "SREFERENCE", order.orderNumber, "Ordernummer");
    mustFit("DEBTOR", "SEMAIL", order.billing.email, "E-mailadres");
    Connection& db = hostConnection();
    Transaction transaction(db);
    const Row existing = db.queryRow("select WDOCID, SDOCNO from DOCHEAD where SEXTERNALID = ?",
                                     {order.orderNumber});
    // Without an address to know the customer by, an order that is known already makes no debtor.
    if (!existing || !order.billing.email.isEmpty()) {
        const int accountId = storeCustomer(order);
        if (!existing)
            storeQuote(order, accountId);
    }
    int docId = existing ? existing["WDOCID"].toInt() : 0;
    if (existing) {
        log_.add(existing["SDOCNO"].toText() + " Bestaat al als factuur of offerte!");
    } else {
        docId =
            db.queryValue("select WDOCID from DOCHEAD where SEXTERNALID = ?", {order.orderNumber})
                .toInt();
    }
    if (order.state) {
        db.update("DOCHEAD",
                  {{"WREPORTINGGROUP1ID", TDataBaseRoutines::GetAddGroupNesteled(
                                              *order.state, GroupType::DocumentStatus1)}},
                  {"WDOCID", docId});
    }
    transaction.commit();
}

int OrderImport::storeCustomer(const Order& order)
{
    Connection& db = hostConnection();
    const OrderAddress& billing = order.billing;
    Value accountId;
    if (!billing.email.isEmpty())
        accountId =
            db.queryValue("select WACCOUNTID from DEBTOR where SEMAIL = ?", {billing.email});
    if (accountId.isNull()) {
        const QString code = TDataBaseRoutines::GetUniqueAccountCode("D");
        accountId = coreLink().GetNewIdStr("GEN_ACCOUNT_ID");
        db.insert("ACCOUNT",
                  {{"WACCOUNTID", accountId},
                   {"SACCOUNTCODE", code},
                   {"SMAINACCOUNTCODE", TDataBaseRoutines::SimpelAccountCodeToMainAccount(code)},
                   {"SSUBACCOUNTCODE", TDataBaseRoutines::SimpelAccountCodeToSubAccount(code)},
                   {"WACCOUNTTYPEID", AccountType::Debtor},
                   {"WLINKACCOUNT", accountId},
                   {"BSUBACCOUNTS", 0},
                   {"WREPORTINGGROUP1ID", 0},
                   {"WREPORTINGGROUP2ID", 0},
                   {"BINCOMEEXPENSE", 0},
                   {"BOPENITEM", 1},
                   {"BINACTIVE", 0}});
        db.insert("DEBTOR", {{"WACCOUNTID", accountId},
                             {"SFAX", ""},
                             {"FCREDITLIMIT", 0},
                             {"FCHARGEAMOUNT", 0},
                             {"FDISCOUNT", 0},
                             {"FINTEREST", 0},
                             {"SMESSAGE", fitted("DEBTOR", "SMESSAGE", billing.remark)},
                             {"WDEFAULTPRICETYPEID", pricesOfList2},
                             {"DLASTACTIVITY", desktop().now()},
                             {"SREFERENCE", ""},
                             {"WDUEDAYS", newDebtorDueDays},
                             {"SCOMPANYREGNO", ""},
                             {"SQUILMAR1", ""},
                             {"SQUILMAR2", ""},
                             {"SQUILMAR3", ""},
                             {"SBANKNAME", ""},
                             {"SBRANCHCODE", ""},
                             {"SBANKACCOUNTNUMBER", ""},
                             {"SBANKACCOUNTNAME", ""},
                             {"SCREDITCARDNUMBER", ""},
                             {"SCREDITCARDTYPE", ""},
                             {"SCREDITCARDHOLDER", ""},
                             {"WDEFAULTACCOUNT", 0},
                             {"WDEFAULTTAX", 0}});
    }
    const Field key{"WACCOUNTID", accountId};
    db.update("ACCOUNT", {{"SDESCRIPTION", fitted("ACCOUNT", "SDESCRIPTION", billing.name)}}, key);
    Fields debtor{
        {"SEMAIL", billing.email},
        {"SPOSTAL1", fitted("DEBTOR", "SPOSTAL1", billing.street + " " + billing.streetnr)},
        {"SPOSTAL2", fitted("DEBTOR", "SPOSTAL2", billing.city)},
        {"SPOSTAL3", ""},
        {"SPOSTALCODE", fitted("DEBTOR", "SPOSTALCODE", billing.zip)},
        {"WPOSTCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId(billing.country)},
        {"STELEPHONE1", fitted("DEBTOR", "STELEPHONE1", billing.telhome)}};
    if (const auto& deliver = order.delivery) {
        debtor.insert(debtor.end(),
                      {{"SDELIVERY1",
                        fitted("DEBTOR", "SDELIVERY1", deliver->street + " " + deliver->streetnr)},
                       {"SDELIVERY2", fitted("DEBTOR", "SDELIVERY2", deliver->city)},
                       {"SDELIVERY3", ""},
                       {"SDELIVERYCODE", fitted("DEBTOR", "SDELIVERYCODE", deliver->zip)},
                       {"WDELCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId(deliver->country)},
                       {"STELEPHONE2", fitted("DEBTOR", "STELEPHONE2", deliver->telhome)}});
    }
    db.update("DEBTOR", debtor, key);
    return accountId.toInt();
}

void OrderImport::storeQuote(const Order& order, int accountId)
{
    Connection& db = hostConnection();
    TDMQXCoreLink& link = coreLink();
    const Row debtor = db.queryRow("select SPOSTAL1, SPOSTAL2, SPOSTAL3, SPOSTALCODE,"
                                   " WPOSTCOUNTRIES_ID, SDELIVERY1, SDELIVERY2, SDELIVERY3,"
                                   " SDELIVERYCODE, WDELCOUNTRIES_ID, WDUEDAYS"
                                   " from DEBTOR where WACCOUNTID = ?",
                                   {accountId});
    const auto description = [&](const QString& column) {
        return link.GetAddDescription(debtor[column].toText());
    };
    const QDate date = order.hasStatus ? order.moment.date() : desktop().today();
    const int docId = link.GetNewIdStr("GEN_DOCHEAD_ID");
    const QString docNo = documentNumber(order.orderNumber);
    db.insert("DOCHEAD",
              {{"WDOCID", docId},
               {"WTYPEID", DocumentType::Quote},
               {"SEXTERNALID", order.orderNumber},
               {"SREFERENCE", order.orderNumber},
               {"SDOCNO", docNo},
               {"DDATE", date},
               {"WACCOUNTID", accountId},
               {"DALLOCATEDDATE", desktop().now()},
               {"WPOSTALNAME", link.GetAddDescription(order.billing.name)},
               {"WDELNAME", order.delivery ? link.GetAddDescription(order.delivery->name) : 0},
               {"WSOURCETYPEID", options_.sourceType},
               {"WPOSTAL1ID", description("SPOSTAL1")},
               {"WPOSTAL2ID", description("SPOSTAL2")},
               {"WPOSTAL3ID", description("SPOSTAL3")},
               {"WPOSTALCODEID", description("SPOSTALCODE")},
               {"WPOSCOUNTRIES_ID", debtor["WPOSTCOUNTRIES_ID"].toInt()},
               {"WMESSAGE1ID", 0},
               {"WMESSAGE2ID", 0},
               {"WMESSAGE3ID", 0},
               {"WPAYMENTTYPEID", 0},
               {"WDELADDRESS1ID", description("SDELIVERY1")},
               {"WDELADDRESS2ID", description("SDELIVERY2")},
               {"WDELADDRESS3ID", description("SDELIVERY3")},
               {"WDELCODEID", description("SDELIVERYCODE")},
               {"WDELCOUNTRIES_ID", debtor["WDELCOUNTRIES_ID"].toInt()},
               {"DDUEDATE", date.addDays(debtor["WDUEDAYS"].toInt())},
               {"BPRINTED", 0},
               {"BPOSTED", 0},
               {"BEXCLUSIVE", 1},
               {"BREPEATING", 0},
               {"FINVOICEDISCOUNT", 0},
               {"FDOCAMOUNT", order.total},
               {"FTAXAMOUNT", order.tax},
               {"WREPORTINGGROUP1ID", 0},
               {"WREPORTINGGROUP2ID", 0}});
    log_.add(docNo + " aangemaakt");
    // The host numbers its lines from 1; these start at 2, as they always have.
    int lineId = 1;
    for (const OrderLine& line : order.lines)
        storeLine(docId, ++lineId, line);
    TDataBaseDocumentRoutines::CleanupDochead(docId);
}

void OrderImport::storeLine(int docId, int lineId, const OrderLine& line)
{
    int stockId = stockIdOf(line.number);
    int itemTax = items_.value(line.number).second;
    if (stockId == 0) {
        stockId = options_.defaultItem;
        itemTax = stockId == 0 ? 0 : TDataBaseStockRoutines::StockLoadItem(stockId).outputTaxId;
    }
    const Decimal exclusive = line.linetotal;
    const Decimal inclusive = (exclusive * taxFactor(itemTax)).rounded(2);
    hostConnection().insert("DOCLINE",
                            {{"WDOCLINEID", lineId},
                             {"WDOCID", docId},
                             {"WLINETYPEID", LineType::Stock},
                             {"WDESCRIPTIONID", coreLink().GetAddDescription(line.description)},
                             {"WSTOCKID", stockId == 0 ? Value() : Value(stockId)},
                             {"FQTYORDERED", line.quantity},
                             {"FQTYSHIPPED", line.quantity},
                             {"FSELLINGPRICE", line.pricevalue},
                             {"FITEMDISCOUNT", 0},
                             {"FEXCLUSIVEAMT", exclusive},
                             {"FINCLUSIVEAMT", inclusive},
                             {"FTAXAMOUNT", inclusive - exclusive},
                             {"WTAXID", itemTax},
                             {"SUNIT", ""}});
}

int OrderImport::stockIdOf(const QString& code)
{
    auto found = items_.find(code);
    if (found == items_.end()) {
        const int stockId = TDataBaseStockRoutines::GetStockID(code);
        const int taxId =
            stockId == 0 ? 0 : TDataBaseStockRoutines::StockLoadItem(stockId).outputTaxId;
        found = items_.insert(code, {stockId, taxId});
    }
    return found->first;
}

Decimal OrderImport::taxFactor(int taxId)
{
    auto found = taxFactors_.find(taxId);
    if (found == taxFactors_.end())
        found = taxFactors_.insert(taxId, TDataBaseRoutines::GetTaxRateOnId(taxId));
    return *found;
}

Value OrderImport::fitted(const QString& table, const QString& column, const QString& text)
{
    auto found = columns_.find(table);
    if (found == columns_.end())
        found = columns_.insert(table, hostConnection().describe("select * from " + table));
    return (*found)[column].fitted(text);
}

void OrderImport::mustFit(const QString& table, const QString& column, const QString& text,
                          const QString& what)
{
    if (fitted(table, column, text).toText() != text)
        throw Error(what + " \"" + text + "\" is te lang voor " + table + "." + column + ".");
}

} // namespace kzo::webshop
