/*
 * Loads the plug-ins and decides which are in use at a given place. A plug-in answers a context
 * either with a flag or with the name of an option; isSwitchedOn then reads that option's stored
 * value, and switchOf gives the name so that the menu can change it.
 */
#include "hostapp/plugin_set.h"

#include "host/core_link.h"
#include "platform/text/formats.h"
#include "platform/ui/guard.h"

namespace kzo {
namespace {

QString answerOf(const PluginLibrary& plugin, const QString& context)
{
    QString answer;
    // A plug-in without this entry point, or one that fails in it, gives an empty answer.
    if (plugin.has("KZOPLUGINENABLED"))
        runGuarded([&] { answer = plugin.enabled(context).text; });
    return answer;
}

bool namesOption(const QString& answer)
{
    return !answer.isEmpty() && answer != flagText(true) && answer != flagText(false);
}

} // namespace

void PluginSet::load(const QStringList& files)
{
    for (const QString& file : files) {
        // Guarded file by file, so one that is refused does not keep the rest from loading.
        runGuarded([&] {
            PluginLibrary plugin(file);
            // The identity comes from inside the plug-in, so a copy under another file name is
            // found too.
            if (std::ranges::count(libraries_, plugin.identity(), &PluginLibrary::identity) > 0)
                throw Error("De plug-in \"" + file + "\" is al onder een andere naam geladen.");
            libraries_.push_back(std::move(plugin));
        });
    }
}

QList<const PluginLibrary*> PluginSet::offering(const char* entryPoint,
                                                const QString& context) const
{
    QList<const PluginLibrary*> found;
    for (const PluginLibrary& plugin : libraries_) {
        if (plugin.has(entryPoint) && isSwitchedOn(plugin, context))
            found.append(&plugin);
    }
    return found;
}

bool isSwitchedOn(const PluginLibrary& plugin, const QString& context)
{
    const QString answer = answerOf(plugin, context);
    return isTrue(namesOption(answer) ? coreLink().ReadNwReportOp(answer) : answer);
}

QString switchOf(const PluginLibrary& plugin, const QString& context)
{
    const QString answer = answerOf(plugin, context);
    return namesOption(answer) ? answer : QString();
}

QString titleOf(const PluginLibrary& plugin)
{
    const QString title = coreLink().GetTextLangNoAmp(plugin.nameId());
    return title.isEmpty() ? plugin.name() : title;
}

} // namespace kzo
