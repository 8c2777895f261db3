// The settings of the form designer.
#pragma once

#include "host/settings.h"

namespace kzo::formdesigner::settings {

inline const Flag enabled{"USEQUILMARPLUGIN", false};

} // namespace kzo::formdesigner::settings
