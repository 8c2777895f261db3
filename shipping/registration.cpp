/*
 * Writes shipments to PARCEL_XDBSEND and status groups to DOCHEAD, each with a statement of its
 * own. No transaction is opened here, so keeping several of these writes together is up to the
 * caller.
 */
#include "shipping/registration.h"

#include "host/core_link.h"
#include "shipping/settings.h"

namespace kzo::shipping {

void registerPackage(const QString& documentNumber, const QDateTime& time,
                     const PackageCodes& codes)
{
    // The generator supplies the key, so the values start at the second column and must keep the
    // order of the column list.
    coreLink().ExecSql(
        "insert into PARCEL_XDBSEND (WPARCEL_XDBSEND_ID, SDOCNO, SSHIPMENT_IDENTCODE, DSENDDATE,"
        " EXTRACODE, BARCODE, POSTALBARCODE)"
        " values (gen_id(GEN_PARCEL_XDBSEND, 1), ?, ?, coalesce(?, current_timestamp), ?, ?, ?)",
        {documentNumber, codes.shipmentCode, time, codes.extraCode, codes.barcode,
         codes.postalBarcode});
}

void setFirstStatusGroup(const Document& document, int groupId)
{
    hostConnection().update("DOCHEAD", {{"WREPORTINGGROUP1ID", groupId}}, {"WDOCID", document.id});
}

void HandelEndStatus(const Document& document)
{
    // A setting of 0 leaves that status group of the document as it is.
    if (const int group = settings::sentStatus.read())
        setFirstStatusGroup(document, group);
    if (const int group = settings::sentStatus2.read())
        hostConnection().update("DOCHEAD", {{"WREPORTINGGROUP2ID", group}},
                                {"WDOCID", document.id});
}

} // namespace kzo::shipping
