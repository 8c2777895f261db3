// Menu entries whose errors are shown.
#pragma once

#include "platform/ui/guard.h"

#include <QMenu>

namespace kzo {

inline QAction* addCommand(QMenu& menu, const QString& caption, std::function<void()> run)
{
    QAction* action = menu.addAction(caption);
    on(action, &QAction::triggered, action, std::move(run));
    return action;
}

} // namespace kzo
