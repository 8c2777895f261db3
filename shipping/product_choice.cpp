/*
 * Keeps the offered products in step with the carrier and lets only an offered one be chosen;
 * until InitProdList has met a carrier other than Any, the list is empty.
 */
#include "shipping/product_choice.h"

#include "shipping/products.h"

namespace kzo::shipping {

void ProductChoice::InitProdList(Carrier carrier)
{
    // Stores the new carrier while comparing; the same carrier again keeps both the list and the
    // choice.
    if (std::exchange(LastProdTypeId, carrier) == carrier)
        return;
    clear();
    offered_.clear();
    for (const QString& text : productTextsInPageOrder()) {
        const auto* entry = mapping_.FindOnTNTName(text, carrier);
        if (entry && entry->isConfigured())
            offered_.append(text);
    }
}

bool ProductChoice::choose(const QString& text)
{
    const bool isOffered = offered_.contains(text);
    if (isOffered)
        chosen_ = text;
    return isOffered;
}

void ProductChoice::showCode(const QString& code)
{
    clear();
    for (const QString& text : offered_) {
        if (productCode(text) == code)
            chosen_ = text;
    }
}

} // namespace kzo::shipping
