// Chooses a parcel's carrier and product from its document: by the user's two SQL selections, and
// by the mapping.
#pragma once

#include "shipping/document.h"
#include "shipping/mapping.h"

#include <functional>

namespace kzo::shipping {

struct ProductSelection {
    void run() const;

    const TParcelwareCollection& mapping;
    const Document& document;
    const QList<DocumentLine>& lines;
    // The carrier that the parcel has at that moment, or Any.
    std::function<Carrier()> carrier;
    // False when that carrier does not offer the product.
    std::function<bool(Carrier, const QString& text)> choose;

private:
    bool chooseEntry(const TParcelWareToProductItem* entry) const;
    bool byFreeSelection() const;
    bool byExtraSelection() const;
    void byLines() const;
};

} // namespace kzo::shipping
