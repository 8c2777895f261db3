/*
 * Reads the product texts once from a resource and derives the rest from them: a code is the start
 * of its text, a description what follows. The texts keep the resource's order, on which nothing
 * but the page's own order builds.
 */
#include "shipping/products.h"

#include "platform/io/files.h"
#include "platform/text/lines.h"

namespace kzo::shipping {
namespace {

constexpr int codeSize = 5;

qsizetype indexOfCode(const QString& code)
{
    const auto found = std::ranges::find(productTexts(), code, productCode);
    // For an unknown code, -1 makes value() in productDescription return an empty text.
    return found == productTexts().end() ? -1 : found - productTexts().begin();
}

} // namespace

const QStringList& productTexts()
{
    static const QStringList texts = splitLines(readResource("shipping/products.txt"));
    return texts;
}

const QStringList& productTextsInPageOrder()
{
    // Works on a copy, so productTexts keeps its order. Both codes must be in the resource,
    // because swapItemsAt needs valid indexes.
    static const QStringList texts = [] {
        QStringList reordered = productTexts();
        reordered.swapItemsAt(indexOfCode("SUDY1"), indexOfCode("SUDHP"));
        return reordered;
    }();
    return texts;
}

QString productCode(const QString& text)
{
    return text.left(codeSize);
}

QString productDescription(const QString& code)
{
    return productTexts().value(indexOfCode(code)).mid(codeSize);
}

bool isInsured(const QString& code)
{
    // A code may stand in both lists: 03091 is insured and also cash on delivery.
    static const QStringList codes{"03087", "03091", "03094", "03097", "03417", "03418", "03421",
                                   "03423", "04934", "04944", "03612", "03632", "03613", "03633",
                                   "03620", "03640", "03621", "03641", "03624", "03644", "03625",
                                   "03645", "03544", "03546", "03534", "03536"};
    return codes.contains(code);
}

bool isCashOnDelivery(const QString& code)
{
    static const QStringList codes{"03086", "03091", "03093", "03097", "03416", "03418", "03422",
                                   "03423", "03545", "03546", "03535", "03536", "GLS03", "GLS04"};
    return codes.contains(code);
}

} // namespace kzo::shipping
