// Accounts, VAT, countries, groups and periods of the open administration. An id that is not
// there gives an empty text or 0.
#pragma once

#include "host/codes.h"
#include "platform/db/row.h"

#include <QHash>

namespace kzo {

struct ListEntry {
    int id = 0;
    QString name;
};

struct TDataBaseRoutines {
    static bool TableExist(const QString& table);
    static void ExecSql(const QString& sql, const Params& params = {});
    static Value OpenSqlAndGetFirtsColumnValue(const QString& sql, const Params& params = {});
    // From a query that gives an id and a name.
    static QList<ListEntry> FillStringsWithSql(const QString& sql, const Params& params = {});

    // A code is a main part, optionally followed by three digits: "8000010" reads "8000-010".
    static QString SimpelAccountCodeToMainAccount(const QString& code);
    static QString SimpelAccountCodeToSubAccount(const QString& code);
    static QString AddDashInAccCode(const QString& code);
    static QString FullDescription(const QString& code, const QString& description);
    // The prefix and the next free number of five digits.
    static QString GetUniqueAccountCode(const QString& prefix);
    static int AddAccount(const QString& code, const QString& description, AccountType type,
                          Fields more = {});
    static QString GetAccountCode(int accountId);
    static QString GetAccountDescription(int accountId);
    static QString GetAccountFullDescription(int accountId);
    static QString GetBatchNameById(int journalId);

    // What an amount without VAT is multiplied by: 1.21 for 21%, 1 for an unknown code.
    static Decimal GetTaxRateOnId(int taxId);
    static int GetDefaultTaxIDOnAccount(int accountId);

    static QString GetCountryName(int countryId);
    static QString GetCountryISO2(int countryId);
    static QString GetCountryISO3(int countryId);
    // Knows a country by its name, its Dutch name or its two-letter code, in any case.
    static int GetAddCountryId(const QString& name);

    // The levels of a nested name are joined by "/".
    static QList<ListEntry> FillStringsWithReportingGroups(GroupType type);
    static int GetAddGroupNesteled(const QString& name, GroupType type);
    static QString GetNesteldNameFromGroupID(int groupId);

    // Periods 1 to 12 are the months of the previous financial year and 13 closes it; the current
    // year begins with 14.
    static QDate GetPeriodStartDate(int period);
};

// The factors of GetTaxRateOnId, each read once, for a job that prices many items.
class TaxFactors {
public:
    Decimal of(int taxId);

private:
    QHash<int, Decimal> factors_;
};

} // namespace kzo
