// Reads back the files in which a carrier's program reports the shipment codes that it assigned.
#pragma once

#include <QString>

namespace kzo::shipping {

enum class FeedbackLayout { Dhl, Dpd, Packs };

// Registers each file whole or not at all, and renames it to ".old". Gives the report for the user.
QString importFeedback(FeedbackLayout layout, const QString& folder);

} // namespace kzo::shipping
