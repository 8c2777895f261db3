// The plug-ins that the host has loaded, and their switches.
#pragma once

#include "hostapp/plugin_library.h"

#include <list>

namespace kzo {

// What a plug-in is asked about before it is used somewhere.
namespace context {

inline constexpr char mainWindow[] = "MAIN";
inline constexpr char documentList[] = "DOC";

} // namespace context

class PluginSet {
public:
    // A file that is no plug-in, or a second copy of one, is reported and left out.
    void load(const QStringList& files);

    const std::list<PluginLibrary>& all() const { return libraries_; }
    // Those that have the entry point and are switched on in this context.
    QList<const PluginLibrary*> offering(const char* entryPoint, const QString& context) const;

private:
    std::list<PluginLibrary> libraries_;
};

bool isSwitchedOn(const PluginLibrary& plugin, const QString& context);
// The report option that switches the plug-in on here; empty when the plug-in decides by itself.
QString switchOf(const PluginLibrary& plugin, const QString& context);
// The name that the user knows it by.
QString titleOf(const PluginLibrary& plugin);

} // namespace kzo
