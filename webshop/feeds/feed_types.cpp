#include "webshop/feeds/feed_types.h"

#include "host/routines/registry_routines.h"
#include "platform/text/lines.h"

namespace kzo::feeds {
namespace {

constexpr char historySection[] = "ZENEXP";
const QString exampleImages = "https://www.shop.example/images/";
const QString exampleDeepLink = "https://www.shop.example/product_info.php?productsid=<@PROD@>";

FeedProfile zentradaProfile(const QString& prefix)
{
    constexpr Store store = Store::Parameter;
    return {.debtor{prefix + "_ACC", 0, store},
            .countryCode{prefix + "_COUNTRY", "nl", store},
            .language{prefix + "_OSCCOUNTRY", 0, store},
            .baseUrl{prefix + "_BASEURL", exampleImages, store},
            .currency{prefix + "_CUR", "EUR", store}};
}

} // namespace

FeedType feedTypeOf(int index)
{
    switch (index) {
    case int(FeedType::ZentradaEnglish):
        return FeedType::ZentradaEnglish;
    case int(FeedType::MeerDan10):
        return FeedType::MeerDan10;
    default:
        return FeedType::Zentrada;
    }
}

QChar separatorOf(FeedType type)
{
    return isZentrada(type) ? u';' : u'\t';
}

const FeedProfile& profileOf(FeedType type)
{
    static const FeedProfile zentrada = zentradaProfile("ZENTR");
    static const FeedProfile english = zentradaProfile("UKZENTR");
    static const FeedProfile second = [] {
        FeedProfile profile = zentradaProfile("MEDN10");
        profile.deepLink = Text{"MEDN10_DEEPLK", {}, Store::LongParameter};
        profile.storesCountryAndCurrency = false;
        return profile;
    }();
    switch (type) {
    case FeedType::ZentradaEnglish:
        return english;
    case FeedType::MeerDan10:
        return second;
    default:
        return zentrada;
    }
}

QString deepLinkOf(const FeedProfile& profile)
{
    const QString stored = profile.deepLink ? profile.deepLink->read() : QString();
    return stored.isEmpty() ? exampleDeepLink : stored;
}

void storeProfile(const FeedSettings& settings)
{
    const FeedProfile& profile = profileOf(settings.type);
    profile.debtor.write(settings.debtorId);
    if (profile.storesCountryAndCurrency)
        profile.countryCode.write(settings.countryCode);
    profile.language.write(settings.languageId);
    profile.baseUrl.write(settings.baseUrl);
    if (profile.deepLink)
        profile.deepLink->write(settings.deepLink);
    // The second marketplace keeps the currency of its hidden field.
    profile.currency.write(settings.currency);
}

QStringList readHistory(const History& history)
{
    return splitLines(TDatabaseRegistyRoutines::ReadRegValue(historySection, history.name));
}

QStringList rememberInHistory(const History& history, QStringList entries, const QString& text)
{
    if (!text.isEmpty() && !entries.contains(text))
        entries.append(text);
    TDatabaseRegistyRoutines::WriteRegValue(historySection, history.name, joinLines(entries));
    return entries;
}

} // namespace kzo::feeds
