// The settings of the address check; all are report options of the open administration.
#pragma once

#include "host/settings.h"

namespace kzo::addresscheck::settings {

// Administrations hold the key in this spelling.
inline const Flag enabled{"USEPOSTCODELUGIN", false};

inline const Text user{"POSTCODEUSER", "", Store::LongOption};
inline const Secret password{"POSTCODEPW", "password (Setup postcode)", Store::LongOption};

} // namespace kzo::addresscheck::settings
