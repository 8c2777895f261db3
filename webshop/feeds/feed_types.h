// The three kinds of product feed, and the profile of settings that each keeps for the whole
// administration.
#pragma once

#include "host/settings.h"

#include <QStringList>

#include <optional>

namespace kzo::feeds {

// The numbers are the places in the selection form's list; no choice (-1) counts as Zentrada.
enum class FeedType { Zentrada = 0, ZentradaEnglish = 1, MeerDan10 = 2 };

inline const QStringList feedTypeNames{"ZENTRADA", "ZENTRADA ENG", "MEER DAN 10"};

FeedType feedTypeOf(int index);
inline bool isZentrada(FeedType type)
{
    return type != FeedType::MeerDan10;
}
// The semicolon files of Zentrada, the tab file of the second marketplace.
QChar separatorOf(FeedType type);

inline constexpr char productTag[] = "PROD";

struct FeedProfile {
    Number debtor;
    Text countryCode;
    Number language; // the id of a reporting group of languages; 0 is none
    Text baseUrl;
    Text currency;
    std::optional<Text> deepLink; // the order-link template, with the tag <@PROD@>
    bool storesCountryAndCurrency = true;
};

const FeedProfile& profileOf(FeedType type);
// The stored template, or the example shop's when none is stored.
QString deepLinkOf(const FeedProfile& profile);

// What an export is run with, as the user confirmed it.
struct FeedSettings {
    FeedType type = FeedType::Zentrada;
    int debtorId = 0;
    QString countryCode;
    int languageId = 0;
    QString baseUrl;
    QString currency;
    QString deepLink;
};

// Stores the settings under the keys of their type.
void storeProfile(const FeedSettings& settings);

// The entries that the address fields offer, kept for the current user.
struct History {
    QString name;
};
inline const History deepLinkHistory{"DEEPLINKS"};
inline const History baseUrlHistory{"BASEURL"};

QStringList readHistory(const History& history);
// Adds the text when it is new, and stores the entries. An empty text is not kept.
QStringList rememberInHistory(const History& history, QStringList entries, const QString& text);

} // namespace kzo::feeds
