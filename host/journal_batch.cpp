/*
 * Keeps a user's unposted booking lines in a database table that is made on first use.
 * journalBatchTable gives the table's name, which the reading, adding and clearing functions then
 * take. That name is joined into the SQL text, since SQL takes no parameter for a table name.
 */
#include "host/journal_batch.h"

#include "host/core_link.h"

namespace kzo {
namespace {

// batchLines and appendBatchLine use these same names, so a change here must be made there too.
// Tables that exist already keep their old columns, because only a missing table is created.
constexpr char columns[] = "WLINEID integer, WLINKEDID integer, SREFERENCE varchar(35), SACCOUNT "
                           "varchar(20), WACCOUNTID integer, SDESCRIPTION varchar(80), FDEBIT "
                           "numeric(15,2), FCREDIT numeric(15,2), FAMOUNT numeric(15,2), DDATE "
                           "timestamp, SCONTRAACCOUNT varchar(20), WCONTRAACCOUNTID integer, "
                           "BEXCLUSIVE smallint default 0";

} // namespace

QString journalBatchTable(int journalId)
{
    // User 12 with journal 3 gets "BAT12T3". The "T" keeps that apart from user 1 with journal 23,
    // "BAT1T23".
    const QString table =
        "BAT" + QString::number(coreLink().UserId()) + "T" + QString::number(journalId);
    Connection& connection = hostConnection();
    if (!connection.tableExists(table)) {
        connection.execute("create table " + table + " (" + columns + ")");
    }
    return table;
}

QList<BatchLine> batchLines(Connection& connection, const QString& table)
{
    QList<BatchLine> lines;
    // Reads over the caller's connection, while adding and clearing go over the host's.
    for (const Row& row : connection.query("select * from " + table + " order by WLINEID"))
        lines.append({.lineId = row["WLINEID"].toInt(),
                      .linkedId = row["WLINKEDID"].toInt(),
                      .reference = row["SREFERENCE"].toText(),
                      .account = row["SACCOUNT"].toText(),
                      .accountId = row["WACCOUNTID"].toInt(),
                      .description = row["SDESCRIPTION"].toText(),
                      .debit = row["FDEBIT"].toDecimal(),
                      .credit = row["FCREDIT"].toDecimal(),
                      .amount = row["FAMOUNT"].toDecimal(),
                      .date = row["DDATE"].toDate(),
                      .contraAccount = row["SCONTRAACCOUNT"].toText(),
                      .contraAccountId = row["WCONTRAACCOUNTID"].toInt(),
                      .isExclusive = row["BEXCLUSIVE"].toBool()});
    return lines;
}

void appendBatchLine(const QString& table, const BatchLine& line)
{
    Fields fields{{"WLINEID", line.lineId},
                  {"WLINKEDID", line.linkedId},
                  {"SREFERENCE", line.reference},
                  {"SACCOUNT", line.account},
                  {"WACCOUNTID", line.accountId},
                  {"SDESCRIPTION", line.description},
                  {"FDEBIT", line.debit},
                  {"FCREDIT", line.credit},
                  {"FAMOUNT", line.amount},
                  {"DDATE", line.date},
                  {"BEXCLUSIVE", int(line.isExclusive)}};
    // Without a contra account both columns are left out of the insert, so they stay null.
    if (line.contraAccountId != 0) {
        fields.push_back({"SCONTRAACCOUNT", line.contraAccount});
        fields.push_back({"WCONTRAACCOUNTID", line.contraAccountId});
    }
    hostConnection().insert(table, fields);
}

void clearBatch(const QString& table)
{
    // Only the rows go; the table stays, so a name obtained earlier can still be used.
    hostConnection().execute("delete from " + table);
}

QString openingBalanceOption(int journalId)
{
    return QString::number(journalId) + "BOpeningBal";
}

} // namespace kzo
