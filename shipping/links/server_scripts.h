// The two PHP scripts that users install on their own web server.
#pragma once

#include <QStringList>

namespace kzo::shipping {

// Signs the aggregator's requests with the API key.
QStringList signingScript(const QString& apiKey);
QStringList upsRelayScript();

} // namespace kzo::shipping
