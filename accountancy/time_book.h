// The rows of the time database as the time-registration window edits them: administrations,
// sessions and activities, and the lists that name them in the grids.
#pragma once

#include "platform/db/data_set.h"

namespace kzo::accountancy {

enum class Listing { All, New }; // New: not yet linked to a debtor or stock item
enum class Billing { ToInvoice, Invoiced };

class TimeBook {
public:
    // Opens the database; an unreachable one is an error.
    explicit TimeBook(const DatabaseAddress& address);

    Connection& connection() { return *connection_; }

    void openAdministrations(Listing listing);
    // Only the row of this administration.
    void openAdministration(const QString& identity);
    void openActivities(Listing listing);
    void openSessions(Billing billing);
    void openLastSessions(int bookId);
    void reopenLists();

    // The names behind the ids of the grids' columns; empty for an unknown id.
    QString activityName(const Value& id) const;
    QString administrationName(const Value& id) const;

    // A name that is there already, in the same case, adds nothing; nor does an empty one.
    bool addActivity(const QString& name);

private:
    int nextKey(const char* generator);

    std::unique_ptr<Connection> connection_;

public:
    DataSet ZQRegmain;
    DataSet ZQRegEntry;
    DataSet ZQHoureRates;
    DataSet ZRateList;
    DataSet ZQReglist;
    DataSet ZQLastSessions;
};

} // namespace kzo::accountancy
