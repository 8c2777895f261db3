/*
 * Carries out what a user does with a record: edit, copy, delete, and the entries that plug-ins
 * add for documents. edit and copy show a RecordScreen and return the id it ends with, while
 * RecordPages passes news of a copied document or a deletion on to the plug-in pages.
 * contextEntries ties a plug-in and the kind to one of the two functions at the top; the record
 * follows when the entry is run.
 */
#include "hostapp/records/record_actions.h"

#include "host/core_link.h"
#include "hostapp/records/documents.h"
#include "hostapp/records/record_screen.h"
#include "platform/text/lines.h"

namespace kzo {
namespace {

// A plug-in with this context can process a document without showing its page.
constexpr char shippingContext[] = "PARCELCONTEXT";

void showContextPage(const PluginLibrary& plugin, const RecordKind& kind, RecordRef record)
{
    const PageRequest request = kind.pages(record);
    plugin.createPage(request.entryPoint, request.message)
        ->send("CONTEXT=" + QString::number(record.id));
}

void processThroughMenu(const PluginLibrary& plugin, const RecordKind& kind, RecordRef record)
{
    const QStringList command{"CONTEXT2=" + QString::number(record.id),
                              "PLUGIN=" + plugin.identity()};
    plugin.menu(joinLines(command + recordLines(kind.pages(record))), coreLink().HostApplication());
}

} // namespace

int RecordActions::edit(RecordRef record) const
{
    RecordScreen screen(plugins, kind, record, window);
    screen.showModal();
    return screen.record().id;
}

// A document is copied at once, with its lines; any other copy waits in its screen to be saved.
int RecordActions::copy(RecordRef original) const
{
    if (kind.isDocument()) {
        const RecordRef copy{copyDocument(original.id), original.variant};
        // The pages get both ids before the screen of the copy opens, so they can take over their
        // own data first.
        RecordPages(plugins, kind, copy)
            .send(joinLines({"COPYDOC=" + QString::number(original.id),
                             "COPYDOCTO=" + QString::number(copy.id)}));
        return edit(copy);
    }
    RecordScreen screen(plugins, kind, {.variant = original.variant}, window);
    screen.copyFrom(original.id);
    screen.showModal();
    return screen.record().id;
}

void RecordActions::remove(RecordRef record) const
{
    // Not every kind has a check, and an empty std::function would throw when called.
    if (kind.checkDelete)
        kind.checkDelete(record.id);
    const RecordPages pages(plugins, kind, record);
    Transaction transaction(hostConnection());
    // The pages are told while the row still exists. When send gives false, the function leaves
    // without a commit and the record stays.
    if (!pages.send("DELETE", record.id))
        return;
    hostConnection().execute("delete from " + kind.table + " where " + kind.key + " = ?",
                             {record.id});
    transaction.commit();
}

QList<ContextEntry> RecordActions::contextEntries(int variant) const
{
    QList<ContextEntry> entries;
    if (!kind.isDocument())
        return entries;
    // No record is chosen yet, so only the variant is filled in; the entry point and context are
    // all that is used.
    const PageRequest request = kind.pages({.variant = variant});
    for (const PluginLibrary* plugin : plugins.offering("KZOPLUGINCONTEXT", request.context)) {
        // Plug-in and kind are bound by reference, so the entries must not outlive them. PluginSet
        // keeps its libraries in a std::list, where loading more does not move those already
        // there.
        const auto through = [&](auto action) {
            return std::bind_front(action, std::cref(*plugin), std::cref(kind));
        };
        // The two tests are independent, so one plug-in can add both entries.
        if (plugin->has(request.entryPoint))
            entries.append({titleOf(*plugin) + "…", through(showContextPage)});
        if (plugin->context().text == shippingContext)
            entries.append({"Verzending verwerken", through(processThroughMenu)});
    }
    return entries;
}

} // namespace kzo
