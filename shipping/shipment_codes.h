// The registered shipments of one document, and what the user can do about them afterwards.
#pragma once

#include "platform/db/data_set.h"
#include "platform/desktop.h"
#include "shipping/carriers.h"

namespace kzo::shipping {

class ShipmentCodes {
public:
    ShipmentCodes(int documentId, Desktop& desktop);

    // The carrier, when the parcel has been marked for processing.
    std::optional<Carrier> processedBy() const;
    // The parcel can then be processed again.
    void undoShipment();
    // The codes and the parcel.
    void deleteAll();
    // Of the current code; does nothing for a carrier without a known page.
    void openTrackPage();

    DataSet ZQuery1;

private:
    Value parcelValue(const QString& column) const;
    void fillNewCode();

    const int DocId;
    Desktop& desktop_;
};

// The condition for the host's document list: the ids of a small result, else the search itself.
QString documentFilter(const DataSet& result, const QString& searchClause);

} // namespace kzo::shipping
