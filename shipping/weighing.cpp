/*
 * Fills a parcel's total weight from the document's lines and, for UpsWeb, its item count and
 * collo rows. fillWeight() starts the total afresh. CalcUpsWebPackages() replaces the collo rows
 * by boxes for the counted items, and counts first when the parcel has no number yet.
 */
#include "shipping/weighing.h"

#include "shipping/settings.h"

#include <array>

namespace kzo::shipping {
namespace {

constexpr int fullBox = 10;

struct Box {
    int mostItems;
    const char* centimetres;
    const char* inches;
};

// Must ascend by mostItems for the binary search, and end with a box for fullBox items, or a full
// count would find none.
constexpr std::array<Box, 7> boxes{{{1, "53x27x10", "21x11x4"},
                                    {2, "53x27x20", "21x11x8"},
                                    {3, "53x27x30", "21x11x12"},
                                    {4, "53x27x40", "21x11x16"},
                                    {6, "54x54x30", "21x21x12"},
                                    {8, "54x54x40", "21x21x16"},
                                    {fullBox, "54x54x50", "21x21x20"}}};

void addWeight(Parcel& parcel, const QList<DocumentLine>& lines)
{
    // Weights not in kilos are multiplied by 0.001: 2500 becomes 2.5. Each line's weight is added
    // once, whatever its quantity, to what FWEIGHT already holds.
    const Decimal toKilo = settings::weightInKilo.read() ? 1 : Decimal("0.001");
    Decimal weight = parcel["FWEIGHT"].toDecimal();
    for (const DocumentLine& line : lines)
        weight += line.grossWeight * toKilo;
    parcel.set("FWEIGHT", weight);
}

void countWeighedItems(Parcel& parcel, const QList<DocumentLine>& lines)
{
    if (parcel.text("SCONTENTDESCRIPTION").isEmpty())
        parcel.set("SCONTENTDESCRIPTION", "Contains Steel Frames");
    std::int64_t count = 0;
    for (const DocumentLine& line : lines) {
        // Lines without weight do not count. Each line is rounded by itself, halves to the even
        // number: two lines of 2.5 give 2 + 2 = 4.
        if (!line.grossWeight.isZero())
            count += line.quantity.toWhole(Rounding::HalfEven);
    }
    parcel.set("FNROFSHIPMENTS", count);
}

} // namespace

void fillWeight(Parcel& parcel, const QList<DocumentLine>& lines)
{
    parcel.set("FWEIGHT", 0);
    addWeight(parcel, lines);
    if (parcel.carrier() == Carrier::UpsWeb)
        countWeighedItems(parcel, lines);
}

void CalcUpsWebPackages(Parcel& parcel, const QList<DocumentLine>& lines)
{
    if (parcel.carrier() != Carrier::UpsWeb)
        return;
    if (parcel.numberOfCollo() == 0) {
        addWeight(parcel, lines);
        countWeighedItems(parcel, lines);
    }
    const bool fromUsa = settings::upsFromUsa.read();
    const int unitWeight = fromUsa ? 4 : 2;
    parcel.removeItems();
    for (int left = parcel.numberOfCollo(); left > 0;) {
        // A remainder goes before the last full box: 25 items become 10, 5 and 10. The 5 get the
        // first box that holds at least as many, the one for 6, and weigh 5 * 2 = 10, or 20 with
        // the USA setting.
        const int count = std::min(left > fullBox ? left - fullBox : left, fullBox);
        const Box& box = *std::ranges::lower_bound(boxes, count, {}, &Box::mostItems);
        parcel.addItem({{"WPARCELNO", 1},
                        {"FQTY", 1},
                        {"FWEIGTH", count * unitWeight},
                        {"SDESCRIPTION", fromUsa ? box.inches : box.centimetres}});
        left -= count;
    }
}

} // namespace kzo::shipping
