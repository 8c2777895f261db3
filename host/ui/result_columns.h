// Titles the columns of a search result by their names: "TRN190" gets host text 190, "FT_POSTCODE"
// becomes "Postcode", and every other column is hidden.
#pragma once

#include "platform/ui/data_set_model.h"

namespace kzo {

QList<GridColumn> resultColumns(const Columns& columns);

} // namespace kzo
