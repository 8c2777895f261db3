// Quilmars.kz5: designed extra edit forms and searches.
#include "formdesigner/settings.h"
#include "formdesigner/ui/extra_fields_page.h"
#include "formdesigner/ui/setup_dialog.h"
#include "host/core_link.h"
#include "host/design/search_type.h"
#include "host/plugin_api.h"
#include "host/ui/generic_search.h"

using namespace kzo;
using namespace kzo::formdesigner;

namespace {

constexpr PluginInfo info{3261, 3377, "{C3F1A2B4-5D6E-4F70-8A9B-0C1D2E3F4A5B}"};
constexpr std::int32_t switchNumber = 53;
constexpr std::int32_t contextNumber = 53;

// Makes the page that the host embeds. It gets no parent here: it lives until the host passes its
// handle to KZOUNLOADFORM. An empty editType gives a page on which InitForm is not called.
PageHandle newPage(const QString& editType)
{
    coreLink();
    auto* page = new TFQuilmar;
    if (!editType.isEmpty())
        page->InitForm(editType);
    return handleOf(page);
}

// Leaves the buffer untouched when no search type is selected for this kind, but writes an empty
// text when the user closes the dialog without Ok.
void searchFor(const QString& kind, const QString& prefix, char16_t** buffer)
{
    const QString name = GetSelectedType(kind);
    if (name.isEmpty())
        return;
    TGenSearch search;
    search.Init(name);
    const bool found = search.showModal() == ModalResult::Ok;
    // The prefix ends in an open bracket, which the ")" here closes; a new prefix must keep to
    // that. It also starts with " and ", so the result only fits behind an existing condition.
    writeCutToBuffer(buffer, found ? prefix + search.GetClause(keyColumnOf(kind)) + ")" : "");
}

} // namespace

void KZOGetPluginInfo(std::int32_t* nameId, std::int32_t* groupId, char16_t** buffer)
{
    info.writeTo(nameId, groupId, buffer);
}

void KZOPLUGINENABLED(const char16_t*, char16_t** buffer, std::int32_t* number)
{
    // Hands over the key of the setting, not its value.
    writeToBuffer(buffer, settings::enabled.key);
    *number = switchNumber;
}

void KZOPLUGINCONTEXT(std::intptr_t, char16_t** buffer, std::int32_t* number)
{
    writeToBuffer(buffer, "QUILMARSCONTEXT");
    *number = contextNumber;
}

std::int32_t KZOMenuPlugin(std::intptr_t, std::intptr_t, std::intptr_t, const char16_t*,
                           std::intptr_t)
{
    coreLink();
    TSetupQuilmar().showModal();
    // The result is 0 however the dialog was closed.
    return 0;
}

PageHandle KZOAddEditItemToDocPlugin(std::intptr_t, const char16_t*)
{
    return newPage("DOCHEAD");
}

PageHandle KZOAddEditItemToDebCredPlugin(std::intptr_t, const char16_t* message)
{
    // Only the first line of the message counts, in any case and with blanks around it: "debtor "
    // followed by more lines gives DEBTOR. Another kind gives a page without a form.
    const QString kind = textFrom(message).section(u'\n', 0, 0).trimmed().toUpper();
    return newPage(kind == "DEBTOR" || kind == "CREDITOR" ? kind : QString());
}

PageHandle KZOAddEditItemToStockPlugin(std::intptr_t, const char16_t*)
{
    return newPage("STOCK");
}

PageHandle KZOAddEditItemToProjectsPlugin(std::intptr_t, const char16_t*)
{
    return newPage("JOBPROJECT");
}

PageHandle KZOAddEditItemToAgendaPlugin(std::intptr_t, const char16_t*)
{
    return newPage("EVENTS");
}

PageHandle KZOAddEditItemToOptionsPlugin(std::intptr_t, const char16_t* message)
{
    // The whole message is the group's number: "26" gives GROUPS26.
    return newPage("GROUPS" + textFrom(message));
}

PageHandle KZOAddEditItemToGroupsPlugin(std::intptr_t, const char16_t* message)
{
    return newPage("GROUPS" + textFrom(message));
}

void KZOMESSAGEFORM(PageHandle handle, const char16_t* message)
{
    // A handle that yields no TFQuilmar is passed over without an error.
    if (auto* page = pageFrom<TFQuilmar>(handle))
        page->HandelMessage(RecordEvent(textFrom(message)));
}

void KZOSTOCKMESSAGEFORM(PageHandle handle, const char16_t* message)
{
    KZOMESSAGEFORM(handle, message);
}

void KZODISPLAYTEXT(PageHandle handle, std::intptr_t, char16_t** buffer)
{
    // An error while making the title must not reach the host. The buffer then keeps what it held,
    // as it does when there is no page.
    swallowErrors([&] {
        if (const auto* page = pageFrom<TFQuilmar>(handle))
            writeToBuffer(buffer, page->windowTitle());
    });
}

void KZOSTOCKDISPLAYTEXT(PageHandle handle, std::intptr_t word, char16_t** buffer)
{
    KZODISPLAYTEXT(handle, word, buffer);
}

void KZOUNLOADFORM(PageHandle handle)
{
    // Ends the page's life, so the handle must not be used after this. Deleting a null pointer
    // does nothing.
    delete pageFrom(handle);
}

void KZOSTOCKUNLOADFORM(PageHandle handle)
{
    KZOUNLOADFORM(handle);
}

void KZODOCSEARCH(char16_t** buffer)
{
    searchFor("DOCHEAD", " and dochead.Wdocid in (", buffer);
}

void KZODEBTORSEARCH(char16_t** buffer)
{
    searchFor("DEBTOR", " and account.Waccountid in (", buffer);
}

void KZOCREDITORRSEARCH(char16_t** buffer)
{
    // Creditors share the account table with debtors; only the kind, and with it the search type,
    // differs.
    searchFor("CREDITOR", " and account.Waccountid in (", buffer);
}
