#include "shipping/record_events.h"

#include "host/core_link.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "shipping/dispatcher.h"
#include "shipping/settings.h"

#include <QScopeGuard>

namespace kzo::shipping {
namespace {

constexpr int unsavedDocument = -1;

} // namespace

RecordEvents::RecordEvents(ParcelEditor& editor, ShipmentWindows& windows, Desktop& desktop)
    : editor_(editor), windows_(windows), desktop_(desktop), IdHTTP1(carrierClientOptions())
{
}

void RecordEvents::HandelMessage(const RecordEvent& event)
{
    // The sent date that the database refused goes first: the page would otherwise offer the
    // parcel to its carrier again, or let it go with another document.
    if (editor_.parcel.storePendingMarks())
        editor_.followParcel();
    // The document may have been changed and saved since an earlier message.
    editor_.forgetDocument();
    const bool isInvoice = WDocTypeid == DocumentType::Invoice;
    if (event.is("INIT=")) {
        WDocTypeid = DocumentType(event.number("TYPEID"));
    } else if (event.is("NEW") && isInvoice) {
        editor_.WLinkID = unsavedDocument;
        editor_.OpenQuery();
    } else if (event.is("EDIT") && servesType()) {
        edit(event.idAfter("EDIT"));
    } else if (event.is("POST") && servesType()) {
        post(event.number("POST"), event.value("NOSHOW") != "1");
    } else if (event.is("CANCEL") && isInvoice) {
        editor_.parcel.cancelChanges();
        editor_.followParcel();
    } else if (event.is("DELETE") && (isInvoice || WDocTypeid == DocumentType::SupplierReturn)) {
        // The stored rows go with the document, through their foreign keys.
        editor_.WLinkID = event.idAfter("DELETE");
        editor_.parcel.open(editor_.WLinkID);
        editor_.parcel.remove();
        editor_.followParcel();
    } else if (event.is("CONTEXT2=")) {
        processAtOnce(event.number("CONTEXT2"), DocumentType(event.number("TYPEID")));
    } else if (event.is("CONTEXT=")) {
        windows_.showCodesOf(event.number("CONTEXT"));
    }
}

bool RecordEvents::servesType() const
{
    using enum DocumentType;
    return WDocTypeid == Invoice || WDocTypeid == SupplierReturn || WDocTypeid == PurchaseOrder;
}

void RecordEvents::edit(int documentId)
{
    editor_.WLinkID = documentId;
    const bool BWasInsert = editor_.OpenQuery();
    if (BWasInsert)
        editor_.AddInvoiceInfo();
    else
        editor_.showStoredProduct();
}

void RecordEvents::post(int documentId, bool wait)
{
    if (documentId != editor_.WLinkID || settings::showIfInserted.read()) {
        switchTo(documentId);
        if (editor_.parcel.isNew() && WDocTypeid != DocumentType::PurchaseOrder) {
            editor_.AddInvoiceInfo();
            windows_.showParcel(wait);
            if (wait)
                editor_.forgetDocument();
        }
    }
    // A refusal clears the carrier, a failed save drops every change, and the address check may
    // correct the product.
    const QScopeGuard followParcel([this] { editor_.followParcel(); });
    // The lock on the stored parcel, or on its document, lasts until the parcel is saved as sent:
    // another workstation waits for it, and then finds it sent.
    prepareSchemaFor(editor_.parcel);
    Transaction handOff(hostConnection());
    if (!isStillOurs(documentId))
        return handOff.commit();
    try {
        process();
        editor_.parcel.save(documentId);
    } catch (const std::exception& error) {
        // What was registered and marked stays, as it does for a failure without the lock.
        try {
            handOff.commit();
        } catch (const std::exception& committing) {
            throw Error(messageOf(error) + crlf + messageOf(committing));
        }
        throw;
    }
    handOff.commit();
}

// Another workstation may have stored, sent, or be sending, this document's parcel since the page
// read it. What it stored takes the place of a new parcel; what it sent is not sent again.
bool RecordEvents::isStillOurs(int documentId)
{
    Parcel& parcel = editor_.parcel;
    Connection& connection = hostConnection();
    const auto refuseSent = [&](const Value& sentDate) {
        if (sentDate.isNull() || parcel.isSent())
            return;
        const Value::Timestamp sent = sentDate.toTimestamp();
        edit(documentId);
        throw Error("Dit pakket is al op een andere werkplek verzonden, op "
                    + formatDateTime(sent.date, sent.time)
                    + "; het wordt niet nog eens verzonden.");
    };
    const auto takeStored = [&] {
        if (!Parcel::isStoredFor(documentId))
            return false;
        edit(documentId);
        desktop_.tell("Het pakket van dit document is intussen op een andere werkplek opgeslagen; "
                      "dat pakket staat nu hier. Controleer het en sla het opnieuw op.");
        return true;
    };
    try {
        if (parcel.isNew()) {
            connection.query("select WDOCID from DOCHEAD where WDOCID = ? with lock", {documentId});
            return !takeStored();
        }
        refuseSent(connection.queryValue("select DDATE from PARCEL where WPARCEL_ID = ? with lock",
                                         {parcel.key()}));
        return true;
    } catch (const DatabaseError& error) {
        if (!error.isInUseElsewhere())
            throw;
        // The other workstation may have finished while this one waited.
        if (parcel.isNew() ? takeStored() : false)
            return false;
        if (!parcel.isNew()) {
            refuseSent(connection.queryValue("select DDATE from PARCEL where WPARCEL_ID = ?",
                                             {parcel.key()}));
        }
        throw Error(
            "Dit pakket wordt op een andere werkplek verzonden of gewijzigd; probeer het zo "
            "opnieuw.");
    }
}

// A new parcel goes along to a document that has none. A stored one stays with its own document.
void RecordEvents::switchTo(int documentId)
{
    if (std::exchange(editor_.WLinkID, documentId) == documentId)
        return;
    if (!editor_.parcel.isNew() || Parcel::isStoredFor(documentId))
        edit(documentId);
}

void RecordEvents::process()
{
    Parcel& parcel = editor_.parcel;
    parcel.ZQParcel.post();
    parcel.ZQParcelItem.post();
    // A registration takes keys of its own: with the parcel's taken first, the generators go to
    // the disk once, with the registration.
    if (parcel.isDueFor(Mark::Process) || parcel.isDueFor(Mark::Register))
        parcel.takeKeys();
    try {
        if (parcel.isDueFor(Mark::Process))
            ExportToParcelware(parcel, editor_.document(), IdHTTP1, desktop_);
        if (parcel.isDueFor(Mark::Register))
            FillAlg(parcel, editor_.document(), desktop_);
    } catch (const std::exception& error) {
        // What the carrier has accepted must not be booked, and paid for, a second time.
        if (!parcel.isSent())
            throw;
        try {
            parcel.save(editor_.WLinkID);
        } catch (const Error& saving) {
            throw Error(messageOf(error) + crlf + saving.message());
        }
        throw;
    }
}

void RecordEvents::processAtOnce(int documentId, DocumentType type)
{
    WDocTypeid = type;
    if (!servesType())
        throw Error("Voor dit soort document wordt geen pakket verzonden.");
    edit(documentId);
    editor_.markForProcessing();
    post(documentId, false);
}

} // namespace kzo::shipping
