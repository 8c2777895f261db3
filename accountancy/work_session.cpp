#include "accountancy/work_session.h"

#include "accountancy/time_database.h"
#include "host/core_link.h"

namespace kzo::accountancy {

void WorkSession::openAdministration(const QDateTime& now)
{
    DataSet& books = book_.ZQRegmain;
    const QString identity = administrationIdentity();
    // No key keeps the row single: another workstation that opens the administration for the first
    // time at the same moment waits for this one, and then finds its row.
    Transaction opening(book_.connection(), "BOOKS_ENTRY");
    book_.openAdministration(identity);
    if (books.isEmpty()) {
        books.append();
        books.set("SBOOKSNAME", identity);
        books.set("SNAME",
                  coreLink().OpenSqlReturnFirstColumn("Select SCompanyname from sysvars").toText());
        books.set("DDATEADDED", now);
    }
    books.set("DDATELASTOPEN", now);
    books.post();
    opening.commit();
    book_.openLastSessions(books["WBOOKSID"].toInt());
}

QString WorkSession::administrationName() const
{
    return book_.ZQRegmain["SNAME"].toText();
}

void WorkSession::start(std::optional<int> activity, const QDateTime& now)
{
    DataSet& sessions = book_.ZQRegEntry;
    sessions.open("Select * from BOOKS_LOG where WLOGID =0");
    sessions.append();
    sessions.set("BBILLED", 0);
    sessions.set("DDATESTART", now);
    sessions.set("DDATEEND", now);
    if (activity)
        sessions.set("WTIMEID", *activity);
    sessions.post();
    isRunning_ = true;
}

void WorkSession::chooseActivity(std::optional<int> activity, const QDateTime& now)
{
    if (isRunning_)
        stamp(activity, now);
}

void WorkSession::close(std::optional<int> activity, const QDateTime& now)
{
    if (!isRunning_)
        return;
    stamp(activity, now);
    isRunning_ = false;
}

QDateTime WorkSession::started() const
{
    return book_.ZQRegEntry["DDATESTART"].toDateTime();
}

void WorkSession::stamp(std::optional<int> activity, const QDateTime& now)
{
    DataSet& sessions = book_.ZQRegEntry;
    sessions.set("DDATEEND", now);
    if (activity)
        sessions.set("WTIMEID", *activity);
    sessions.post();
}

QString elapsedText(std::chrono::milliseconds elapsed)
{
    // The tick count is a 32-bit number of milliseconds that wraps around.
    const auto seconds = std::uint32_t(elapsed.count()) / 1000;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

} // namespace kzo::accountancy
