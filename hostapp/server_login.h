// Asks which administration to open on a Firebird server, and as whom.
#pragma once

#include "platform/db/connection.h"

#include <functional>

class QWidget;

namespace kzo {

// The window stays until `open` succeeds or the user gives up. The password is not kept.
void logInToServer(QWidget* parent, const QString& settingsFile,
                   const std::function<void(const DatabaseAddress&)>& open);

} // namespace kzo
