// The settings of the address check: report options of the open administration, and the keys of
// services.ini.
#pragma once

#include "host/settings.h"

namespace kzo::addresscheck::settings {

// Administrations hold the key in this spelling.
inline const Flag enabled{"USEPOSTCODELUGIN", false};

inline const Text user{"POSTCODEUSER", "", Store::LongOption};
inline const Secret password{"POSTCODEPW", "password (Setup postcode)", Store::LongOption};

inline const Service postcodeHost{"postcode_soap", "https://postcode.example"};
inline const Service kvkHost{"kvk", "https://zoeken.kvk.nl"};
inline const Service viesHost{"vies", "https://ec.europa.eu"};

} // namespace kzo::addresscheck::settings
