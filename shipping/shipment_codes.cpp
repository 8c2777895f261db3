/*
 * Keeps the registered shipment codes of one document in an open data set, and undoes or deletes
 * the shipment they belong to. The codes hang on the document number SDOCNO, while the PARCEL row
 * hangs on the document id, so most work here touches both keys. Parcel values are queried at the
 * moment they are needed, and the code rows stay in ZQuery1 until it is reopened. A row inserted
 * by the user is completed from the document before it is stored.
 */
#include "shipping/shipment_codes.h"

#include "host/core_link.h"
#include "host/routines/document_routines.h"
#include "platform/net/urls.h"
#include "shipping/document.h"
#include "shipping/parcel.h"
#include "shipping/settings.h"

namespace kzo::shipping {

ShipmentCodes::ShipmentCodes(int documentId, Desktop& desktop)
    : ZQuery1(hostConnection(), "PARCEL_XDBSEND", "WPARCEL_XDBSEND_ID",
              DataSet::Updates::Immediate),
      DocId(documentId), desktop_(desktop)
{
    // The handler keeps this pointer, so the object must stay where it was built for as long as
    // ZQuery1 can insert.
    ZQuery1.afterInsert = [this] { fillNewCode(); };
    ZQuery1.open("select b.* from DOCHEAD a join PARCEL_XDBSEND b on a.SDOCNO = b.SDOCNO"
                 " where a.WDOCID = ? order by b.WPARCEL_XDBSEND_ID",
                 {DocId});
}

Value ShipmentCodes::parcelValue(const QString& column) const
{
    // Queried anew on every call, so the answer is right again directly after undoShipment().
    return hostConnection().queryRow("select * from PARCEL where WDOCID = ?", {DocId})[column];
}

void ShipmentCodes::fillNewCode()
{
    const Document document = loadDocument(DocId);
    const QString number = TDataBaseDocumentRoutines::GetDocNo(DocId);
    QString postcode = parcelValue("SPOSTALCODE").toText();
    // The first postcode that is not blank wins: parcel, then delivery address, then postal
    // address. With "  " in the parcel and "1234AB" for delivery, the result is "1234AB".
    for (const QString& other : {document.delivery.postcode, document.postal.postcode}) {
        if (postcode.trimmed().isEmpty())
            postcode = other;
    }
    ZQuery1.set("WPARCEL_XDBSEND_ID", coreLink().GetNewIdStr("GEN_PARCEL_XDBSEND"));
    // The opening query joins on this number; a row without it would be gone after the next
    // reopen.
    ZQuery1.set("SDOCNO", number);
    ZQuery1.set("EXTRACODE", number);
    ZQuery1.set("DSENDDATE", desktop_.now());
    ZQuery1.set("POSTALBARCODE", postcode);
}

std::optional<Carrier> ShipmentCodes::processedBy() const
{
    if (parcelValue("BEXPORTED") != Mark::Process)
        return std::nullopt;
    return Carrier(parcelValue("BSENDPARCEL").toInt());
}

void ShipmentCodes::undoShipment()
{
    // The carrier in BSENDPARCEL and the registered codes stay; just the send date and the mark
    // are reset.
    hostConnection().update("PARCEL", {{"DDATE", Value()}, {"BEXPORTED", Mark::None}},
                            {"WDOCID", DocId});
}

void ShipmentCodes::deleteAll()
{
    Transaction transaction(hostConnection());
    // The number is taken from the current row. Without registered codes it is empty and just the
    // parcel is deleted.
    if (const QString number = ZQuery1["SDOCNO"].toText(); !number.isEmpty())
        coreLink().ExecSql("delete from PARCEL_XDBSEND where SDOCNO = ?", {number});
    coreLink().ExecSql("delete from PARCEL where WDOCID = ?", {DocId});
    transaction.commit();
    ZQuery1.reopen();
}

void ShipmentCodes::openTrackPage()
{
    const QString code = ZQuery1["SSHIPMENT_IDENTCODE"].toText();
    const Value postcode = parcelValue("SPOSTALCODE");
    // The page asks for the postcode as well, so a 3S code without one opens nothing.
    if (code.startsWith("3S") && !postcode.isNull()) {
        desktop_.open(withQuery(serviceAddress(settings::postalTracking)
                                    + "/klantenservice/tracktrace/basicsearch.aspx",
                                {{"lang", "nl"}, {"B", code}, {"P", postcode.toText()}}));
    } else if (code.startsWith("NVRL=")) {
        // This code is a query in itself.
        desktop_.open(serviceAddress(settings::glsTracking) + "/tracking2/cgi-bin/ttlink.asp?"
                      + code);
    }
}

QString documentFilter(const DataSet& result, const QString& searchClause)
{
    constexpr int mostListedIds = 10;
    const QString start = "and dochead.Wdocid in (";
    if (!result.isOpen())
        return {};
    // Ids 7 and 9 give "and dochead.Wdocid in (7,9)". Ten rows are still listed, eleven repeat the
    // search as a subquery. An empty result does so too, since "in ()" is not valid SQL.
    if (result.isEmpty() || result.rowCount() > mostListedIds) {
        return start
               + "Select a.Wdocid from dochead a left join parcel_xdbsend c on (a.sdocno = c.sdocno)  "
                 "join parcel b on(a.WDocid = b.WDocid)"
               + (searchClause.isEmpty() ? "" : "  where " + searchClause) + u')';
    }
    QStringList ids;
    for (const Row& row : result.rows())
        ids.append(row["WDOCID"].toText());
    return start + ids.join(u',') + u')';
}

} // namespace kzo::shipping
