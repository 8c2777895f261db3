/*
 * Writes the ledger lines of the batches past the stored mark to a new text file, one
 * tab-separated line per row under a heading line. The highest batch id seen becomes the new mark,
 * but only when the incremental option is on and the file has been written.
 */
#include "hostapp/change_export.h"

#include "host/core_link.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/formats.h"

namespace kzo {

QString exportChanges(Connection& connection, const QString& folder)
{
    TDMQXCoreLink& link = coreLink();
    const int from = toInteger(link.ReadNwReportOp("SExportFromBatch"), 0);
    QStringList lines{
        "Batch\tJournal\tLine\tBooking\tAccount\tDate\tReference\tDescription\tAmount"};
    // Starting at the old mark keeps it in place when no batch qualifies: from 12 with batches 13
    // and 15 gives 15, without a batch it stays 12.
    int last = from;
    for (const Row& row : connection.query(
             "select TRANSACT.WBATCHID, TRANSACT.WBATCHTYPEID, TRANSACT.WLINEID, "
             "TRANSACT.WLINKEDID, ACCOUNT.SACCOUNTCODE, TRANSACT.DDATE, TRANSACT.SREFERENCE, "
             "TRANSACT.WDESCRIPTIONID, TRANSACT.FAMOUNT from TRANSACT join ACCOUNT on "
             "ACCOUNT.WACCOUNTID = TRANSACT.WACCOUNTID where TRANSACT.WBATCHID > ? order by "
             "TRANSACT.WBATCHID, TRANSACT.WTRANSACTIONID",
             {from})) {
        // A tab inside a code, reference or description would shift the columns after it.
        const auto clean = [](QString text) { return text.replace(u'\t', u' '); };
        lines.append(QStringList{
            row[0].toText(), row[1].toText(), row[2].toText(), row[3].toText(),
            clean(row[4].toText()), row[5].toDate().toString(Qt::ISODate), clean(row[6].toText()),
            clean(link.ReadDescription(row[7].toInt())), row[8].toDecimal().toFixedText(2)}
                         .join(u'\t'));
        last = std::max(last, row[0].toInt());
    }
    makeFolder(folder);
    const QString path =
        freePath(folder + "Wijzigingen" + desktop().now().toString("yyyyMMddhhmmss") + ".txt");
    writeLines(path, lines);
    if (isTrue(link.ReadNwReportOp("SExportIncExport")))
        link.WriteNwReportOp("SExportFromBatch", QString::number(last));
    return path;
}

} // namespace kzo
