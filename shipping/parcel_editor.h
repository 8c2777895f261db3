// What the shipment page does to its parcel, without the widgets: choosing a carrier and product,
// and filling the parcel from its document.
#pragma once

#include "platform/desktop.h"
#include "shipping/document.h"
#include "shipping/parcel.h"
#include "shipping/product_choice.h"

namespace kzo::shipping {

class ParcelEditor {
public:
    // Someone who can see the page is warned of a doubtful address; otherwise that is an error.
    ParcelEditor(Desktop& desktop, std::function<bool()> isSeen);
    // The last chance for a sent date that the database refused; the user is told when even that
    // fails.
    ~ParcelEditor();
    ParcelEditor(const ParcelEditor&) = delete;
    ParcelEditor& operator=(const ParcelEditor&) = delete;

    // Loads the parcel of WLinkID, and says whether a new one had to be started.
    bool OpenQuery();
    // Fills the parcel, unless it has its carrier and product or is past editing.
    void AddInvoiceInfo();
    void fillAgain();
    void showStoredProduct() { products.showCode(parcel.productCode()); }

    // Those that the mapping names, after "Niet verzenden".
    QList<CarrierName> offeredCarriers() const;
    // The parcel's, or Any when that one is not offered.
    Carrier selectedCarrier() const;
    bool isShipped() const { return selectedCarrier() > Carrier::None; }
    void chooseCarrier(Carrier carrier);
    // Shows the carrier and product that the parcel has now, without filling anything.
    void followParcel();
    void chooseProduct(const QString& text);
    // Asks someone who sees the page whether the texts that were cut may go as they are.
    void markForProcessing();
    // The parcel's document: as the last fill read it, until forgetDocument, or else as it is
    // stored now.
    Document document() const;
    void forgetDocument() { filledFrom_.reset(); }

    int WLinkID = 0;
    TParcelwareCollection ParcelList;
    Parcel parcel;
    ProductChoice products{ParcelList};

private:
    enum class ProductFill { Select, LeaveAlone };

    // A carrier other than the last one fills the parcel again. True when there was one.
    bool followCarrier();
    bool mayFill() const;
    void fill(ProductFill productFill);
    bool chooseFor(Carrier carrier, const QString& text);
    void checkHouseNumber();

    Desktop& desktop_;
    std::function<bool()> isSeen_;
    bool bhasextrafields;
    Carrier followedCarrier_ = Carrier::Any;
    std::optional<Document> filledFrom_;
};

} // namespace kzo::shipping
