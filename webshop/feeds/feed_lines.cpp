#include "webshop/feeds/feed_lines.h"

#include "host/routines/table_routines.h"
#include "platform/text/strings.h"
#include "webshop/feeds/feed_text.h"

namespace kzo::feeds {
namespace {

// The marketplace's own spelling.
const QStringList zentradaColumns{"toewijzing_martkplaats",
                                  "artikel_omschrijving",
                                  "verkorte_artikel_omschrijving",
                                  "uitgebreide_artikel_omschrijving",
                                  "merknaam",
                                  "artikelnummer",
                                  "foto",
                                  "valuta",
                                  "btw",
                                  "netto_prijs_per_stuk",
                                  "staffelprijs_hoeveelheid1",
                                  "staffelprijs_prijs1",
                                  "staffelprijs_hoeveelheid2",
                                  "staffelprijs_prijs2",
                                  "staffelprijs_hoeveelheid3",
                                  "staffelprijs_prijs3",
                                  "aantal_per_verpakkingseenheid",
                                  "beschikbare_hoeveelheid_per_stuk",
                                  "minimale_bestelhoeveelheid",
                                  "levertijd",
                                  "produktcategorieID1",
                                  "produktcategorieID2",
                                  "produktcategorieID3",
                                  "actief_tot"};

const QStringList secondMarketColumns{"Titel product", "Omschrijving", "deeplink", "Prijs",
                                      "Aantal",        "Foto",         "Categorie"};

constexpr int titleLength = 50;
constexpr int shortDescriptionLength = 500;
constexpr int descriptionLength = 5000;
constexpr int tiers = 3;
constexpr int categories = 3;
// A tier's price is asked just past its quantity, where the next tier begins.
const Decimal pastTier("0.001");

// The category codes of an agreement: before the first ";", between the first and the second,
// and all that follows the second.
QStringList categoriesOf(const Row& agreement)
{
    const QString codes = agreement["SEXTSTOCKCODE"].toText();
    QStringList parts = codes.split(u';');
    while (parts.size() > categories)
        parts[categories - 1] += u';' + parts.takeAt(categories);
    while (parts.size() < categories)
        parts.append(QString());
    return parts;
}

QString wholeText(Decimal number)
{
    return number.toFixedText(0);
}

class ItemText {
public:
    ItemText(const FeedSettings& settings, const FeedItem& item)
        : separator_(separatorOf(settings.type)), item_(item)
    {
    }

    QString clean(const QString& text) const { return CleanExportText(text, separator_); }
    QString stock(const QString& column) const { return clean(item_.stock[column].toText()); }
    QString code() const { return item_.stock["SSTOCKCODE"].toText(); }
    QString image() const { return item_.stock["X_PRODUCTS_IMAGE"].toText(); }
    QString extraDescription() const { return item_.description["SEXTRADESCRIPTION"].toText(); }
    QString priceAt(Decimal quantity, QChar decimalSeparator) const
    {
        return item_.price(quantity).toFixedText(2, decimalSeparator);
    }

private:
    QChar separator_;
    const FeedItem& item_;
};

// The item is written all the same; each file names a missing description in its own words.
QStringList missingParts(const ItemText& text, const FeedItem& item, const QString& description)
{
    QStringList missing;
    if (!item.description)
        missing.append(description + text.code());
    if (!item.agreement)
        missing.append("Missing priceagreement " + text.code());
    if (text.image().isEmpty())
        missing.append("Missing image " + text.code());
    return missing;
}

FeedLine zentradaLine(const FeedSettings& settings, const FeedItem& item)
{
    const ItemText text(settings, item);
    FeedLine result{.log = missingParts(text, item, "Missing language for ")};

    QString title =
        firstCharacters(text.clean(item.description["SDESCRIPTION"].toText()), titleLength);
    if (title.isEmpty())
        title = text.stock("SDESCRIPTION");
    QStringList fields{
        text.clean(settings.countryCode),
        title,
        firstCharacters(text.clean(StripHtmlTags(text.extraDescription())), shortDescriptionLength),
        text.clean(text.extraDescription()),
        text.stock("SMANUFACTURER"),
        text.stock("SSTOCKCODE"),
        text.clean(settings.baseUrl + text.image()),
        text.clean(settings.currency),
        wholeText((item.taxFactor - Decimal(1)) * Decimal(100)),
        text.priceAt(Decimal(1), u'.')};
    for (int tier = 1; tier <= tiers; ++tier) {
        const Decimal upTo = item.agreement["FUNTILQTY" + QString::number(tier)].toDecimal();
        const Decimal whole = upTo.rounded(0, Rounding::TowardZero);
        if (whole.isZero())
            fields << QString() << QString();
        else
            fields << wholeText(whole + Decimal(1)) << text.priceAt(upTo + pastTier, u',');
    }
    fields << QString() << wholeText(item.stock["FQTYONHAND"].toDecimal()) << "1"
           << (settings.type == FeedType::ZentradaEnglish ? "From Stock" : "Op voorraad");
    for (const QString& category : categoriesOf(item.agreement))
        fields << text.clean(category);
    fields << QString();
    result.line = fields.join(u';');
    return result;
}

QString orderLink(const FeedSettings& settings, const Value& shopId)
{
    const QString address = TDatabaseTableRoutines::ReplaceParams(
        settings.deepLink, NameValues(QString(productTag) + u'=' + shopId.toText()));
    return "<P><A HREF=\"" + address + "\" TARGET=\"_blank\">Bestellen</A></P>";
}

FeedLine secondMarketLine(const FeedSettings& settings, const FeedItem& item)
{
    const ItemText text(settings, item);
    FeedLine result{.log = missingParts(text, item, "Missing htmldesc ")};
    const Value shopId = item.stock["WPERENTID"];
    if (shopId.isNull() || text.image().isEmpty()) {
        result.log.append(text.code() + " NOT EXPORTED");
        return result;
    }

    QString title = firstCharacters(text.stock("SEXTRADESC"), titleLength);
    if (title.isEmpty())
        title = firstCharacters(text.stock("SDESCRIPTION"), titleLength);
    const QStringList fields{
        title,
        firstCharacters(text.clean(StripHtmlTags(text.extraDescription())), descriptionLength),
        text.clean(orderLink(settings, shopId)),
        text.priceAt(Decimal(1), u'.'),
        Decimal(1).toFixedText(2, u'.'),
        text.clean(settings.baseUrl + text.image()),
        text.clean(categoriesOf(item.agreement).constFirst())};
    result.line = fields.join(u'\t') + u'\t';
    return result;
}

} // namespace

QString feedHeader(FeedType type)
{
    return isZentrada(type) ? zentradaColumns.join(u';') : secondMarketColumns.join(u'\t') + u'\t';
}

FeedLine feedLine(const FeedSettings& settings, const FeedItem& item)
{
    return isZentrada(settings.type) ? zentradaLine(settings, item)
                                     : secondMarketLine(settings, item);
}

} // namespace kzo::feeds
