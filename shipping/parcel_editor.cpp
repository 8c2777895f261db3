#include "shipping/parcel_editor.h"

#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "shipping/product_selection.h"
#include "shipping/products.h"
#include "shipping/recipient.h"
#include "shipping/schema.h"
#include "shipping/weighing.h"

namespace kzo::shipping {

ParcelEditor::ParcelEditor(Desktop& desktop, std::function<bool()> isSeen)
    : desktop_(desktop), isSeen_(std::move(isSeen)), bhasextrafields(hasStreetNumberColumns())
{
    FillParcelList(ParcelList);
}

ParcelEditor::~ParcelEditor()
{
    if (!parcel.hasPendingMarks())
        return;
    const int documentId = parcel.pendingDocument();
    try {
        parcel.storePendingMarks();
    } catch (const std::exception& error) {
        // Loading the parcel again may fail after its marks were stored.
        if (!parcel.hasPendingMarks())
            return;
        QString number;
        try {
            number = loadDocument(documentId).number;
        } catch (const std::exception&) {
        }
        desktop_.tell("Het pakket van " + orElse(number, "dit document")
                          + " is verzonden, maar de verzenddatum kon niet worden opgeslagen; "
                            "verzend het niet opnieuw."
                          + crlf + messageOf(error),
                      MessageType::Error);
    }
}

bool ParcelEditor::OpenQuery()
{
    const bool isNew = parcel.open(WLinkID);
    // A stored parcel is what the user left: only "Opnieuw invullen" or a carrier chosen by hand
    // fills it from its document again.
    if (isNew) {
        followCarrier();
        showStoredProduct();
        return true;
    }
    followParcel();
    // Its texts that were cut are known again, so that none is sent cut unseen.
    if (const Document filledFrom = document(); filledFrom.id != 0)
        recallCuts(parcel, filledFrom);
    return false;
}

void ParcelEditor::markForProcessing()
{
    // Someone at the page may want a text sent as it was cut; nobody else can say so.
    if (isSeen_()) {
        for (const Parcel::Misfit& misfit : parcel.misfits()) {
            const QString cut = parcel.text(misfit.column);
            if (!desktop_.confirm(misfitReport(misfit) + crlf + "Verzenden als \"" + cut + "\"?"))
                return;
            parcel.acceptCut(misfit.column);
        }
    }
    parcel.set("BEXPORTED", Mark::Process);
}

QList<CarrierName> ParcelEditor::offeredCarriers() const
{
    QList<CarrierName> names = carrierNames();
    names.removeIf([this](const CarrierName& name) {
        return name.carrier != Carrier::None && !ParcelList.hasEntriesOf(name.carrier);
    });
    return names;
}

Carrier ParcelEditor::selectedCarrier() const
{
    const Carrier carrier = parcel.carrier();
    return carrier == Carrier::None || ParcelList.hasEntriesOf(carrier) ? carrier : Carrier::Any;
}

void ParcelEditor::chooseCarrier(Carrier carrier)
{
    parcel.set("BSENDPARCEL", carrier);
    if (followCarrier() && carrier == Carrier::Dhl && !products.offered().isEmpty())
        chooseProduct(products.offered().front());
}

void ParcelEditor::followParcel()
{
    followedCarrier_ = selectedCarrier();
    products.InitProdList(followedCarrier_);
    showStoredProduct();
}

bool ParcelEditor::followCarrier()
{
    if (std::exchange(followedCarrier_, selectedCarrier()) == selectedCarrier())
        return false;
    products.InitProdList(followedCarrier_);
    if (isShipped() && !products.hasChoice() && mayFill())
        fill(ProductFill::LeaveAlone);
    return true;
}

void ParcelEditor::chooseProduct(const QString& text)
{
    if (!products.choose(text))
        return;
    parcel.set("SPRODUCTCCODE", productCode(text));
    CalcUpsWebPackages(parcel, loadStockLines(WLinkID));
}

bool ParcelEditor::chooseFor(Carrier carrier, const QString& text)
{
    const auto* entry = ParcelList.FindOnTNTName(text, carrier);
    if (!entry || !entry->isConfigured())
        return false;
    products.InitProdList(carrier);
    products.choose(entry->TNTCodeAndDescription);
    parcel.set("SPRODUCTCCODE", productCode(entry->TNTCodeAndDescription));
    parcel.set("BSENDPARCEL", carrier);
    followedCarrier_ = carrier;
    return true;
}

bool ParcelEditor::mayFill() const
{
    return parcel.mark() != Mark::Process && !parcel.isSent();
}

void ParcelEditor::AddInvoiceInfo()
{
    if ((selectedCarrier() == Carrier::Any || !products.hasChoice()) && mayFill())
        fill(ProductFill::Select);
}

void ParcelEditor::fillAgain()
{
    if (!mayFill())
        return;
    products.clear();
    AddInvoiceInfo();
}

void ParcelEditor::fill(ProductFill productFill)
{
    const Document& document = filledFrom_.emplace(loadDocument(WLinkID));
    const QList<DocumentLine> lines = loadStockLines(WLinkID);
    if (productFill == ProductFill::Select) {
        ProductSelection{ParcelList, document, lines,
                         [this] { return isShipped() ? selectedCarrier() : Carrier::Any; },
                         std::bind_front(&ParcelEditor::chooseFor, this)}
            .run();
    }
    fillAmounts(parcel, document);
    fillRecipient(parcel, document);
    if (const QString misfits = misfitReport(parcel); !misfits.isEmpty() && isSeen_())
        desktop_.tell("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt."
                      + QString(crlf) + misfits);
    checkHouseNumber();
    fillWeight(parcel, lines);
    CalcUpsWebPackages(parcel, lines);
}

Document ParcelEditor::document() const
{
    return filledFrom_ && filledFrom_->id == WLinkID ? *filledFrom_ : loadDocument(WLinkID);
}

void ParcelEditor::checkHouseNumber()
{
    const auto entered = bhasextrafields ? deviatingHouseNumber(parcel, WLinkID) : std::nullopt;
    if (!entered)
        return;
    if (!isSeen_())
        throw Error("Huisnummer / toevoeging wijkt af!!  " + *entered);
    desktop_.tell("Let op huisnummer / toevoeging wijkt af!!  " + *entered);
}

} // namespace kzo::shipping
