/*
 * Turns one stock item, with its description, price agreement and tax factor, into one line of a
 * product feed, and gives the header and the column lists that the feed's query selects. feedLine
 * picks one of two layouts by feed type: one separated by semicolons, built field by field in a
 * single buffer, and one separated by tabs, joined from a list of finished texts. Both builders
 * return a log of missing parts beside the line, and only the tab layout can return a log without
 * a line. Values are tied to their titles by position alone, so a header, its builder and the
 * selected columns have to change together.
 */
#include "webshop/feeds/feed_lines.h"

#include "host/routines/table_routines.h"
#include "platform/db/sql_text.h"
#include "platform/text/strings.h"
#include "webshop/feeds/feed_text.h"

#include <array>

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

// These lengths are counted in characters of the cleaned text, since the cut is made during or
// after cleaning.
constexpr int titleLength = 50;
constexpr int shortDescriptionLength = 500;
constexpr int descriptionLength = 5000;
// The semicolon header spells out three pairs of tier columns and three category columns, so these
// two counts can change only together with it.
constexpr int tiers = 3;
constexpr int categories = 3;
// A tier's price is asked just past its quantity, where the next tier begins.
const Decimal pastTier("0.001");

// The columns read, named once: a line reads many of them.
namespace column {
const QString code = "SSTOCKCODE";
const QString description = "SDESCRIPTION";
const QString extraDescription = "SEXTRADESCRIPTION";
const QString shortDescription = "SEXTRADESC";
const QString manufacturer = "SMANUFACTURER";
const QString image = "X_PRODUCTS_IMAGE";
const QString onHand = "FQTYONHAND";
const QString shopId = "WPERENTID";
const QString categoryCodes = "SEXTSTOCKCODE";
const std::array<QString, tiers> tierEnds{"FUNTILQTY1", "FUNTILQTY2", "FUNTILQTY3"};
} // namespace column

// The category codes of an agreement: before the first ";", between the first and the second,
// and all that follows the second.
std::array<QStringView, categories> categoriesOf(QStringView codes)
{
    // "12;34;56;78" gives "12", "34" and "56;78", while "12" gives "12" and two empty views. The
    // views point into the caller's text, which has to outlive them.
    const qsizetype first = codes.indexOf(u';');
    if (first < 0)
        return {codes};
    const qsizetype second = codes.indexOf(u';', first + 1);
    if (second < 0)
        return {codes.first(first), codes.sliced(first + 1)};
    return {codes.first(first), codes.sliced(first + 1, second - first - 1),
            codes.sliced(second + 1)};
}

// The fields of a line, joined by the separator; each is added to until the next one starts.
class LineFields {
public:
    explicit LineFields(QChar separator) : separator_(separator) { line_.reserve(typicalLength); }

    LineFields& next()
    {
        // Fields are counted instead of testing for an empty line, because an empty first field
        // must still be followed by a separator.
        if (fields_++ > 0)
            line_.append(separator_);
        fieldStart_ = line_.size();
        return *this;
    }
    // Starts a field and adds the text as it is, so it suits only constants and text that has been
    // cleaned already.
    LineFields& operator<<(QStringView field) { return next().add(field); }

    LineFields& add(QStringView text)
    {
        line_.append(text);
        return *this;
    }
    // Cleans straight into the line buffer, without a text in between. It does not start a field,
    // so several calls can build one value, such as the base address followed by the image name.
    LineFields& addClean(QStringView text, qsizetype characters = -1)
    {
        appendCleanText(line_, text, separator_, characters);
        return *this;
    }
    LineFields& addNumber(Decimal number, int places, QChar decimalSeparator = u'.')
    {
        number.appendFixedText(line_, places, decimalSeparator);
        return *this;
    }
    // Looks only at what was added since the last next(), so it can tell whether cleaning left
    // anything of a text.
    bool fieldIsEmpty() const { return line_.size() == fieldStart_; }

    // Moves the buffer out, and can therefore be called only on a builder that is being given up,
    // as in std::move(fields).line().
    QString line() && { return std::move(line_); }

private:
    static constexpr qsizetype typicalLength = 400;

    QChar separator_;
    QString line_;
    int fields_ = 0;
    qsizetype fieldStart_ = 0;
};

// Reads the item's texts for both layouts, cleaned for the separator of the feed's type where the
// name does not say otherwise: code(), image() and extraDescription() come back raw, and the
// caller cleans them. It refers to the item without copying it, so it must not outlive it.
class ItemText {
public:
    ItemText(const FeedSettings& settings, const FeedItem& item)
        : separator_(separatorOf(settings.type)), item_(item)
    {
    }

    QString clean(const QString& text) const { return CleanExportText(text, separator_); }
    QString stock(const QString& name) const { return clean(item_.stock[name].toText()); }
    QString code() const { return item_.stock[column::code].toText(); }
    QString image() const { return item_.stock[column::image].toText(); }
    QString extraDescription() const
    {
        return item_.description[column::extraDescription].toText();
    }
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

    // Cleaning keeps every "<" and ">", so the tags are the same before and after.
    const QString extraDescription = text.clean(text.extraDescription());
    LineFields fields(u';');
    fields.next().addClean(settings.countryCode);
    fields.next().addClean(item.description[column::description].toText(), titleLength);
    // Without a description, or with one that cleans to nothing, the stock item's own description
    // goes into the same field; no next() comes between them, so the columns stay in step.
    if (fields.fieldIsEmpty())
        fields.addClean(item.stock[column::description].toText());
    fields.next().addClean(StripHtmlTags(extraDescription), shortDescriptionLength);
    fields << extraDescription;
    fields.next().addClean(item.stock[column::manufacturer].toText());
    fields.next().addClean(text.code());
    fields.next().addClean(settings.baseUrl).addClean(text.image());
    fields.next().addClean(settings.currency);
    // The factor includes the whole price: 1.21 becomes 0.21 and is written as 21.
    fields.next().addNumber((item.taxFactor - Decimal(1)) * Decimal(100), 0);
    fields.next().addNumber(item.price(Decimal(1)), 2, u'.');
    for (const QString& tierEnd : column::tierEnds) {
        const Decimal upTo = item.agreement[tierEnd].toDecimal();
        // A tier that ends at 10 gives quantity 11 with the price asked for 10.001. An end below
        // one, such as 0.5, becomes zero here and counts as no tier.
        const Decimal whole = upTo.rounded(0, Rounding::TowardZero);
        if (whole.isZero()) {
            // Two empty fields keep the place of the quantity and the price, so that later values
            // stay under their own titles.
            fields.next().next();
        } else {
            fields.next().addNumber(whole + Decimal(1), 0);
            fields.next().addNumber(item.price(upTo + pastTier), 2, u',');
        }
    }
    // The number per package is left empty, but its field still has to be there.
    fields.next();
    fields.next().addNumber(item.stock[column::onHand].toDecimal(), 0);
    fields << u"1" << (settings.type == FeedType::ZentradaEnglish ? u"From Stock" : u"Op voorraad");
    // The text is kept in a variable because the categories are views into it and are read
    // throughout the loop.
    const QString codes = item.agreement[column::categoryCodes].toText();
    for (const QStringView category : categoriesOf(codes))
        fields.next().addClean(category);
    // The last column, the end date, stays empty, so the line ends in a separator.
    fields.next();
    result.line = std::move(fields).line();
    return result;
}

QString orderLink(const FeedSettings& settings, const Value& shopId)
{
    // The shop's product id replaces productTag in the configured link. The caller cleans the
    // finished HTML for the feed.
    const QString address = TDatabaseTableRoutines::ReplaceParams(
        settings.deepLink, NameValues(QString(productTag) + u'=' + shopId.toText()));
    return "<P><A HREF=\"" + address + "\" TARGET=\"_blank\">Bestellen</A></P>";
}

FeedLine secondMarketLine(const FeedSettings& settings, const FeedItem& item)
{
    const ItemText text(settings, item);
    FeedLine result{.log = missingParts(text, item, "Missing htmldesc ")};
    const Value shopId = item.stock[column::shopId];
    // An item without a shop id or an image gets no line. The export then writes nothing for it
    // but still takes over the log, in which a missing image appears both as missing and as the
    // item not being exported.
    if (shopId.isNull() || text.image().isEmpty()) {
        result.log.append(text.code() + " NOT EXPORTED");
        return result;
    }

    // The short description comes first, and the general one steps in only if nothing is left
    // after cleaning.
    QString title = firstCharacters(text.stock(column::shortDescription), titleLength);
    if (title.isEmpty())
        title = firstCharacters(text.stock(column::description), titleLength);
    const QStringList fields{
        title,
        firstCharacters(text.clean(StripHtmlTags(text.extraDescription())), descriptionLength),
        text.clean(orderLink(settings, shopId)),
        text.priceAt(Decimal(1), u'.'),
        Decimal(1).toFixedText(2, u'.'),
        text.clean(settings.baseUrl + text.image()),
        text.clean(
            categoriesOf(item.agreement[column::categoryCodes].toText()).front().toString())};
    // Each line ends in a tab after its last field, just as the header does.
    result.line = fields.join(u'\t') + u'\t';
    return result;
}

} // namespace

QString stockColumnsOf(FeedType type, const QString& alias)
{
    // The export puts these into its select, so a stock column that a builder reads has to be
    // named here for its feed type. The code and image are in both lists because the log of
    // missing parts needs them too.
    QStringList columns{column::code, column::description, column::image};
    // The long title is a wide column, read only for the file that writes it.
    if (isZentrada(type))
        columns << column::manufacturer << column::onHand;
    else
        columns << column::shortDescription << column::shopId;
    return columnList(alias, columns);
}

QString descriptionColumns(const QString& alias)
{
    return columnList(alias, {column::description, column::extraDescription});
}

QString agreementColumns(const QString& alias)
{
    // Only the category codes are added here. The tier ends that the semicolon layout reads have
    // to come from the price columns that the export selects beside these.
    return columnList(alias, {column::categoryCodes});
}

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
