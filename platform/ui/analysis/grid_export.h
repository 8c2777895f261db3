// Writes what an analysis grid holds to a file: every row that passes its filters, in its order,
// with all groups unfolded.
#pragma once

#include "platform/ui/analysis/analysis.h"

namespace kzo {

enum class ExportFormat {
    Xml,
    Html,
    Excel,
    Text, // separated by tabs
};

void exportGrid(const Analysis& grid, ExportFormat format, const QString& path);

} // namespace kzo
