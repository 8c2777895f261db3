#include "hostapp/batch_posting.h"

#include "host/core_link.h"
#include "host/host_commands.h"
#include "host/journal_batch.h"
#include "platform/error.h"
#include "platform/text/formats.h"

#include <QRegularExpression>

namespace kzo {

PluginInteraction::PluginInteraction()
{
    setObjectName(commandComponent);
}

int postJournalBatch(Connection& connection, const QString& table)
{
    static const QRegularExpression name(R"(^BAT(\d+)T(\d+)$)");
    const QRegularExpressionMatch parts = name.match(table.toUpper());
    if (!parts.hasMatch() || !connection.tableExists(table))
        throw Error("Er is geen batch \"" + table + "\" om te verwerken.");
    const int journal = parts.captured(2).toInt();
    const QList<BatchLine> lines = batchLines(connection, table);
    Decimal total;
    for (const BatchLine& line : lines)
        total += line.amount;
    if (!total.isZero())
        throw Error("De batch is niet in balans: de regels tellen op tot " + formatNumber(total, 2)
                    + ". Er is niets verwerkt.");
    if (lines.isEmpty())
        return 0;

    const bool isOpening = isTrue(coreLink().ReadNwReportOp(openingBalanceOption(journal)));
    Transaction posting(connection);
    const int batch = connection.nextId("GEN_BATCH_ID");
    connection.insert("BATCON", {{"WBATCHID", batch},
                                 {"WBATCHTYPEID", journal},
                                 {"WUSERID", coreLink().UserId()},
                                 {"BPOSTED", 1}});
    for (const BatchLine& line : lines)
        connection.insert("TRANSACT",
                          {{"WTRANSACTIONID", connection.nextId("GEN_TRANSACT_ID")},
                           {"WBATCHID", batch},
                           {"WBATCHTYPEID", journal},
                           {"WLINEID", line.lineId},
                           {"WLINKEDID", line.linkedId},
                           {"WACCOUNTID", line.accountId},
                           {"WBALANCINGACCOUNTID", line.contraAccountId},
                           {"DDATE", line.date},
                           {"SREFERENCE", line.reference},
                           {"WDESCRIPTIONID", coreLink().GetAddDescription(line.description)},
                           {"FAMOUNT", line.amount},
                           {"BLASTYEAR", int(isOpening)}});
    connection.execute("delete from " + table);
    posting.commit();
    return batch;
}

} // namespace kzo
