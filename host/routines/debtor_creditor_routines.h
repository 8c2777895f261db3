// Debtors and creditors: an account with a row in DEBTOR or CREDITOR.
#pragma once

#include "host/codes.h"
#include "platform/db/row.h"

namespace kzo {

struct TDatabaseDebtorCreditorRoutines {
    // Gives the id of the new open-item account. The details are columns of DEBTOR or CREDITOR,
    // the account's further columns of ACCOUNT.
    static int AddRelation(AccountType type, const QString& name, Fields details = {},
                           Fields account = {});
    // The row of either table; empty for any other account.
    static Row LoadRelation(int accountId);

    static QString GetContactName(int accountId);
    static QString GetTelnr(int accountId);
    static QString GetEmailAdress(int accountId);
};

} // namespace kzo
