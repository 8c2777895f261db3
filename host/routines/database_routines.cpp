/*
 * Reads and extends the administration's basic tables over the host's connection, with a query at
 * each call; only TaxFactors remembers what it has read. Account codes are stored without a dash
 * and split by length alone, and the functions that show or store a code build on that one split.
 * The functions for countries and nested groups look for a row first and insert it when it is
 * missing, so asking again for the same name gives the same id.
 */
#include "host/routines/database_routines.h"

#include "host/core_link.h"
#include "host/routines/string_routines.h"
#include "platform/text/strings.h"

namespace kzo {
namespace {

constexpr int subAccountDigits = 3;
constexpr int longestMainAccount = 6;
constexpr int longestCountryName = 64;
constexpr int longestGroupName = 100;
constexpr int deepestGroup = 20;

// The statement must select one column and hold one placeholder, which takes the id.
QString textById(const QString& sql, int id)
{
    return hostConnection().queryValue(sql, {id}).toText();
}

} // namespace

bool TDataBaseRoutines::TableExist(const QString& table)
{
    return hostConnection().tableExists(table);
}

void TDataBaseRoutines::ExecSql(const QString& sql, const Params& params)
{
    hostConnection().execute(sql, params);
}

Value TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(const QString& sql, const Params& params)
{
    return hostConnection().queryValue(sql, params);
}

QList<ListEntry> TDataBaseRoutines::FillStringsWithSql(const QString& sql, const Params& params)
{
    QList<ListEntry> entries;
    // Columns are taken by position: the id must come first and the name second, whatever they are
    // called.
    for (const Row& row : hostConnection().query(sql, params))
        entries.append({row[0].toInt(), row[1].toText()});
    return entries;
}

QString TDataBaseRoutines::SimpelAccountCodeToMainAccount(const QString& code)
{
    // Seven characters or more means that there is a sub-account: "8000010" gives "8000". A code
    // of six, such as "800010", is a main account as a whole.
    return code.size() > longestMainAccount ? code.chopped(subAccountDigits) : code;
}

QString TDataBaseRoutines::SimpelAccountCodeToSubAccount(const QString& code)
{
    // What follows the main part: "010" for "8000010", and empty for a code of six characters or
    // fewer.
    return code.mid(SimpelAccountCodeToMainAccount(code).size());
}

QString TDataBaseRoutines::AddDashInAccCode(const QString& code)
{
    const QString sub = SimpelAccountCodeToSubAccount(code);
    return sub.isEmpty() ? code : SimpelAccountCodeToMainAccount(code) + u'-' + sub;
}

QString TDataBaseRoutines::FullDescription(const QString& code, const QString& description)
{
    return AddDashInAccCode(code) + u' ' + description;
}

QString TDataBaseRoutines::GetUniqueAccountCode(const QString& prefix)
{
    Connection& connection = hostConnection();
    const QString first = prefix + "00000";
    // Text order agrees with number order only among codes of equal length. Without the length
    // test a short code such as "D9" would count as the highest under "D".
    const Value last = connection.queryValue(
        "select first 1 SACCOUNTCODE from ACCOUNT"
        " where SACCOUNTCODE between ? and ? and char_length(SACCOUNTCODE) = ?"
        " order by SACCOUNTCODE desc",
        {first, prefix + "99999", first.size()});
    // With no code under the prefix yet, counting starts from, for example, "D00000". The loop
    // increments before it tests, so that starting code is not itself given out.
    QString code = last.isNull() ? first : last.toText();
    do {
        code = TDataBaseStringRoutines::IncrementString(code, 1);
    } while (connection.queryRow("select 1 from ACCOUNT where SACCOUNTCODE = ?", {code}));
    return code;
}

int TDataBaseRoutines::AddAccount(const QString& code, const QString& description, AccountType type,
                                  Fields more)
{
    const int id = coreLink().GetNewIdStr("GEN_ACCOUNT_ID");
    // The caller's further columns are expected to hold none of these. The new account is linked
    // to itself, and both parts of its code are stored beside the whole.
    more.insert(more.end(), {{"WACCOUNTID", id},
                             {"SACCOUNTCODE", code},
                             {"SMAINACCOUNTCODE", SimpelAccountCodeToMainAccount(code)},
                             {"SSUBACCOUNTCODE", SimpelAccountCodeToSubAccount(code)},
                             {"SDESCRIPTION", description},
                             {"WACCOUNTTYPEID", type},
                             {"WLINKACCOUNT", id}});
    hostConnection().insert("ACCOUNT", more);
    return id;
}

QString TDataBaseRoutines::GetAccountCode(int accountId)
{
    return textById("select SACCOUNTCODE from ACCOUNT where WACCOUNTID = ?", accountId);
}

QString TDataBaseRoutines::GetAccountDescription(int accountId)
{
    return textById("select SDESCRIPTION from ACCOUNT where WACCOUNTID = ?", accountId);
}

QString TDataBaseRoutines::GetAccountFullDescription(int accountId)
{
    const QString code = GetAccountCode(accountId);
    // An unknown account stops here; FullDescription would make a lone space of two empty texts.
    return code.isEmpty() ? code : FullDescription(code, GetAccountDescription(accountId));
}

QString TDataBaseRoutines::GetBatchNameById(int journalId)
{
    return textById("select SDESCRIPTION from BATTYPES where WBATCHTYPEID = ?", journalId);
}

Decimal TDataBaseRoutines::GetTaxRateOnId(int taxId)
{
    const Value rate =
        hostConnection().queryValue("select FRATE from TAX where WACCOUNTID = ?", {taxId});
    // A rate of 21 becomes 1 + 21 * 0.01 = 1.21. A missing rate counts as 0 and gives 1, so
    // multiplying by it leaves the amount unchanged.
    return 1 + rate.toDecimal() * Decimal("0.01");
}

Decimal TaxFactors::of(int taxId)
{
    // The factor 1 of an unknown code is kept as well. A rate that changes in TAX is not seen by
    // an object that has already read it, so keep one no longer than a single job.
    auto found = factors_.find(taxId);
    if (found == factors_.end())
        found = factors_.insert(taxId, TDataBaseRoutines::GetTaxRateOnId(taxId));
    return *found;
}

int TDataBaseRoutines::GetDefaultTaxIDOnAccount(int accountId)
{
    // The account may be in either table, so both are asked at once. The named parameter stands
    // twice in the query but is given one value.
    return hostConnection()
        .queryValue("select WDEFAULTTAX from DEBTOR where WACCOUNTID = :id union all"
                    " select WDEFAULTTAX from CREDITOR where WACCOUNTID = :id",
                    {accountId})
        .toInt();
}

QString TDataBaseRoutines::GetCountryName(int countryId)
{
    return textById("select COUNTRIES_NAME from COUNTRIES where COUNTRIES_ID = ?", countryId);
}

QString TDataBaseRoutines::GetCountryISO2(int countryId)
{
    return textById("select COUNTRIES_ISO_CODE_2 from COUNTRIES where COUNTRIES_ID = ?", countryId);
}

QString TDataBaseRoutines::GetCountryISO3(int countryId)
{
    return textById("select COUNTRIES_ISO_CODE_3 from COUNTRIES where COUNTRIES_ID = ?", countryId);
}

int TDataBaseRoutines::GetAddCountryId(const QString& name)
{
    // Cut before the search as well as the insert, so that a name that is too long finds the row
    // it was stored in earlier.
    const QString wanted = firstCharacters(name.trimmed(), longestCountryName);
    // A blank name adds no country.
    if (wanted.isEmpty())
        return 0;
    Connection& connection = hostConnection();
    // The exact name goes first, so it wins over a row that matches only by Dutch name or code.
    // The second query puts the wanted text in capitals but takes the ISO code as stored: "nl"
    // finds "NL".
    for (const char* sql :
         {"select COUNTRIES_ID from COUNTRIES where COUNTRIES_NAME = ?",
          "select COUNTRIES_ID from COUNTRIES where upper(cast(? as varchar(64)))"
          " in (upper(COUNTRIES_NAME), upper(SDUTCHNAME), COUNTRIES_ISO_CODE_2)"}) {
        if (const Row country = connection.queryRow(sql, {wanted}))
            return country[0].toInt();
    }
    // The countries page of a plug-in lets users add rows with keys of their own.
    return connection
        .queryValue("insert into COUNTRIES (COUNTRIES_ID, COUNTRIES_NAME)"
                    " values ((select coalesce(max(COUNTRIES_ID), 0) + 1 from COUNTRIES), ?)"
                    " returning COUNTRIES_ID",
                    {wanted})
        .toInt();
}

QList<ListEntry> TDataBaseRoutines::FillStringsWithReportingGroups(GroupType type)
{
    QList<ListEntry> groups = FillStringsWithSql(
        "select WGROUPID, SDESCRIPTION from GROUPS where WGROUPTYPEID = ? order by WGROUPID",
        {type});
    // Replaces a group's own description by its full path: "Road" below "Bikes" becomes
    // "Bikes/Road". This takes a query for each level of each group.
    for (ListEntry& group : groups)
        group.name = GetNesteldNameFromGroupID(group.id);
    return groups;
}

int TDataBaseRoutines::GetAddGroupNesteled(const QString& name, GroupType type)
{
    Connection& connection = hostConnection();
    // Parent 0 marks the top level. Each id found or made becomes the parent for the next level,
    // so "Bikes/Road" looks for "Road" only below "Bikes". Empty levels are skipped, and a name
    // without any level gives 0.
    Value id = 0;
    for (const QString& level : name.split(u'/', Qt::SkipEmptyParts)) {
        // Search and insert share these values, including the cut name, so a long level is found
        // again the next time.
        const Params group{type, id, firstCharacters(level, longestGroupName)};
        id = connection.queryValue("select WGROUPID from GROUPS where WGROUPTYPEID = ?"
                                   " and WPARENTGROUPID = ? and SDESCRIPTION = ?",
                                   group);
        if (id.isNull()) {
            id = connection.queryValue(
                "insert into GROUPS (WGROUPID, WGROUPTYPEID, WPARENTGROUPID, SDESCRIPTION)"
                " values (gen_id(GEN_GROUP_ID, 1), ?, ?, ?) returning WGROUPID",
                group);
        }
    }
    return id.toInt();
}

QString TDataBaseRoutines::GetNesteldNameFromGroupID(int groupId)
{
    QStringList levels;
    // Climbs from the group to the top, putting each parent in front. The limit of 20 levels ends
    // the walk when groups are each other's parent.
    while (groupId != 0 && levels.size() < deepestGroup) {
        const Row group = hostConnection().queryRow(
            "select SDESCRIPTION, WPARENTGROUPID from GROUPS where WGROUPID = ?", {groupId});
        if (group)
            levels.prepend(group[0].toText());
        groupId = group[1].toInt();
    }
    return levels.join(u'/');
}

QDate TDataBaseRoutines::GetPeriodStartDate(int period)
{
    constexpr int closingPeriod = 13;
    // Counted in months from the start of the current year: 14 gives 0 and 15 gives 1, while 1
    // gives -12 and 12 gives -1. Period 13 would give 0, so the minimum holds it at -1, the same
    // start as period 12.
    const int months =
        period > closingPeriod ? period - closingPeriod - 1 : std::min(period - closingPeriod, -1);
    return coreLink().ReadSysVar("DYEARSTART").toDate().addMonths(months);
}

} // namespace kzo
