// Reads back the files in which a carrier's program reports the shipment codes that it assigned.
#pragma once

#include <QList>
#include <QString>

namespace kzo::shipping {

enum class FeedbackLayout { Dhl, Dpd, Packs };

struct Feedback {
    QString documentNumber;
    QString code;
};

// The codes in a file's text, as they stand there.
QList<Feedback> readFeedback(FeedbackLayout layout, const QString& text);

// Registers each file whole or not at all, and renames it to ".old". Numbers and codes are stored
// trimmed; one that holds a control character is only reported. Gives the report for the user.
QString importFeedback(FeedbackLayout layout, const QString& folder);

} // namespace kzo::shipping
