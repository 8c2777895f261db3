#include "addresscheck/kvk_site.h"

#include "addresscheck/settings.h"
#include "platform/net/urls.h"

namespace kzo::addresscheck {
namespace {

// The site answers a number that it does not know with a redirect.
constexpr int unknownNumberStatus = 302;

QString searchPath(const QString& number)
{
    return withQuery("/search.ashx", {{"handelsnaam", ""},
                                      {"kvknummer", number},
                                      {"straat", ""},
                                      {"postcode", ""},
                                      {"huisnummer", ""},
                                      {"plaats", ""},
                                      {"hoofdvestiging", "true"},
                                      {"rechtspersoon", "true"},
                                      {"nevenvestiging", "true"},
                                      {"zoekvervallen", "1"},
                                      {"zoekuitgeschreven", "1"},
                                      {"start", "0"},
                                      {"initial", "0"},
                                      {"searchfield", "uitgebreidzoeken"}});
}

QString remarkOn(const Error& failure)
{
    const auto* refusal = dynamic_cast<const HttpError*>(&failure);
    if (refusal && refusal->response().status == unknownNumberStatus)
        return "Geen geldig KVK nummer!";
    return "KVK server niet beschikbaar!\r\n" + failure.message();
}

} // namespace

KvkSite::KvkSite(QString baseFolder)
    : baseFolder_(std::move(baseFolder)),
      http_({.headers = {{"Accept", "text/html, */*"}}, .followRedirects = false})
{
}

KvkAnswer KvkSite::read(const QString& number)
{
    try {
        const QString url = serviceAddress(settings::kvkHost, baseFolder_) + searchPath(number);
        return {readKvkPage(http_.get({url}).text())};
    } catch (const Error& failure) {
        return {.entry = {.remark = remarkOn(failure)}, .failed = true};
    }
}

} // namespace kzo::addresscheck
