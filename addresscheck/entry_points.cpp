// Plexor.kz5: an address from its postcode, a company from the chamber of commerce, and the VAT
// number check.
#include "addresscheck/settings.h"
#include "addresscheck/ui/lookup_window.h"
#include "addresscheck/ui/setup_dialog.h"
#include "host/core_link.h"
#include "host/plugin_api.h"

using namespace kzo;
using namespace kzo::addresscheck;

namespace {

constexpr PluginInfo pluginInfo{3409, 3375, "{271D8D0B-7124-41EF-8B35-F550D28D871A}"};
constexpr std::int32_t switchNumber = 87;

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    pluginInfo.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t*, char16_t** buffer, std::int32_t* number)
{
    writeToBuffer(buffer, settings::enabled.key);
    *number = switchNumber;
}

std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t, std::intptr_t, const char16_t*,
                           std::intptr_t)
{
    TSetupPostcode(coreLink()).showModal();
    return 0;
}

void LookupPostcode3(std::intptr_t, const QString& oldPostcode, const QString& oldStreetLine,
                     QString& taxNumber, QString& companyNumber, QString& website,
                     QString& companyName, QString& province, QString& city, QString& street,
                     QString& postcode, QString& houseNumber)
{
    // The inputs are read first: a host may pass one variable as both input and output.
    TFPlexor window(coreLink());
    window.InitOldData(oldPostcode, oldStreetLine);
    window.setNumbers(companyNumber, taxNumber);
    for (QString* output : {&website, &companyName, &city, &street, &postcode, &houseNumber})
        output->clear();
    if (window.showModal() != ModalResult::Ok)
        return;

    const LookupChoice choice = window.choice();
    if (choice.chosen) {
        province = choice.chosen->province;
        city = choice.chosen->city;
        street = choice.chosen->street;
        postcode = choice.chosen->postcode;
        houseNumber = choice.houseNumber;
    }
    companyName = choice.companyName;
    website = choice.webAddress;
    companyNumber = choice.kvkNumber;
    taxNumber = choice.taxNumber;
}
