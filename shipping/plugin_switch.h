// Which report option switches the plug-in on in a context of the host.
#pragma once

#include <QString>

namespace kzo::shipping {

// Empty where the plug-in has nothing to offer.
QString switchOptionFor(const QString& context);

} // namespace kzo::shipping
