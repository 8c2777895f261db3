// The carriers, by the code that parcels and the mapping store.
#pragma once

#include <QList>
#include <QString>

namespace kzo::shipping {

enum class Carrier {
    Any = -1, // when asking the mapping; also: no carrier is selected
    None = 0,
    Parcelware = 1,
    Gls = 2,
    Dpd = 3,
    Packs = 4,
    General = 5,
    UpsFile = 6,
    Dhl = 7,
    Aggregator1 = 8,
    UpsWeb = 9,
    Transport1 = 10,
    Transport2 = 11,
    Aggregator2 = 12,
    Aggregator3 = 13,
    PostalLabels = 14,
};

struct CarrierName {
    Carrier carrier;
    QString inSetup;
    QString onPage;
};

// In the order of the shipment page.
const QList<CarrierName>& carrierNames();
// "3 DPD" and the like; a row's index is its code.
QStringList numberedCarriers();

inline const QString postalLabelService = "PostNL online";

} // namespace kzo::shipping
