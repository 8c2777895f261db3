// Catalyne.kz5: the selection lists and product feeds, as a plug-in of their own.
#include "host/core_link.h"
#include "host/plugin_api.h"
#include "webshop/feeds/ui/selection_form.h"

using namespace kzo;
using namespace kzo::feeds;

namespace {

constexpr PluginInfo info{3392, 3375, "{9C4E2A71-5B38-4F06-A1D7-E83F6C0B2D95}"};
constexpr char switchOption[] = "USECATLYNE";
constexpr std::int32_t switchNumber = 90;

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    info.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t*, char16_t** buffer, std::int32_t* number)
{
    writeToBuffer(buffer, switchOption);
    *number = switchNumber;
}

// The message carries nothing for this plug-in.
std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t owner, std::intptr_t, const char16_t*,
                           std::intptr_t)
{
    TDMQXCoreLink& link = coreLink();
    link.SetAApplication(reinterpret_cast<QObject*>(owner));
    TFormCatalyne form;
    return std::int32_t(form.execute());
}
