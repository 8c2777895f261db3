#include "hostapp/records/record_pages.h"

#include "platform/text/lines.h"
#include "platform/ui/guard.h"

namespace kzo {

RecordPages::RecordPages(const PluginSet& plugins, const RecordKind& kind, RecordRef record)
{
    const PageRequest request = kind.pages(record);
    for (const PluginLibrary* plugin : plugins.offering(request.entryPoint, request.context))
        runGuarded(
            [&] { pages_.push_back(plugin->createPage(request.entryPoint, request.message)); });
    send(joinLines(QStringList("INIT=" + QString::number(record.id)) + recordLines(request)));
}

bool RecordPages::send(const QString& event) const
{
    bool allWent = true;
    for (const auto& page : pages_)
        allWent &= runGuarded([&] { page->send(event); });
    return allWent;
}

QStringList recordLines(const PageRequest& request)
{
    return {"ACCOUNTID=" + QString::number(request.accountId),
            "TYPEID=" + QString::number(request.typeId)};
}

} // namespace kzo
