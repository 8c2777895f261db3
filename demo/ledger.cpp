/*
 * Turns each booking into two or three TRANSACT lines that add up to zero: the account with the
 * full amount, the contra account without the VAT, and the VAT itself when there is any. The lines
 * go into the batch of their journal and month, whose line counter runs on from booking to
 * booking. The host link must be open and the accounts must exist.
 */
#include "demo/ledger.h"

#include "demo/demo.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"

namespace kzo::demo {

Ledger::Batch& Ledger::batchFor(int journal, QDate date)
{
    // A new key gets an empty batch, whose id of 0 tells that its row is still to be made. The
    // first booking gives that row its DSYSDATE.
    Batch& batch = batches_[{journal, date.year(), date.month()}];
    if (batch.id == 0) {
        batch.id = coreLink().GetNewIdStr("GEN_BATCH_ID");
        hostConnection().insert("BATCON", {{"WBATCHID", batch.id},
                                           {"WBATCHTYPEID", journal},
                                           {"WUSERID", coreLink().UserId()},
                                           {"BPOSTED", true},
                                           {"DSYSDATE", date}});
    }
    return batch;
}

void Ledger::book(const Booking& booking)
{
    Batch& batch = batchFor(booking.journal, booking.date);
    const int link = batch.lines + 1;
    const auto addLine = [&](int account, int contraAccount, Decimal amount, Fields more = {}) {
        more.insert(more.end(),
                    {{"WTRANSACTIONID", coreLink().GetNewIdStr("GEN_TRANSACT_ID")},
                     {"WBATCHID", batch.id},
                     {"WBATCHTYPEID", booking.journal},
                     {"WLINEID", ++batch.lines},
                     {"WLINKEDID", link},
                     {"WACCOUNTID", account},
                     {"WBALANCINGACCOUNTID", contraAccount},
                     {"DDATE", booking.date},
                     {"DSYSDATE", booking.date},
                     {"SREFERENCE", booking.reference},
                     {"WDESCRIPTIONID", coreLink().GetAddDescription(booking.description)},
                     {"FAMOUNT", amount}});
        hostConnection().insert("TRANSACT", more);
    };

    const int account = accountId(booking.account);
    const int contraAccount = accountId(booking.contraAccount);
    const Decimal total = booking.amount + booking.tax;
    addLine(account, contraAccount, total, {{"FOUTSTANDINGAMOUNT", booking.isOpen ? total : 0}});
    addLine(contraAccount, account, -booking.amount,
            {{"WTAXACCOUNTID", booking.taxId},
             {"FTAXAMOUNT", -booking.tax},
             {"FTAXRATE", (TDataBaseRoutines::GetTaxRateOnId(booking.taxId) - 1) * 100}});
    // The tax id doubles as the id of the VAT account.
    if (!booking.tax.isZero())
        addLine(booking.taxId, account, -booking.tax);
}

} // namespace kzo::demo
