// Morvane.kz5: orders from the web shop, stock levels and the product list to it, and the
// selection lists and product feeds.
#include "host/core_link.h"
#include "host/plugin_api.h"
#include "platform/text/lines.h"
#include "webshop/open_forms.h"
#include "webshop/ui/setup_form.h"
#include "webshop/ui/stock_item_page.h"

using namespace kzo;
using namespace kzo::webshop;

namespace {

constexpr PluginInfo info{0, 3375, "{3F7D2B64-8A1C-4E95-B0D6-5C2E9A47F183}"};
constexpr std::int32_t switchNumber = 44;

// Freed with the library, with every page that the host has not unloaded.
OpenForms openForms;

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    info.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t* context, char16_t** buffer, std::int32_t* number)
{
    const QString place = textFrom(context);
    // The places STOCK and MAIN get one name, and other contexts get the second. The number
    // written after it is the same for both.
    writeToBuffer(buffer, place == "STOCK" || place == "MAIN" ? "USEMORVNKPLIN" : "USEMORVANE");
    *number = switchNumber;
}

std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t, std::intptr_t, const char16_t*,
                           std::intptr_t)
{
    // The host link is fetched before the form is built, as in the two entry points below that
    // create pages.
    coreLink();
    // The form is a temporary that is gone when execute returns, so it is not entered in
    // openForms.
    TSetupMorvane().execute();
    return 0;
}

PageHandle KZOAddEditItemToGenKzo(std::intptr_t, const char16_t*)
{
    coreLink();
    // Unlike the menu's form, this one outlives the call: openForms holds it until the host
    // unloads it or the library goes. It is not executed here, so FormShow is called by hand,
    // after the activation part is hidden.
    auto* form = new TSetupMorvane;
    form->hideActivation();
    form->FormShow();
    return handleOf(openForms.add(form));
}

PageHandle KZOAddEditItemToStockPlugin(std::intptr_t, const char16_t*)
{
    coreLink();
    auto* page = new TFMorvane;
    page->STYPE = "STOCK";
    return handleOf(openForms.add(page));
}

void KZOMESSAGEFORM(PageHandle handle, const char16_t* message)
{
    // Only an item page takes messages; for a setup page the cast gives null and the message is
    // dropped.
    if (auto* page = pageFrom<TFMorvane>(handle))
        page->HandelMessage(RecordEvent(joinLines(splitLines(textFrom(message)))));
}

void KZOSTOCKMESSAGEFORM(PageHandle handle, const char16_t* message)
{
    KZOMESSAGEFORM(handle, message);
}

void KZODISPLAYTEXT(PageHandle handle, std::intptr_t, char16_t** buffer)
{
    // The handle may stand for either kind of page, so both are tried; if neither fits, the buffer
    // is left as it was.
    swallowErrors([&] {
        if (const auto* page = pageFrom<TFMorvane>(handle))
            writeToBuffer(buffer, page->windowTitle());
        if (const auto* form = pageFrom<TSetupMorvane>(handle))
            writeToBuffer(buffer, form->windowTitle());
    });
}

void KZOSTOCKDISPLAYTEXT(PageHandle handle, std::intptr_t word, char16_t** buffer)
{
    KZODISPLAYTEXT(handle, word, buffer);
}

void KZOUNLOADFORM(PageHandle handle)
{
    // No page type is asked for here, because openForms took in both kinds and can unload either
    // as a plain widget.
    openForms.unload(reinterpret_cast<QWidget*>(handle));
}

void KZOSTOCKUNLOADFORM(PageHandle handle)
{
    KZOUNLOADFORM(handle);
}
