// Scripts the user's answer to the host's lookup.
#pragma once

#include "tests/support/scripted_user.h"

namespace kzo {

// Types the code (a journal's name) and takes that record; the test fails when the lookup does not
// offer it. An empty code cancels.
void picks(ScriptedUser& user, const QString& caption, const QString& code);

} // namespace kzo
