#include "platform/db/engine_signals.h"

#include "platform/db/firebird/client.h"

#include <ibase.h>

namespace kzo {
namespace {

std::function<void()>& stopper()
{
    static std::function<void()> instance;
    return instance;
}

int onShutdown(const int reason, const int, void*)
{
    if (reason == fb_shutrsn_signal && stopper())
        stopper()();
    return 0;
}

} // namespace

void whenTheEngineIsStoppedBySignal(std::function<void()> stop)
{
    stopper() = std::move(stop);
    firebird::master(); // the engine's lock folder is chosen before it is first reached
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, onShutdown, fb_shut_preproviders, nullptr);
}

} // namespace kzo
