// The report options of the office's administration.
#pragma once

#include "host/settings.h"

namespace kzo::accountancy::settings {

inline const Flag asQuote{"TIDOR_ASQUOTE", false};
inline const Number roundTo{"TIDOR_ROUNDTO", 15};
// The folder of the last export.
inline const Text exportFolder{"TIDOR_EXPDL", {}, Store::LongOption};
// The last backup of a client that was read in.
inline const Text lastBackup{"TIDORLADM", {}, Store::LongOption};

} // namespace kzo::accountancy::settings
