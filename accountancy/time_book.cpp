/*
 * Holds the row sets of the time database on one connection: three that are edited and take their
 * keys from generators, and three that are filled by queries. The open methods choose which rows a
 * set holds. Posting an administration or an activity reopens the two lists from which names are
 * looked up. Construction connects but opens no set, so reopenLists and the open methods must run
 * before there are rows to show.
 */
#include "accountancy/time_book.h"

#include "accountancy/time_database.h"
#include "host/core_link.h"

namespace kzo::accountancy {
namespace {

using enum DataSet::Updates;

QString nameIn(const DataSet& list, const QString& key, const Value& id)
{
    if (id.isNull())
        return {};
    const int row = list.find(key, id);
    return row < 0 ? QString() : list.row(row)["SNAME"].toText();
}

} // namespace

// The connection is declared before the sets, so it is made first and destroyed last. The hooks
// capture this, so the object must stay at its address.
TimeBook::TimeBook(const DatabaseAddress& address)
    : connection_(openTimeDatabase(address)),
      ZQRegmain(*connection_, "BOOKS_ENTRY", "WBOOKSID", Immediate),
      ZQRegEntry(*connection_, "BOOKS_LOG", "WLOGID", Immediate),
      ZQHoureRates(*connection_, "TIMECODE", "WTIMEID", Immediate), ZRateList(*connection_),
      ZQReglist(*connection_), ZQLastSessions(*connection_)
{
    ZQRegmain.afterInsert = [this] { ZQRegmain.set("WBOOKSID", nextKey("GEN_BOOKSID")); };
    ZQHoureRates.afterInsert = [this] { ZQHoureRates.set("WTIMEID", nextKey("GEN_TIMEID")); };
    // A new session belongs to the administration on the current row of ZQRegmain, which must be
    // the right one before a session is appended.
    ZQRegEntry.afterInsert = [this] {
        ZQRegEntry.set("WLOGID", nextKey("GEN_LOGID"));
        ZQRegEntry.set("WBOOKID", ZQRegmain["WBOOKSID"]);
    };
    ZQRegmain.afterPost = [this] { reopenLists(); };
    ZQHoureRates.afterPost = [this] { reopenLists(); };
}

int TimeBook::nextKey(const char* generator)
{
    return connection_->queryValue(TDMQXCoreLink::GetGenUniSyntax(generator)).toInt();
}

void TimeBook::openAdministrations(Listing listing)
{
    // Null and 0 both count as not linked.
    ZQRegmain.open(listing == Listing::New
                       ? "select * FROM BOOKS_ENTRY\nwhere WAccountid is null or WAccountid = 0"
                       : "select * FROM BOOKS_ENTRY");
}

void TimeBook::openAdministration(const QString& identity)
{
    ZQRegmain.open("select * FROM BOOKS_ENTRY where SBOOKSNAME = ?", {identity});
}

void TimeBook::openActivities(Listing listing)
{
    ZQHoureRates.open(listing == Listing::New
                          ? "SELECT * FROM TIMECODE\nwhere WStockid is null or wStockid = 0"
                          : "SELECT * FROM TIMECODE");
}

void TimeBook::openSessions(Billing billing)
{
    ZQRegEntry.open(billing == Billing::Invoiced
                        ? "Select * from BOOKS_LOG  \nwhere BBILLED = 1 order by WBOOKID "
                          ",WTIMEID,DDATESTART"
                        : "Select * from BOOKS_LOG  \nwhere BBILLED is null or BBILLED =0 order "
                          "by WBOOKID ,WTIMEID,DDATESTART");
}

void TimeBook::openLastSessions(int bookId)
{
    ZQLastSessions.open("Select first 100 * from  BOOKS_LOG where WBOOKID = :ID\n"
                        " order by WLOGID desc",
                        {bookId});
}

void TimeBook::reopenLists()
{
    // The order is by the second column of the table, so it depends on the column order of
    // TIMECODE.
    ZRateList.open("SELECT * FROM TIMECODE order by 2");
    ZQReglist.open("select * FROM BOOKS_ENTRY");
}

QString TimeBook::activityName(const Value& id) const
{
    return nameIn(ZRateList, "WTIMEID", id);
}

QString TimeBook::administrationName(const Value& id) const
{
    return nameIn(ZQReglist, "WBOOKSID", id);
}

bool TimeBook::addActivity(const QString& name)
{
    if (name.isEmpty())
        return false;
    // The engine's comparison passes over trailing blanks; the names must match exactly.
    const Rows alike = connection_->query("select SNAME from TIMECODE where SNAME = ?", {name});
    // With "Advies " stored, adding "Advies" can get that row back from the query, but the exact
    // comparison differs and the name is still added.
    if (std::ranges::any_of(alike, [&](const Row& known) { return known[0].toText() == name; }))
        return false;
    // A set that is already open keeps its filter.
    if (!ZQHoureRates.isOpen())
        openActivities(Listing::All);
    ZQHoureRates.append();
    ZQHoureRates.set("SNAME", name);
    ZQHoureRates.post();
    return true;
}

} // namespace kzo::accountancy
