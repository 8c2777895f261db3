/*
 * Tries the free selection, then the extra selection, then the document's lines, and hands each
 * candidate to the choose callback, which can refuse it. A refusal counts as nothing found. The
 * carrier is asked for anew at each FindOnAmountOrProdCode, because an accepted choice may have
 * changed it.
 */
#include "shipping/product_selection.h"

#include "host/core_link.h"
#include "platform/db/statement.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

Row runSelection(const QString& sql, int documentId)
{
    // Each parameter in the user's SQL gets the document's id, whatever its name.
    Statement selection(hostConnection(), sql);
    return selection.queryRow(Params(selection.parameterNames().size(), documentId));
}

} // namespace

void ProductSelection::run() const
{
    const bool isChosen = byFreeSelection() || byExtraSelection();
    // With this flag the lookup by amount follows even a successful selection and can replace its
    // product; the lines are then left out, also when the lookup finds nothing.
    if (mapping.FindOnAmountFromTo)
        chooseEntry(
            mapping.FindOnAmountOrProdCode(0, document.amount, document.country(), carrier()));
    else if (!isChosen)
        byLines();
}

bool ProductSelection::chooseEntry(const TParcelWareToProductItem* entry) const
{
    return entry && choose(entry->SendType, entry->TNTCodeAndDescription);
}

bool ProductSelection::byFreeSelection() const
{
    const QString sql = settings::freeSelectionSql.read();
    if (sql.trimmed().isEmpty())
        return false;
    const Row found = runSelection(sql, document.id);
    return found && choose(Carrier(found["TYPEID"].toInt()), found["PRODCODE"].toText());
}

bool ProductSelection::byExtraSelection() const
{
    const int stockId = settings::extraSelectionItem.read();
    if (stockId == 0)
        return false;
    const Decimal value =
        runSelection(settings::extraSelectionSql.read(), document.id)[0].toDecimal();
    // Entries for the delivery country go before those for the fallback country. Both bounds
    // count, so a value of 10 fits 0 to 10 as well as 10 to 20; the first entry that is accepted
    // wins, and a refused one passes the turn to the next.
    for (const QString& country : {document.delivery.country.trimmed(), fallbackCountry}) {
        for (const TParcelWareToProductItem& entry : mapping.ParcelItems) {
            if (entry.StockID == stockId && entry.Country.trimmed() == country
                && entry.FAmount <= value && value <= entry.FToAmount && chooseEntry(&entry)) {
                return true;
            }
        }
    }
    return false;
}

// Each line asks for the carrier that the lines before it chose, so a later line replaces the
// product only with one of that carrier.
void ProductSelection::byLines() const
{
    const auto chooseFor = [&](const QString& country) {
        // The country is captured by value, since this lambda outlives the parameter it comes
        // from.
        return [&, country](const DocumentLine& line) {
            return chooseEntry(
                mapping.FindOnAmountOrProdCode(line.stockId, line.amount, country, carrier()));
        };
    };
    // The last line that fits the country wins; of the fallback entries, the first.
    bool isChosen = false;
    // The call stands to the left of the ||, so that it runs for each line, also after one has
    // succeeded.
    for (const DocumentLine& line : lines)
        isChosen = chooseFor(document.country().trimmed())(line) || isChosen;
    if (!isChosen)
        std::ranges::any_of(lines, chooseFor(fallbackCountry));
}

} // namespace kzo::shipping
