// Parvex.kz5: parcels for the host's documents.
#include "host/core_link.h"
#include "host/plugin_api.h"
#include "shipping/plugin_switch.h"
#include "shipping/settings.h"
#include "shipping/ui/setup_dialog.h"
#include "shipping/ui/shipment_page.h"
#include "shipping/ui/shipment_search.h"

using namespace kzo;
using namespace kzo::shipping;

namespace {

constexpr PluginInfo info{3390, 3375, "{6B0E4C52-91D7-4A38-B5F6-2C7A83E19D04}"};
constexpr std::int32_t switchNumber = 86;
constexpr std::int32_t contextNumber = 40;

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    info.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t* context, char16_t** buffer, std::int32_t* number)
{
    *number = switchNumber;
    writeToBuffer(buffer, switchOptionFor(textFrom(context)));
}

void KZOPLUGINCONTEXT(std::intptr_t, char16_t** buffer, std::int32_t* number)
{
    *number = contextNumber;
    writeToBuffer(buffer, "PARCELCONTEXT");
}

std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t, std::intptr_t, const char16_t* message,
                           std::intptr_t)
{
    coreLink();
    // Something must stand before "PLUGIN=" for the message to count as a parcel: at index 0, or
    // when it is missing, the setup dialog opens instead.
    if (const QString text = textFrom(message); text.indexOf("PLUGIN=") > 0) {
        // One parcel goes all the way here; its settings are read in one go.
        const SettingsSnapshot snapshot(settings::prefix);
        // The page is a temporary that is gone after this statement. The snapshot is a named
        // object so that it lasts for the whole call.
        TFParvex().HandelMessage(RecordEvent(text));
    } else {
        TSetupParcelware().showModal();
    }
    return 0;
}

PageHandle KZOAddEditItemToDocPlugin(std::intptr_t, const char16_t*)
{
    coreLink();
    // The page is handed out by handle and has no owner here; it lives until KZOSTOCKUNLOADFORM
    // deletes it.
    return handleOf(new TFParvex);
}

PageHandle KZOAddEditItemToDebCredPlugin(std::intptr_t word, const char16_t* message)
{
    return KZOAddEditItemToDocPlugin(word, message);
}

void KZOSTOCKMESSAGEFORM(PageHandle handle, const char16_t* message)
{
    // A handle that gives no TFParvex is passed over, and the message is dropped.
    if (auto* page = pageFrom<TFParvex>(handle))
        page->HandelMessage(RecordEvent(textFrom(message)));
}

void KZOSTOCKDISPLAYTEXT(PageHandle handle, std::intptr_t, char16_t** buffer)
{
    // The text is written only when the handle gives a page, so without one the buffer is left as
    // it was.
    swallowErrors([&] {
        if (const auto* page = pageFrom<TFParvex>(handle))
            writeToBuffer(buffer, page->windowTitle());
    });
}

void KZOSTOCKUNLOADFORM(PageHandle handle)
{
    // Deleting null does nothing. After this call the handle must not be used again.
    delete pageFrom(handle);
}

void KZODOCSEARCH(char16_t** buffer)
{
    TSearchParvex search;
    search.Init();
    // Closing the dialog in any way but Ok still writes to the buffer, with an empty clause.
    writeToBuffer(buffer, search.showModal() == ModalResult::Ok ? search.GetdocClause() : "");
}
