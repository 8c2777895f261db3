// Tidora.kz5: time registration, invoicing of time and the bookkeeping checks of an office.
#include "accountancy/settings_files.h"
#include "accountancy/ui/time_spend_window.h"
#include "accountancy/ui/year_end_dialog.h"
#include "host/core_link.h"
#include "host/plugin_api.h"

using namespace kzo;
using namespace kzo::accountancy;

namespace {

constexpr PluginInfo info{3385, 3376, "{3F1C8A2E-7B64-4D09-9E51-A6C2D08B47F3}"};
constexpr std::int32_t switchNumber = 43;

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    info.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t*, char16_t** buffer, std::int32_t* number)
{
    *number = switchNumber;
    writeToBuffer(buffer, timeRegistrationSwitch());
}

std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t, std::intptr_t, const char16_t*,
                           std::intptr_t)
{
    return std::int32_t(TMainWintral().run());
}

PageHandle KZOAddEditItemToGenKzo(std::intptr_t, const char16_t*)
{
    // Called for its effect, as the result is dropped; the next line goes through DMQXCoreLink.
    coreLink();
    auto* owner = qobject_cast<QWidget*>(DMQXCoreLink->HostApplication());
    auto window = std::make_unique<TFrTimeSpend>(owner);
    // While these calls run the unique_ptr still owns the window, so an exception destroys it.
    window->FormShow();
    window->show();
    // From here the caller holds the window by its handle, and KZOSTOCKUNLOADFORM deletes it.
    return handleOf(window.release());
}

void KZOSTOCKMESSAGEFORM(PageHandle handle, const char16_t* message)
{
    // A handle that yields no such window drops the message.
    if (auto* window = pageFrom<TFrTimeSpend>(handle))
        window->HandelMessage(textFrom(message));
}

void KZOSTOCKDISPLAYTEXT(PageHandle handle, std::intptr_t, char16_t** buffer)
{
    swallowErrors([&] {
        const QWidget* window = pageFrom(handle);
        // A handle without a window gives an empty title.
        writeToBuffer(buffer, window ? window->windowTitle() : QString());
    });
}

void KZOSTOCKUNLOADFORM(PageHandle handle)
{
    // Deleting null does nothing, so a handle that yields no window has no effect here.
    delete pageFrom(handle);
}
