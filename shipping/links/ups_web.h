// UPS's XML service, reached through the relay script on the user's own web server. A shipment is
// first confirmed, which gives a digest, and then accepted, which gives the labels.
#pragma once

#include "shipping/attachments.h"
#include "shipping/shipment.h"

#include <optional>

namespace kzo::shipping {

void HandelUPSWEB(Shipment& shipment);

// The reason that UPS gives for a refusal; empty when it gives none.
QString upsErrorDescriptionIn(const QString& answer);
// The digest in the answer to the confirmation, if it holds one whole.
std::optional<QString> upsDigestIn(const QString& answer);
// A package without its image is listed too; filing it then fails, after it has been registered.
QList<Label> upsLabelsIn(const QString& answer);

} // namespace kzo::shipping
