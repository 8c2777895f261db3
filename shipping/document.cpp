#include "shipping/document.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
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

Document loadDocument(int id)
{
    const Row head = hostConnection().queryRow(
        "select d.*, a.SDESCRIPTION as SACCOUNTNAME from DOCHEAD d"
        " join ACCOUNT a on a.WACCOUNTID = d.WACCOUNTID where d.WDOCID = ?",
        {id});
    const auto text = [&](const char* column) {
        const int message = head[column].toInt();
        return message == 0 ? QString() : coreLink().ReadDescription(message);
    };
    const auto country = [&](const char* column) {
        return TDataBaseRoutines::GetCountryName(head[column].toInt());
    };
    return {.id = head["WDOCID"].toInt(),
            .type = DocumentType(head["WTYPEID"].toInt()),
            .number = head["SDOCNO"].toText(),
            .reference = head["SREFERENCE"].toText(),
            .amount = TDataBaseLedgerRoutines::RoundTo(head["FDOCAMOUNT"].toDecimal(), 2),
            .accountId = head["WACCOUNTID"].toInt(),
            .accountName = head["SACCOUNTNAME"].toText(),
            .postal = {text("WPOSTALNAME"), text("WPOSTALCONTACT"), text("WPOSTAL1ID"),
                       text("WPOSTAL2ID"), text("WPOSTAL3ID"), text("WPOSTALCODEID"),
                       country("WPOSCOUNTRIES_ID")},
            .delivery = {text("WDELNAME"), text("WDELCONTACT"), text("WDELADDRESS1ID"),
                         text("WDELADDRESS2ID"), text("WDELADDRESS3ID"), text("WDELCODEID"),
                         country("WDELCOUNTRIES_ID")}};
}

QList<DocumentLine> loadStockLines(int documentId)
{
    QList<DocumentLine> lines;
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
    const Value link = hostConnection().queryValue(
        "select min(WFROMDOCID) from DOC_LINK where WTODOCID = ?", {document.id});
    const Document source = loadDocument(link.toInt());
    return source.id == 0 ? document : source;
}

} // namespace kzo::shipping
