// An exception must never cross Qt's event loop. Every handler is connected through here, so that
// its error is shown and the application carries on.
#pragma once

#include <QAbstractButton>

#include <functional>

namespace kzo {

// Runs the action and shows its error, if any. True when it ended without one.
bool runGuarded(const std::function<void()>& action) noexcept;

// The handler takes all of the signal's arguments or none. It is dropped with the context.
template <typename Sender, typename Owner, typename... Arguments, typename Handler>
QMetaObject::Connection on(Sender* sender, void (Owner::*signal)(Arguments...),
                           const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler](Arguments... arguments) {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(arguments...);
        });
        ((void)arguments, ...);
    });
}

void onClick(QAbstractButton* button, std::function<void()> handler);

} // namespace kzo
