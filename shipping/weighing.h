// A parcel's weight, and the boxes of the UPS web link.
#pragma once

#include "shipping/document.h"
#include "shipping/parcel.h"

namespace kzo::shipping {

// Each line's weight counts once, whatever its quantity.
void fillWeight(Parcel& parcel, const QList<DocumentLine>& lines);

// Replaces the collo rows by boxes; does nothing for another carrier than UPS Web.
void CalcUpsWebPackages(Parcel& parcel, const QList<DocumentLine>& lines);

} // namespace kzo::shipping
