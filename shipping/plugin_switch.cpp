#include "shipping/plugin_switch.h"

#include "host/record_event.h"
#include "shipping/settings.h"

namespace kzo::shipping {

QString switchOptionFor(const QString& context)
{
    if (context.contains("INIT=")) {
        const int id = RecordEvent(context).number("INIT");
        return id == 0 || id == -1 ? "" : settings::enabled.key;
    }
    if (context.startsWith("DOCTYPE=15"))
        return settings::enabledForPurchaseOrders.key;
    if (context.startsWith("DOCTYPE=10") || context.startsWith("DOCTYPE=13") || context == "DOC")
        return settings::enabled.key;
    return {};
}

} // namespace kzo::shipping
