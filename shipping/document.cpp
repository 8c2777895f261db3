/*
 * Reads a document's head and lines from the host's database into plain structs. The head comes
 * from one query built from two tables of address columns, and the same tables then say which
 * columns of the row fill each address, so the query and its reading stay in step. Telephone and
 * e-mail are not in that row; they are asked of the host by account id when called for. sourceOf
 * follows a link back to an earlier document and loads it by the same route.
 */
#include "shipping/document.h"

#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/ledger_routines.h"

namespace kzo::shipping {

const QString& Document::country() const
{
    const bool hasDeliveryAddress =
        !delivery.line2.isEmpty() || (!delivery.line3.isEmpty() && !delivery.postcode.isEmpty());
    return hasDeliveryAddress ? delivery.country : postal.country;
}

QString Document::telephone() const
{
    return TDatabaseDebtorCreditorRoutines::GetTelnr(accountId);
}

QString Document::email() const
{
    return TDatabaseDebtorCreditorRoutines::GetEmailAdress(accountId);
}

namespace {

// An address text of a document: the column with its message id, and the name it is read as.
struct AddressText {
    const char* idColumn;
    // Serves both as the alias of the MESSAGES join and as the name of the result column, so it
    // must be unique over both tables.
    const char* name;
};
using AddressTexts = AddressText[6]; // name, contact, three lines, postcode

// The order is a contract with addressOf, which reads these by index, 0 for the name up to 5 for
// the postcode.
constexpr AddressTexts postalTexts{{"WPOSTALNAME", "SPNAME"}, {"WPOSTALCONTACT", "SPCONT"},
                                   {"WPOSTAL1ID", "SP1"},     {"WPOSTAL2ID", "SP2"},
                                   {"WPOSTAL3ID", "SP3"},     {"WPOSTALCODEID", "SPPOSTAL"}};
constexpr AddressTexts deliveryTexts{{"WDELNAME", "SDNAME"},    {"WDELCONTACT", "SDCONT"},
                                     {"WDELADDRESS1ID", "SD1"}, {"WDELADDRESS2ID", "SD2"},
                                     {"WDELADDRESS3ID", "SD3"}, {"WDELCODEID", "SDPOSTAL"}};

// One reading gives the head with its account, its address texts and its country names.
QString documentQuery()
{
    // d.* also brings the text id columns along, which addressOf needs to tell whether a text was
    // set.
    QString columns = "d.*, a.SDESCRIPTION as SACCOUNTNAME, pc.COUNTRIES_NAME as SPCOUNTRYNAME,"
                      " dc.COUNTRIES_NAME as SDCOUNTRYNAME";
    QString joins = " left join COUNTRIES pc on pc.COUNTRIES_ID = d.WPOSCOUNTRIES_ID"
                    " left join COUNTRIES dc on dc.COUNTRIES_ID = d.WDELCOUNTRIES_ID";
    for (const AddressTexts* texts : {&postalTexts, &deliveryTexts}) {
        for (const auto& [idColumn, name] : *texts) {
            columns += QString(", %1.SDESCRIPTION as %1").arg(name);
            // For "SP1" this gives "left join MESSAGES SP1 on SP1.WMESSAGEID = d.WPOSTAL1ID".
            // Being a left join, it keeps the head when a text is missing, whereas the plain join
            // on ACCOUNT drops a document without an account.
            joins += QString(" left join MESSAGES %1 on %1.WMESSAGEID = d.%2").arg(name, idColumn);
        }
    }
    return "select " + columns + " from DOCHEAD d join ACCOUNT a on a.WACCOUNTID = d.WACCOUNTID"
           + joins + " where d.WDOCID = ?";
}

DocumentAddress addressOf(const Row& head, const AddressTexts& texts, const char* countryName)
{
    // A text id of 0 names no text.
    const auto text = [&](int index) {
        const auto& [idColumn, name] = texts[index];
        return head[idColumn].toInt() == 0 ? QString() : head[name].toText();
    };
    return {text(0), text(1), text(2), text(3), text(4), text(5), head[countryName].toText()};
}

} // namespace

Document loadDocument(int id)
{
    // Built once and kept, as it depends on constants only; the id goes in as a parameter.
    static const QString query = documentQuery();
    const Row head = hostConnection().queryRow(query, {id});
    return {.id = head["WDOCID"].toInt(),
            .type = DocumentType(head["WTYPEID"].toInt()),
            .number = head["SDOCNO"].toText(),
            .reference = head["SREFERENCE"].toText(),
            .amount = TDataBaseLedgerRoutines::RoundTo(head["FDOCAMOUNT"].toDecimal(), 2),
            .accountId = head["WACCOUNTID"].toInt(),
            .accountName = head["SACCOUNTNAME"].toText(),
            .postal = addressOf(head, postalTexts, "SPCOUNTRYNAME"),
            .delivery = addressOf(head, deliveryTexts, "SDCOUNTRYNAME")};
}

QList<DocumentLine> loadStockLines(int documentId)
{
    QList<DocumentLine> lines;
    // The row is read by position below, so the select list and the indexes 0 to 3 must change
    // together. Text lines are left out, and the join drops lines without a stock item.
    for (const Row& row : hostConnection().query(
             "select l.WSTOCKID, l.FQTYSHIPPED, l.FEXCLUSIVEAMT, s.FGROSSWEIGHT from DOCLINE l"
             " join STOCK s on s.WSTOCKID = l.WSTOCKID"
             " where l.WDOCID = ? and l.WLINETYPEID <> ? order by l.WDOCLINEID",
             {documentId, LineType::Text})) {
        lines.append({.stockId = row[0].toInt(),
                      .quantity = row[1].toDecimal(),
                      .amount = TDataBaseLedgerRoutines::RoundTo(row[2].toDecimal(), 2),
                      .grossWeight = row[3].toDecimal()});
    }
    return lines;
}

Document sourceOf(const Document& document)
{
    // With several links the lowest id wins: links from 790 and 812 give 790. Without a link, min
    // still gives a row, holding null.
    const Value link = hostConnection().queryValue(
        "select min(WFROMDOCID) from DOC_LINK where WTODOCID = ?", {document.id});
    const Document source = loadDocument(link.toInt());
    // An id of 0 means that nothing could be loaded, so the caller gets its own document back and
    // need not test for it.
    return source.id == 0 ? document : source;
}

} // namespace kzo::shipping
