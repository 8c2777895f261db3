/*
 * Keeps one table of carriers in page order and derives from it the list in order of code.
 */
#include "shipping/carriers.h"

namespace kzo::shipping {

// Built at the first call and kept, so the reference stays valid while the program runs.
const QList<CarrierName>& carrierNames()
{
    using enum Carrier;
    static const QList<CarrierName> names{
        {None, "Niet verzenden", "Niet verzenden"},
        {Parcelware, "Parcelware", "Parcelware"},
        {Gls, "GLS", "GLS"},
        {Dpd, "DPD", "DPD"},
        {Packs, "Packs", "Packs"},
        {General, "General", "Algemeen"},
        {UpsFile, "UPS", "UPS"},
        {Dhl, "DHL", "DHL"},
        {Aggregator1, "Shops united", "SU"},
        {Aggregator2, "Shops united 2", "SU-2"},
        {Aggregator3, "Shops united 3", "SU-3"},
        {UpsWeb, "UPS Web", "UPS Web"},
        {Transport1, "HTS Groep 1", "HTS Group 1"},
        {Transport2, "HTS Groep 2", "HTS Group 2"},
        {PostalLabels, postalLabelService, postalLabelService},
    };
    return names;
}

QStringList numberedCarriers()
{
    // The codes must run from 0 without a gap, since the number of names sets the size: 15 names,
    // codes 0 to 14. Aggregator2 stands at index 9 of the table but fills row 12.
    QStringList rows(carrierNames().size());
    for (const CarrierName& name : carrierNames())
        rows[int(name.carrier)] = QString::number(int(name.carrier)) + u' ' + name.inSetup;
    return rows;
}

} // namespace kzo::shipping
