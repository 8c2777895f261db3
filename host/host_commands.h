// Commands that plug-ins send to the host's main window by name: the window "fmMain" holds the
// component "PluginIteractClass", whose property "ProcessBatch" says what a command is about, and
// offers the commands as published methods that take the sender.
#pragma once

#include <QString>

class QObject;

namespace kzo {

inline constexpr char commandComponent[] = "PluginIteractClass";
inline constexpr char commandProperty[] = "ProcessBatch";

// A command word stands in the property only while the host runs it; a batch table's name stays.
enum class HostCommand { KeepsProperty, ClearsAfterwards };

// Sets the property and calls the method with the main window as sender. False when the host has
// no such window, component or method, and nothing was sent.
bool sendHostCommand(const char* method, const QString& about,
                     HostCommand kind = HostCommand::KeepsProperty);
bool hostCanDo(const char* method);

} // namespace kzo
