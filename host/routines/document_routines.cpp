/*
 * Creates documents and their stock lines, and reads single values from a document's head.
 * AddDocument numbers and dates the head and fills in the addresses of the account, and
 * AddDocLineStock then adds lines to it by its id. Adding a line does not write the head's totals;
 * CleanupDochead sums them from the lines, so call it after the lines have changed.
 */
#include "host/routines/document_routines.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/ledger_routines.h"
#include "host/routines/stock_routines.h"
#include "host/routines/string_routines.h"
#include "platform/desktop.h"

namespace kzo {
namespace {

using Relations = TDatabaseDebtorCreditorRoutines;

// The expression becomes part of the SQL text, so pass only fixed SQL, either a column or a
// formula over columns; the id alone is a parameter.
Value headValue(const QString& expression, int docId)
{
    return hostConnection().queryValue("select " + expression + " from DOCHEAD where WDOCID = ?",
                                       {docId});
}

// The row stays locked until the transaction ends, so two users never get the same number.
QString takeNumber(DocumentType type)
{
    Connection& connection = hostConnection();
    const Value last = connection.queryValue(
        "select SLASTDOCNO from DOCTYPES where WTYPEID = ? with lock", {type});
    // Without a last number there is nothing to count on from. The error leaves AddDocument before
    // its commit, so no head is stored.
    if (last.isNull())
        throw Error("Documentsoort " + QString::number(int(type)) + " bestaat niet.");
    const QString number = TDataBaseStringRoutines::IncrementString(last.toText(), 1);
    // Written in the caller's transaction, together with the document that uses the number. If
    // that document fails, the number is not used up.
    connection.update("DOCTYPES", {{"SLASTDOCNO", number}}, {"WTYPEID", type});
    return number;
}

} // namespace

int TDataBaseDocumentRoutines::AddDocument(DocumentType type, int accountId,
                                           const QString& reference)
{
    // Must be open before takeNumber runs, because the lock on the document type lasts only as
    // long as the transaction.
    Transaction transaction(hostConnection());
    const int id = coreLink().GetNewIdStr("GEN_DOCHEAD_ID");
    const QDate today = desktop().today();
    // An account that is neither debtor nor creditor has no such row and gives 0 days, so the
    // document is due today.
    const int dueDays = Relations::LoadRelation(accountId)["WDUEDAYS"].toInt();
    Fields head = AddressesOf(accountId);
    head.insert(head.end(), {{"WDOCID", id},
                             {"WTYPEID", type},
                             {"SDOCNO", takeNumber(type)},
                             {"WACCOUNTID", accountId},
                             {"SREFERENCE", reference},
                             {"DDATE", today},
                             {"DDUEDATE", today.addDays(dueDays)}});
    hostConnection().insert("DOCHEAD", head);
    transaction.commit();
    return id;
}

Fields TDataBaseDocumentRoutines::AddressesOf(int accountId)
{
    const Row relation = Relations::LoadRelation(accountId);
    // The head's text columns take what GetAddDescription returns for a text, not the text itself.
    // Countries are ids already and are passed on directly.
    const auto text = [&](const char* column) {
        return coreLink().GetAddDescription(relation[column].toText());
    };
    // The name comes from the account, since it is stored there as the description and not in the
    // relation's row.
    return {{"WPOSTALNAME",
             coreLink().GetAddDescription(TDataBaseRoutines::GetAccountDescription(accountId))},
            {"WPOSTALCONTACT", text("SCONTACTNAME")},
            {"WPOSTAL1ID", text("SPOSTAL1")},
            {"WPOSTAL2ID", text("SPOSTAL2")},
            {"WPOSTAL3ID", text("SPOSTAL3")},
            {"WPOSTALCODEID", text("SPOSTALCODE")},
            {"WPOSCOUNTRIES_ID", relation["WPOSTCOUNTRIES_ID"].toInt()},
            {"WDELADDRESS1ID", text("SDELIVERY1")},
            {"WDELADDRESS2ID", text("SDELIVERY2")},
            {"WDELADDRESS3ID", text("SDELIVERY3")},
            {"WDELCODEID", text("SDELIVERYCODE")},
            {"WDELCOUNTRIES_ID", relation["WDELCOUNTRIES_ID"].toInt()}};
}

int TDataBaseDocumentRoutines::AddDocLineStock(int docId, int stockId, int taxId, Decimal quantity,
                                               Decimal price, const QString& description)
{
    Connection& connection = hostConnection();
    const TStockRec item = TDataBaseStockRoutines::StockLoadItem(stockId);
    // Line ids count within one document: after a highest id of 3 comes 4. A document without
    // lines has no maximum, which counts as 0, so its first line gets 1.
    const int id =
        connection.queryValue("select max(WDOCLINEID) from DOCLINE where WDOCID = ?", {docId})
            .toInt()
        + 1;
    // An empty description falls back on the stock item's own.
    const QString& text = description.isEmpty() ? item.description : description;
    Fields line = LineAmounts(taxId, quantity, price);
    line.insert(line.end(), {{"WDOCID", docId},
                             {"WDOCLINEID", id},
                             {"WLINETYPEID", LineType::Stock},
                             {"WSTOCKID", stockId},
                             {"SUNIT", item.unit},
                             {"WDESCRIPTIONID", coreLink().GetAddDescription(text)}});
    connection.insert("DOCLINE", line);
    return id;
}

Fields TDataBaseDocumentRoutines::LineAmounts(int taxId, Decimal quantity, Decimal price)
{
    // The price is without VAT. Three at 9.99 with 21% give 29.97 exclusive and 36.2637, rounded
    // to 36.26, inclusive. The tax is the difference, 6.29, and is not rounded separately, so
    // exclusive and tax always add up to inclusive.
    const Decimal exclusive = TDataBaseLedgerRoutines::RoundTo(quantity * price, 2);
    const Decimal inclusive =
        TDataBaseLedgerRoutines::RoundTo(exclusive * TDataBaseRoutines::GetTaxRateOnId(taxId), 2);
    return {{"WTAXID", taxId},
            {"FQTYORDERED", quantity},
            {"FQTYSHIPPED", quantity},
            {"FSELLINGPRICE", price},
            {"FEXCLUSIVEAMT", exclusive},
            {"FTAXAMOUNT", inclusive - exclusive},
            {"FINCLUSIVEAMT", inclusive}};
}

// The sum over no lines is null, so coalesce makes both totals 0 for an empty document. The id is
// passed once for each of the three placeholders.
void TDataBaseDocumentRoutines::CleanupDochead(int docId)
{
    // One statement: the sums are taken where they are written.
    hostConnection().execute(
        "update DOCHEAD set"
        " FDOCAMOUNT = coalesce((select sum(FINCLUSIVEAMT) from DOCLINE where WDOCID = ?), 0),"
        " FTAXAMOUNT = coalesce((select sum(FTAXAMOUNT) from DOCLINE where WDOCID = ?), 0)"
        " where WDOCID = ?",
        {docId, docId, docId});
}

QString TDataBaseDocumentRoutines::GetDocNo(int docId)
{
    return headValue("SDOCNO", docId).toText();
}

int TDataBaseDocumentRoutines::GetDocAccountId(int docId)
{
    return headValue("WACCOUNTID", docId).toInt();
}

QString TDataBaseDocumentRoutines::GetDocExtReference(int docId)
{
    // nullif turns an empty external id into null, so that coalesce passes over it to the
    // reference, just as it does for a missing one.
    return headValue("coalesce(nullif(SEXTERNALID, ''), SREFERENCE)", docId).toText();
}

QString TDataBaseDocumentRoutines::GetDocOrDefEmail(int docId)
{
    // An address on the document itself goes before that of its account, which is looked up only
    // when the document has none.
    const QString own = headValue("SEMAIL", docId).toText();
    return own.isEmpty() ? Relations::GetEmailAdress(GetDocAccountId(docId)) : own;
}

} // namespace kzo
