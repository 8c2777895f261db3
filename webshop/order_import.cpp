/*
 * Writes the orders of a shop text to the database as quotes, together with their customers. run
 * takes the mail blocks one by one and store saves each order in a transaction of its own, so a
 * failing order leaves the earlier ones in place. Within that transaction a row lock makes
 * workstations take turns, and the external number decides the path: a known order refreshes at
 * most its customer and status group, a new one becomes a quote with lines. Ids looked up on the
 * way are cached across orders and dropped when an order fails.
 */
#include "webshop/order_import.h"

#include "host/codes.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/desktop.h"
#include "platform/error.h"
#include "webshop/settings.h"

namespace kzo::webshop {
namespace {

constexpr int newDebtorDueDays = 30;
constexpr int pricesOfList2 = 2;

// The sync point is typed on a local clock and an order's moment is the shop's wall clock: they
// compare as the clocks read.
QDateTime wallClockOf(const QDateTime& moment)
{
    // The reading is relabelled, not converted: 14:30 local time becomes 14:30 UTC. A real
    // conversion would shift it by the zone's offset and misplace orders close to the sync point.
    return {moment.date(), moment.time(), Qt::UTC};
}

// The turn is the row of the orders' sync point, which every import writes: holding it keeps no
// other workstation from saving its documents meanwhile.
Rows turnRow(Connection& db, const char* lock = "")
{
    // The lock text is pasted behind the condition, so only fixed SQL may be passed; left empty,
    // the query is a plain read.
    return db.query(QString("select STROPTION from OPREPORT where STROPTION = ?") + lock,
                    {settings::syncDate.key});
}

} // namespace

// A lock needs a row to hold, so this has to run before takeImportTurn. A failed insert is no
// problem as long as the row is there afterwards; otherwise the error goes on to the caller.
void makeImportTurn(Connection& db)
{
    if (!turnRow(db).empty())
        return;
    try {
        db.insert("OPREPORT", {{"WOPTIONID", db.nextId("GEN_OPREP_ID")},
                               {"STROPTION", settings::syncDate.key},
                               {"SOPTIONVALUE", settings::syncDate.fallback}});
    } catch (const DatabaseError&) {
        // Another workstation made it at the same moment.
        if (turnRow(db).empty())
            throw;
    }
}

void takeImportTurn(Connection& db)
{
    // The rows read are of no interest, only the lock. It lasts until the transaction ends, so the
    // call belongs inside one.
    turnRow(db, " with lock");
}

OrderImport::OrderImport(Log& log, Progress& progress, ImportOptions options)
    : log_(log), progress_(progress), options_(options)
{
}

// Returns the sync point for the next import, or nothing when a mail has no customer. An error
// thrown by an order also ends the run; in both cases the orders stored before it remain.
std::optional<QDateTime> OrderImport::run(const QString& text, QDateTime syncPoint)
{
    syncPoint = wallClockOf(syncPoint);
    OrderDocument document(text);
    progress_.start("Verwerken offertes...", document.length());
    // Taken once, so that a run that passes midnight gives all orders without a usable date the
    // same day.
    const QDate today = desktop().today();
    for (QString block = document.nextBlock(); !block.isEmpty(); block = document.nextBlock()) {
        // Starts empty for each block and is overwritten by each stored order, so the last one in
        // the block decides; if that one has no status, the block does not move the sync point.
        std::optional<QDateTime> lastHandled;
        for (const OrderEntry& entry : readOrders(block, today)) {
            // nextBlock has already moved past this block, so the position includes it: length
            // 1000 with 400 remaining shows 600.
            progress_.at(document.length() - document.remaining());
            if (std::holds_alternative<MissingCustomer>(entry)) {
                log_.add(block);
                log_.add("Import mislukt!");
                // No sync point is returned, even if earlier orders were stored. A later run that
                // meets those again finds them by their number and makes no second quote.
                return std::nullopt;
            }
            if (const auto* skipped = std::get_if<SkippedOrder>(&entry)) {
                // A told message is shown at once, the others are only logged; either way the run
                // goes on with the next entry.
                if (skipped->isTold)
                    desktop().tell(skipped->message);
                else
                    log_.add(skipped->message);
                continue;
            }
            const Order& order = std::get<Order>(entry);
            store(order);
            lastHandled = order.hasStatus ? std::optional(order.moment) : std::nullopt;
        }
        // The point only moves forward. With a sync point of 10:00, an order of 09:30 leaves it
        // alone and one of 11:15 moves it to 11:15.
        if (lastHandled && *lastHandled > syncPoint)
            syncPoint = *lastHandled;
    }
    log_.add("");
    log_.add("Klaar met verwerken!");
    return syncPoint;
}

void OrderImport::store(const Order& order)
{
    // These values are search keys, so they may not be shortened like the other texts: a cut order
    // number would not be found again at the next import, and a cut e-mail address would miss its
    // debtor. The check comes before anything is written.
    mustFit("DOCHEAD", "SEXTERNALID", order.orderNumber, "Ordernummer");
    mustFit("DOCHEAD", "SREFERENCE", order.orderNumber, "Ordernummer");
    mustFit("DEBTOR", "SEMAIL", order.billing.email, "E-mailadres");
    Connection& db = hostConnection();
    try {
        // Made before the transaction starts, so the row is already there when the turn is taken
        // inside it.
        makeImportTurn(db);
        Transaction transaction(db);
        // The turn is taken before the lookup. Otherwise two workstations with the same order
        // could both find no document and both insert one.
        takeImportTurn(db);
        const Row existing = db.queryRow("select WDOCID, SDOCNO from DOCHEAD where SEXTERNALID = ?",
                                         {order.orderNumber});
        if (existing) {
            // Without an address to know the customer by, a known order makes no debtor.
            if (!order.billing.email.isEmpty())
                storeCustomer(order);
            log_.add(existing["SDOCNO"].toText() + " Bestaat al als factuur of offerte!");
            // Without a state in the file the document keeps the group it has. Nothing else in a
            // known document is changed: amounts and lines stay as first imported.
            if (order.state) {
                db.update("DOCHEAD", {{"WREPORTINGGROUP1ID", groupOf(*order.state)}},
                          {"WDOCID", existing["WDOCID"]});
            }
        } else {
            // A new head gets its state group as it is written.
            storeQuote(order, storeCustomer(order));
        }
        transaction.commit();
    } catch (const DatabaseError& error) {
        forgetLookups();
        // Only a clash with another workstation is reworded for the user; other database errors
        // pass on unchanged.
        if (!error.isInUseElsewhere())
            throw;
        throw Error(
            "De bestelling " + order.orderNumber
            + " wordt op een andere werkplek ingelezen of gewijzigd; probeer het zo opnieuw.");
    } catch (...) {
        // What the failed order added to the shared tables is gone again.
        forgetLookups();
        throw;
    }
}

// Updates the debtor with the order's e-mail address or adds a new one, and returns the address
// values that storeQuote puts on the document. Runs inside the transaction of store.
CustomerRecord OrderImport::storeCustomer(const Order& order)
{
    Connection& db = hostConnection();
    const OrderAddress& billing = order.billing;
    Row found;
    // An empty address must not be searched for: it would match any debtor stored without one and
    // overwrite that customer. Such an order gets a new debtor instead.
    if (!billing.email.isEmpty()) {
        found = db.queryRow("select WACCOUNTID, SDELIVERY1, SDELIVERY2, SDELIVERY3, SDELIVERYCODE,"
                            " WDELCOUNTRIES_ID, WDUEDAYS from DEBTOR where SEMAIL = ?",
                            {billing.email});
    }
    // The texts are cut to the debtor's columns once and used for both debtor and quote, so the
    // two agree. Street and number share one line, as in "Dorpsstraat 12".
    CustomerRecord customer{
        .postal1 = fitted("DEBTOR", "SPOSTAL1", billing.street + " " + billing.streetnr),
        .postal2 = fitted("DEBTOR", "SPOSTAL2", billing.city),
        .postalCode = fitted("DEBTOR", "SPOSTALCODE", billing.zip),
        .postCountry = countryOf(billing.country),
        .dueDays = newDebtorDueDays};
    // Shared by the update and the insert. The third postal line is emptied, else an old one would
    // remain below the new address.
    Fields address{{"SEMAIL", billing.email},
                   {"SPOSTAL1", customer.postal1},
                   {"SPOSTAL2", customer.postal2},
                   {"SPOSTAL3", ""},
                   {"SPOSTALCODE", customer.postalCode},
                   {"WPOSTCOUNTRIES_ID", customer.postCountry},
                   {"STELEPHONE1", fitted("DEBTOR", "STELEPHONE1", billing.telhome)}};
    // A known debtor brings its own delivery address and payment term to the quote; the address
    // gives way below if the order has one of its own.
    if (found) {
        customer.delivery1 = found["SDELIVERY1"].toText();
        customer.delivery2 = found["SDELIVERY2"].toText();
        customer.delivery3 = found["SDELIVERY3"].toText();
        customer.deliveryCode = found["SDELIVERYCODE"].toText();
        customer.delCountry = found["WDELCOUNTRIES_ID"].toInt();
        customer.dueDays = found["WDUEDAYS"].toInt();
    }
    // The delivery columns join the field list only when the order has such an address, so an
    // order without one does not wipe what is stored.
    if (const auto& deliver = order.delivery) {
        customer.delivery1 =
            fitted("DEBTOR", "SDELIVERY1", deliver->street + " " + deliver->streetnr);
        customer.delivery2 = fitted("DEBTOR", "SDELIVERY2", deliver->city);
        customer.delivery3.clear();
        customer.deliveryCode = fitted("DEBTOR", "SDELIVERYCODE", deliver->zip);
        customer.delCountry = countryOf(deliver->country);
        address.insert(address.end(),
                       {{"SDELIVERY1", customer.delivery1},
                        {"SDELIVERY2", customer.delivery2},
                        {"SDELIVERY3", ""},
                        {"SDELIVERYCODE", customer.deliveryCode},
                        {"WDELCOUNTRIES_ID", customer.delCountry},
                        {"STELEPHONE2", fitted("DEBTOR", "STELEPHONE2", deliver->telhome)}});
    }
    const QString name = fitted("ACCOUNT", "SDESCRIPTION", billing.name);
    // The name lives in ACCOUNT and the address in DEBTOR, both under the same account id, so a
    // known customer takes two updates.
    if (found) {
        customer.accountId = found["WACCOUNTID"].toInt();
        const Field key{"WACCOUNTID", customer.accountId};
        db.update("ACCOUNT", {{"SDESCRIPTION", name}}, key);
        db.update("DEBTOR", address, key);
        return customer;
    }
    // These fields are set only for a new debtor. A known one keeps its own credit limit,
    // discount, price type, payment term and message, and so the remark in the order is stored
    // only the first time.
    address.insert(address.end(), {{"SFAX", ""},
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
    // The returned id is the account that the quote refers to. address is moved away here and must
    // not be used after this call.
    customer.accountId =
        TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, name, std::move(address),
                                                     {{"BSUBACCOUNTS", 0},
                                                      {"WREPORTINGGROUP1ID", 0},
                                                      {"WREPORTINGGROUP2ID", 0},
                                                      {"BINCOMEEXPENSE", 0},
                                                      {"BINACTIVE", 0}});
    return customer;
}

void OrderImport::storeQuote(const Order& order, const CustomerRecord& customer)
{
    const int docId = coreLink().GetNewIdStr("GEN_DOCHEAD_ID");
    const QString docNo = documentNumber(order.orderNumber);
    // Names and address lines are stored as description ids, with 0 for a delivery name that the
    // order lacks. The date is the order's own moment and the due date counts from it, so 1 March
    // with 30 days falls due on 31 March. Total and tax are the shop's figures, not sums of the
    // lines.
    hostConnection().insert("DOCHEAD",
                            {{"WDOCID", docId},
                             {"WTYPEID", DocumentType::Quote},
                             {"SEXTERNALID", order.orderNumber},
                             {"SREFERENCE", order.orderNumber},
                             {"SDOCNO", docNo},
                             {"DDATE", order.moment},
                             {"WACCOUNTID", customer.accountId},
                             {"DALLOCATEDDATE", desktop().now()},
                             {"WPOSTALNAME", descriptionOf(order.billing.name)},
                             {"WDELNAME", order.delivery ? descriptionOf(order.delivery->name) : 0},
                             {"WSOURCETYPEID", options_.sourceType},
                             {"WPOSTAL1ID", descriptionOf(customer.postal1)},
                             {"WPOSTAL2ID", descriptionOf(customer.postal2)},
                             {"WPOSTAL3ID", descriptionOf(customer.postal3)},
                             {"WPOSTALCODEID", descriptionOf(customer.postalCode)},
                             {"WPOSCOUNTRIES_ID", customer.postCountry},
                             {"WMESSAGE1ID", 0},
                             {"WMESSAGE2ID", 0},
                             {"WMESSAGE3ID", 0},
                             {"WPAYMENTTYPEID", 0},
                             {"WDELADDRESS1ID", descriptionOf(customer.delivery1)},
                             {"WDELADDRESS2ID", descriptionOf(customer.delivery2)},
                             {"WDELADDRESS3ID", descriptionOf(customer.delivery3)},
                             {"WDELCODEID", descriptionOf(customer.deliveryCode)},
                             {"WDELCOUNTRIES_ID", customer.delCountry},
                             {"DDUEDATE", order.moment.addDays(customer.dueDays)},
                             {"BPRINTED", 0},
                             {"BPOSTED", 0},
                             {"BEXCLUSIVE", 1},
                             {"BREPEATING", 0},
                             {"FINVOICEDISCOUNT", 0},
                             {"FDOCAMOUNT", order.total},
                             {"FTAXAMOUNT", order.tax},
                             {"WREPORTINGGROUP1ID", order.state ? groupOf(*order.state) : 0},
                             {"WREPORTINGGROUP2ID", 0}});
    log_.add(docNo + " aangemaakt");
    // The host numbers its lines from 1; these start at 2, as they always have.
    int lineId = 1;
    // The counter is raised before use, so an order with three lines gets 2, 3 and 4.
    for (const OrderLine& line : order.lines)
        storeLine(docId, ++lineId, line);
    // Called last, when both the head and its lines have been written.
    TDataBaseDocumentRoutines::CleanupDochead(docId);
}

// Each distinct text goes to the host once, after which its id comes from the cache. The host may
// add a row for it inside the running transaction, so the cached id is valid only if that order is
// committed.
int OrderImport::descriptionOf(const QString& text)
{
    auto found = descriptions_.find(text);
    if (found == descriptions_.end())
        found = descriptions_.insert(text, coreLink().GetAddDescription(text));
    return *found;
}

int OrderImport::countryOf(const QString& name)
{
    auto found = countries_.find(name);
    if (found == countries_.end())
        found = countries_.insert(name, TDataBaseRoutines::GetAddCountryId(name));
    return *found;
}

// Adds the status group if needed, under the same caching rule as descriptionOf.
int OrderImport::groupOf(const QString& name)
{
    auto found = groups_.find(name);
    if (found == groups_.end()) {
        found = groups_.insert(
            name, TDataBaseRoutines::GetAddGroupNesteled(name, GroupType::DocumentStatus1));
    }
    return *found;
}

// Ids handed out in an undone transaction may point to rows that no longer exist, and the next
// order would store them. columns_ is kept, since it holds table layouts, which an undone order
// does not alter.
void OrderImport::forgetLookups()
{
    descriptions_.clear();
    countries_.clear();
    groups_.clear();
    items_.clear();
}

void OrderImport::storeLine(int docId, int lineId, const OrderLine& line)
{
    // This call also fills items_, from which the next line reads the tax id, so the two may not
    // change places.
    int stockId = stockIdOf(line.number);
    int itemTax = items_.value(line.number).second;
    // An unknown article is booked on the default item with that item's tax. If no default is set
    // the line gets item 0 and tax 0, and no item is loaded. The description still comes from the
    // order.
    if (stockId == 0) {
        stockId = options_.defaultItem;
        itemTax = stockId == 0 ? 0 : TDataBaseStockRoutines::StockLoadItem(stockId).outputTaxId;
    }
    // The line total counts as the amount without tax. With a factor of 1.21, 19.99 becomes
    // 24.1879, rounded to 24.19, and the tax is the difference, 4.20. Taking the difference rather
    // than rounding the tax apart makes the three amounts add up exactly.
    const Decimal exclusive = line.linetotal;
    const Decimal inclusive = (exclusive * taxFactors_.of(itemTax)).rounded(2);
    hostConnection().insert("DOCLINE", {{"WDOCLINEID", lineId},
                                        {"WDOCID", docId},
                                        {"WLINETYPEID", LineType::Stock},
                                        {"WDESCRIPTIONID", descriptionOf(line.description)},
                                        {"WSTOCKID", stockId},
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

// Item and tax id are cached together per article code. An unknown code is kept too, as 0 and 0,
// so its later lines do not search again.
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

QString OrderImport::fitted(const QString& table, const QString& column, const QString& text)
{
    // The layout of a table is asked for once and then serves all its columns. The column itself
    // decides how the text is shortened.
    auto found = columns_.find(table);
    if (found == columns_.end())
        found = columns_.insert(table, hostConnection().describe("select * from " + table));
    return (*found)[column].fitted(text).toText();
}

void OrderImport::mustFit(const QString& table, const QString& column, const QString& text,
                          const QString& what)
{
    // Any difference after fitting means that the column cannot hold the text as it is, so the
    // order is refused with the field and column named.
    if (fitted(table, column, text) != text)
        throw Error(what + " \"" + text + "\" is te lang voor " + table + "." + column + ".");
}

} // namespace kzo::webshop
