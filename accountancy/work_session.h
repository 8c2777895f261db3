// The work session that runs while the time-registration window is open on a client's
// administration.
#pragma once

#include "accountancy/time_book.h"

#include <chrono>

namespace kzo::accountancy {

class WorkSession {
public:
    explicit WorkSession(TimeBook& book) : book_(book) {}

    // Registers the open administration at its first opening, else notes the opening.
    void openAdministration(const QDateTime& now);
    QString administrationName() const;

    // A session without an activity gets one when it is next changed or closed.
    void start(std::optional<int> activity, const QDateTime& now);
    // The session goes on.
    void chooseActivity(std::optional<int> activity, const QDateTime& now);
    // Ends the session; a closed session keeps its end.
    void close(std::optional<int> activity, const QDateTime& now);

    bool isRunning() const { return isRunning_; }
    QDateTime started() const;

private:
    void stamp(std::optional<int> activity, const QDateTime& now);

    TimeBook& book_;
    bool isRunning_ = false;
};

// Whole minutes and seconds, without leading zeros: "2:5" for 125 seconds.
QString elapsedText(std::chrono::milliseconds elapsed);

} // namespace kzo::accountancy
