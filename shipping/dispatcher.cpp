/*
 * Takes a parcel through the checks and hands it to the link of its carrier. ExportToParcelware()
 * refuses an address that does not fit, runs the postcode check, tests the fit again and demands a
 * saved document before handToLink() chooses by carrier; an exception on the way means that no
 * link is called. FillAlg() calls no link: it registers the package, sets the document's status
 * group and dates the parcel.
 */
#include "shipping/dispatcher.h"

#include "host/core_link.h"
#include "platform/text/lines.h"
#include "shipping/links/aggregator.h"
#include "shipping/links/export_files.h"
#include "shipping/links/gls.h"
#include "shipping/links/postal_labels.h"
#include "shipping/links/transport_order.h"
#include "shipping/links/ups_web.h"
#include "shipping/postcode_check.h"
#include "shipping/recipient.h"
#include "shipping/registration.h"
#include "shipping/schema.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

// Has no default label, so that the compiler can warn when a new carrier is left out. The last
// four cases return without an error and without sending anything.
void handToLink(Shipment& shipment)
{
    switch (shipment.parcel.carrier()) {
    case Carrier::Parcelware:
    case Carrier::Dpd:
        return writeParcelwareFile(shipment);
    case Carrier::UpsFile:
        return writeUpsFile(shipment);
    case Carrier::Dhl:
        return writeDhlFile(shipment);
    case Carrier::Gls:
        return HandelGls(shipment);
    case Carrier::Aggregator1:
        // The three aggregators share one link, which gets their number: 1, 2 or 3.
        return HandelShopsUnited(shipment, 1);
    case Carrier::Aggregator2:
        return HandelShopsUnited(shipment, 2);
    case Carrier::Aggregator3:
        return HandelShopsUnited(shipment, 3);
    case Carrier::UpsWeb:
        return HandelUPSWEB(shipment);
    case Carrier::Transport1:
    case Carrier::Transport2:
        return HandelHTSGroup(shipment);
    case Carrier::PostalLabels:
        return HandelMijnPostNl(shipment);
    case Carrier::Packs: // these leave together, through the setup dialog
    case Carrier::General:
    case Carrier::None:
    case Carrier::Any:
        return;
    }
}

// Without it a carrier would be sent a parcel that nobody can trace back.
const Document& saved(const Document& document)
{
    // An id of 0 marks a document that was not found; otherwise the same reference comes back, so
    // the check can stand inside an expression.
    if (document.id == 0)
        throw Error("Het document van dit pakket is niet gevonden, of heeft geen rekening.");
    return document;
}

// A carrier would take the address as it was cut, and deliver it wrongly.
void refuseMisfits(const Parcel& parcel)
{
    if (const QString misfits = misfitReport(parcel); !misfits.isEmpty())
        throw Error("Het pakket is niet verzonden, want het adres past niet:" + QString(crlf)
                    + misfits);
}

} // namespace

HttpClient::Options carrierClientOptions()
{
    return {.userAgent = "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)",
            .headers = {{"Accept", "application/json,text/html, */*"},
                        {"Accept-Charset", "ISO-8859-1"}}};
}

void ExportToParcelware(Parcel& parcel, const Document& document, HttpClient& http,
                        Desktop& desktop)
{
    refuseMisfits(parcel);
    DoPostcodeCheck(parcel, http, desktop);
    // The address check may have put in a street or city of its own.
    refuseMisfits(parcel);
    // The shipment is built from the caller's parcel after the check, so the link works with the
    // address as the check left it. A document without an id throws here, before any link is
    // called.
    Shipment shipment{parcel, saved(document), http, desktop};
    handToLink(shipment);
}

// Calls widenExtraCode() only when the parcel is due for Mark::Process and goes to one of the
// three aggregators.
void prepareSchemaFor(const Parcel& parcel)
{
    using enum Carrier;
    if (const Carrier carrier = parcel.carrier();
        parcel.isDueFor(Mark::Process)
        && (carrier == Aggregator1 || carrier == Aggregator2 || carrier == Aggregator3)) {
        widenExtraCode();
    }
}

void FillAlg(Parcel& parcel, const Document& document, Desktop& desktop)
{
    // Called for its exception alone, before the transaction starts.
    saved(document);
    Transaction transaction(hostConnection());
    registerPackage(document.number, desktop.now(),
                    {.shipmentCode = "", .extraCode = "", .postalBarcode = parcel["SPOSTALCODE"]});
    // Shares the transaction with the registration, so a failure here commits neither.
    setFirstStatusGroup(document, settings::readyStatus.read());
    transaction.commit();
    // Comes after the commit, so a registration that fails leaves the parcel's date as it was.
    parcel.set("DDATE", desktop.now());
}

} // namespace kzo::shipping
