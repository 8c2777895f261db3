// The addresses of the parcel aggregator's signed requests. The API key stays on the user's own
// web server, whose script gives the signature.
#pragma once

#include "shipping/settings.h"
#include "shipping/shipment.h"

namespace kzo::shipping {

// The aggregator's own escaping: accents are dropped, and a hyphen is escaped too.
QString EscapeQueryValue(const QString& value);

QString requestSignature(HttpClient& http, const QString& signingAddress,
                         const QList<std::pair<QString, QString>>& values);

// Ends with "&HmacSha256=", for the signature to follow. The contact gives e-mail and telephone.
QString shipmentRequest(const Shipment& shipment, const settings::AggregatorAccount& account,
                        const QString& userId, const QString& escapedTime, const Document& contact);

// Shows the answers of two harmless requests.
void testAggregatorAccount(const QString& userId, const QString& signingAddress, Desktop& desktop);

} // namespace kzo::shipping
