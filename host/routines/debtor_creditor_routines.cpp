/*
 * Creates and reads debtors and creditors, which share an account id between ACCOUNT and their own
 * table. The getters load the whole row through LoadRelation at each call, so code that needs
 * several columns does better to load the row once.
 */
#include "host/routines/debtor_creditor_routines.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"

namespace kzo {

int TDatabaseDebtorCreditorRoutines::AddRelation(AccountType type, const QString& name,
                                                 Fields details, Fields account)
{
    // Any type but Debtor gets a "C" code and a row in CREDITOR.
    const bool isDebtor = type == AccountType::Debtor;
    // Covers the account and its relation row, so that neither is stored without the other.
    Transaction transaction(hostConnection());
    account.push_back({"BOPENITEM", 1});
    const int id =
        TDataBaseRoutines::AddAccount(TDataBaseRoutines::GetUniqueAccountCode(isDebtor ? "D" : "C"),
                                      name, type, std::move(account));
    details.push_back({"WACCOUNTID", id});
    hostConnection().insert(isDebtor ? "DEBTOR" : "CREDITOR", details);
    transaction.commit();
    return id;
}

Row TDatabaseDebtorCreditorRoutines::LoadRelation(int accountId)
{
    // DEBTOR is asked first, so an account with a row in both tables gives its debtor row.
    if (Row debtor =
            hostConnection().queryRow("select * from DEBTOR where WACCOUNTID = ?", {accountId}))
        return debtor;
    return hostConnection().queryRow("select * from CREDITOR where WACCOUNTID = ?", {accountId});
}

QString TDatabaseDebtorCreditorRoutines::GetContactName(int accountId)
{
    return LoadRelation(accountId)["SCONTACTNAME"].toText();
}

QString TDatabaseDebtorCreditorRoutines::GetTelnr(int accountId)
{
    return LoadRelation(accountId)["STELEPHONE1"].toText();
}

QString TDatabaseDebtorCreditorRoutines::GetEmailAdress(int accountId)
{
    return LoadRelation(accountId)["SEMAIL"].toText();
}

} // namespace kzo
