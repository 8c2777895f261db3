/*
 * Turns a std::exception into a message and a false result; being noexcept, runGuarded ends the
 * program on anything else thrown.
 */
#include "platform/ui/guard.h"

#include "platform/desktop.h"

namespace kzo {

bool runGuarded(const std::function<void()>& action) noexcept
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        desktop().showError(error);
        return false;
    }
}

void onClick(QAbstractButton* button, std::function<void()> handler)
{
    on(button, &QAbstractButton::clicked, button, std::move(handler));
}

} // namespace kzo
