// Exporting a grid of the time-registration window to a file that the user names, and opening it.
#pragma once

#include "platform/desktop.h"
#include "platform/ui/analysis/grid_export.h"

namespace kzo::accountancy {

// By the upper-cased extension, dot included; nothing for one that no format has.
std::optional<ExportFormat> formatOfExtension(const QString& extension);

// The name with the extension of the chosen filter when it has none.
QString completedFileName(const QString& path, int filterIndex);

// Asks for the file, starting in the folder of the last export; a name of unknown kind is an
// error and nothing is written or opened. The file is opened, and the user told where it is, also
// when no program opens it.
// Gives the path written, or nothing when cancelled.
std::optional<QString> exportToChosenFile(const Analysis& grid, Desktop& user);

} // namespace kzo::accountancy
