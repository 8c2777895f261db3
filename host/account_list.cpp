/*
 * Reads all accounts with one query at the first question and answers from memory after that. A
 * code leads to an id through ids_, and the id to the record in accounts_. Later changes in the
 * database stay unseen until clear() is called.
 */
#include "host/account_list.h"

#include "host/routines/database_routines.h"

namespace kzo {

void TAccountRecList::clear()
{
    accounts_.clear();
    ids_.clear();
}

void TAccountRecList::load()
{
    // Empty means not yet read, so a table without accounts is queried at each question.
    if (!accounts_.isEmpty())
        return;
    // The left join keeps the accounts that have no row in TAX.
    for (const Row& row : connection_.query("select ACCOUNT.*, TAX.SHOWTYPE from ACCOUNT"
                                            " left join TAX using (WACCOUNTID)")) {
        const TAccountRec account{.id = row["WACCOUNTID"].toInt(),
                                  .code = row["SACCOUNTCODE"].toText(),
                                  .description = row["SDESCRIPTION"].toText(),
                                  .type = AccountType(row["WACCOUNTTYPEID"].toInt()),
                                  .defaultTaxAccount = row["WDEFTAXACCOUNTID"].toInt(),
                                  .taxKind = TaxKind(row["SHOWTYPE"].toInt())};
        accounts_.insert(account.id, account);
        ids_.insert(account.code, account.id);
    }
}

// An unknown code becomes id 0, which gives null as long as no account has that number.
const TAccountRec* TAccountRecList::getAccount(const QString& code)
{
    load();
    return getAccount(ids_.value(code));
}

// The pointer leads into accounts_ and is invalid after clear().
const TAccountRec* TAccountRecList::getAccount(int id)
{
    load();
    const auto found = accounts_.constFind(id);
    return found == accounts_.cend() ? nullptr : &*found;
}

int TAccountRecList::GetAccountDefTaxAccount(int id)
{
    const TAccountRec* account = getAccount(id);
    return account ? account->defaultTaxAccount : 0;
}

QString TAccountRecList::getAccountFullDescription(int id)
{
    const TAccountRec* account = getAccount(id);
    return account ? TDataBaseRoutines::FullDescription(account->code, account->description) : "";
}

} // namespace kzo
