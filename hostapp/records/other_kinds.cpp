/*
 * Describes the record kinds that need no screen parts of their own: stock items, projects,
 * appointments and groups. Each is a RecordKind holding the SQL for its list, the fields of its
 * screen and callbacks that run later, when a record is created, deleted or offered to plug-ins.
 * The helpers at the top make those callbacks: insertRow stores a first bare row, refuseWhenFound
 * guards a deletion, and pagesThrough names the plug-in entry point.
 */
#include "hostapp/records/other_kinds.h"

#include "host/core_link.h"
#include "host/routines/stock_routines.h"
#include "platform/desktop.h"

namespace kzo {
namespace {

using enum RecordField::Trait;

// The join leaves only accounts that also occur in TAX, so no ordinary account can be chosen as
// the tax of an item.
constexpr char taxAccounts[] =
    "select WACCOUNTID, SDESCRIPTION from ACCOUNT join TAX using (WACCOUNTID) order by 1";

// Takes the new id first and then inserts the row with it, so the id can be returned without
// reading the row back. The list of extra fields is a copy, to which the key is added.
int insertRow(const QString& table, const QString& key, const QString& generator, Fields more = {})
{
    const int id = coreLink().GetNewIdStr(generator);
    more.push_back({key, id});
    hostConnection().insert(table, more);
    return id;
}

// The returned function keeps the entry point as a bare pointer, so pass a string literal or
// something that lives as long; the context is copied. The record is ignored, as these kinds have
// one context for all their records.
std::function<PageRequest(RecordRef)> pagesThrough(const char* entryPoint, const QString& context)
{
    return [=](RecordRef) { return PageRequest{entryPoint, context}; };
}

// Makes a delete check that throws the reason as soon as the query gives a row. Only one value is
// passed, so a query that needs the id in several places must call it :id, as usesOfGroup does,
// and not repeat the question mark.
std::function<void(int)> refuseWhenFound(const QString& query, const QString& reason)
{
    return [=](int id) {
        if (hostConnection().queryRow(query, {id}))
            throw Error(reason);
    };
}

QList<ListEntry> groupTypes()
{
    using enum GroupType;
    // The numbers are the values stored in WGROUPTYPEID: groupsOf filters on them and the create
    // callback of groupKind writes them.
    return {{int(Stock1), "Artikelgroep 1"},
            {int(Stock2), "Artikelgroep 2"},
            {int(DocumentStatus1), "Documentstatus 1"},
            {int(DocumentStatus2), "Documentstatus 2"},
            {int(CostCentre1), "Kostenplaats 1"},
            {int(CostCentre2), "Kostenplaats 2"},
            {int(Language), "Taal"}};
}

// A group is in use when another group has it as parent, or when a stock item, document or
// transaction has it as group 1 or 2. The loop adds one select per table, so three tables make
// four selects in all, and a row from one of them is enough. A further table that refers to groups
// has to be added to the loop, or its groups could be deleted while in use.
QString usesOfGroup()
{
    QString query = "select 1 from GROUPS where WPARENTGROUPID = :id";
    for (const QString table : {"STOCK", "DOCHEAD", "TRANSACT"}) {
        query += " union all select 1 from " + table
                 + " where WREPORTINGGROUP1ID = :id or WREPORTINGGROUP2ID = :id";
    }
    return query;
}

// Plug-ins know the groups of stock items as groups, and all other lists as options.
PageRequest groupPages(RecordRef group)
{
    const GroupType type{group.variant};
    // Stock2 thus goes to the groups entry point and Language to the options one; the context
    // "GROUPS" is the same for both, and the type number tells them apart.
    const bool isOfStock = type == GroupType::Stock1 || type == GroupType::Stock2;
    return {isOfStock ? "KZOAddEditItemToGroupsPlugin" : "KZOAddEditItemToOptionsPlugin", "GROUPS",
            QString::number(group.variant)};
}

} // namespace

QString groupsOf(GroupType type)
{
    // The type is written into the text because the result is handed to a field as a finished
    // query, with no values beside it. It is a number, so it needs no quotes. Sorting is by the
    // description, the second column.
    return QString("select WGROUPID, SDESCRIPTION from GROUPS where WGROUPTYPEID = %1 order by 2")
        .arg(int(type));
}

// The delete check looks for the item on document lines; in its query "first 1" limits the result
// to one row and the second 1 is merely the value selected.
RecordKind stockKind()
{
    return {
        .title = "Artikelen",
        .noun = "Artikel",
        .table = "STOCK",
        .key = "WSTOCKID",
        .listQuery = "select WSTOCKID, SSTOCKCODE, SDESCRIPTION, SUNIT, FQTYONHAND,"
                     " FSELLINGPRICE1 PRICE from STOCK where true",
        .listOrder = "SSTOCKCODE",
        .searchedText = "SSTOCKCODE || ' ' || coalesce(SDESCRIPTION, '')",
        .listColumns = {{"Code", "SSTOCKCODE"},
                        {"Omschrijving", "SDESCRIPTION"},
                        {.title = "Voorraad", .column = "FQTYONHAND", .places = quantityPlaces},
                        {.title = "Prijs", .column = "PRICE", .places = pricePlaces},
                        {"Eenheid", "SUNIT"}},
        .sections = {{"Algemeen",
                      "Artikel",
                      {{"Code", "SSTOCKCODE", "S", Code},
                       {"Omschrijving", "SDESCRIPTION"},
                       {"Fabrikant", "SMANUFACTURER"},
                       {"Eenheid", "SUNIT"},
                       {"Groep 1", "WREPORTINGGROUP1ID", "IL", Plain, groupsOf(GroupType::Stock1)},
                       {"Groep 2", "WREPORTINGGROUP2ID", "IL", Plain, groupsOf(GroupType::Stock2)},
                       {"Niet actief", "BINACTIVE", "B"},
                       {"Toelichting", "SEXTRADESC", "M"}}},
                     {"Algemeen",
                      "Prijs en voorraad",
                      {{"Verkoopprijs 1", "FSELLINGPRICE1", "F"},
                       {"Verkoopprijs 2", "FSELLINGPRICE2", "F"},
                       {"Verkoopprijs 3", "FSELLINGPRICE3", "F"},
                       {"Kostprijs", "FUNITCOST", "F"},
                       {"Btw", "WOUTPUTTAXID", "IL", Plain, taxAccounts},
                       {"Voorraad", "FQTYONHAND", "F"},
                       {"Nettogewicht", "FNETTOWEIGHT", "F"},
                       {"Brutogewicht", "FGROSSWEIGHT", "F"}}}},
        .defaults =
            [] {
                // Only a proposal for a new item; the tax can be changed in its field.
                return Fields{{"WOUTPUTTAXID", standard::highTax}};
            },
        .create =
            [](int, const ValueOf& valueOf) {
                const QString code = valueOf("SSTOCKCODE").toText();
                // GetStockID gives 0 for a code that is not in use. The test comes before
                // AddStockItem, so a code that exists already stops with a message and adds
                // nothing.
                if (TDataBaseStockRoutines::GetStockID(code) != 0)
                    throw Error("Artikel " + code + " bestaat al.");
                return TDataBaseStockRoutines::AddStockItem(code, {});
            },
        .checkDelete = refuseWhenFound("select first 1 1 from DOCLINE where WSTOCKID = ?",
                                       "Dit artikel staat op een document."),
        .pages = pagesThrough("KZOAddEditItemToStockPlugin", "STOCK")};
}

RecordKind projectKind()
{
    // Both tables have an SDESCRIPTION, so the account's is renamed to DEBTOR to keep the two
    // apart in the list. The left join keeps projects without an account. There is no checkDelete
    // here, and RecordActions::remove then skips that step.
    return {.title = "Projecten",
            .noun = "Project",
            .table = "JOBPROJECT",
            .key = "WJOBPROJECTID",
            .listQuery = "select p.*, a.SDESCRIPTION DEBTOR from JOBPROJECT p"
                         " left join ACCOUNT a on a.WACCOUNTID = p.WACCOUNTID where true",
            .listOrder = "SPROJECTCODE",
            .searchedText = "coalesce(SPROJECTCODE, '') || ' ' || coalesce(p.SDESCRIPTION, '')",
            .listColumns = {{"Code", "SPROJECTCODE"},
                            {"Omschrijving", "SDESCRIPTION"},
                            {"Begin", "DSTARTDATE"},
                            {"Einde", "DENDDATE"},
                            {"Debiteur", "DEBTOR"}},
            .sections = {{"Algemeen",
                          "Project",
                          {{"Code", "SPROJECTCODE", "S", Code},
                           {"Omschrijving", "SDESCRIPTION"},
                           {"Debiteur", "WACCOUNTID", "OD"},
                           {"Begin", "DSTARTDATE", "D"},
                           {"Einde", "DENDDATE", "D"}}}},
            .create =
                [](int, const ValueOf&) {
                    // The row starts with its key alone; the values on the screen are not used
                    // here.
                    return insertRow("JOBPROJECT", "WJOBPROJECTID", "GEN_JOBPROJECT_ID");
                },
            .pages = pagesThrough("KZOAddEditItemToProjectsPlugin", "JOBPROJECT")};
}

RecordKind agendaKind()
{
    // As with projects, the account name is listed as DEBTOR, and an appointment without an
    // account stays in the list. The newest start comes first.
    return {.title = "Agenda",
            .noun = "Afspraak",
            .table = "EVENTS",
            .key = "WEVENTID",
            .listQuery =
                "select WEVENTID, DSTART, e.SDESCRIPTION, a.SDESCRIPTION DEBTOR from EVENTS"
                " e left join ACCOUNT a on a.WACCOUNTID = e.WACCOUNTID where true",
            .listOrder = "DSTART desc",
            .searchedText = "coalesce(e.SDESCRIPTION, '') || ' ' || coalesce(a.SDESCRIPTION, '')",
            .listColumns = {{"Wanneer", "DSTART"},
                            {"Onderwerp", "SDESCRIPTION"},
                            {"Debiteur", "DEBTOR"}},
            .sections = {{"Algemeen",
                          "Afspraak",
                          {{"Onderwerp", "SDESCRIPTION", "S", Required},
                           {"Datum en tijd", "DSTART", "S", Required},
                           {"Debiteur", "WACCOUNTID", "OD"},
                           {"Notities", "LNOTES", "M"}}}},
            .defaults =
                [] {
                    // The field holds a time as well as a date, so it starts from now, where a
                    // document starts from today.
                    return Fields{{"DSTART", desktop().now()}};
                },
            .create =
                [](int, const ValueOf&) { return insertRow("EVENTS", "WEVENTID", "GEN_EVENT_ID"); },
            .pages = pagesThrough("KZOAddEditItemToAgendaPlugin", "EVENTS")};
}

RecordKind groupKind()
{
    // GROUPS is joined to itself to show the name of the parent, and the left join keeps groups at
    // the top level. The choice of parent is filtered on the same :variant as the list, so a group
    // is placed under one of its own type.
    return {
        .title = "Groepen",
        .noun = "Groep",
        .table = "GROUPS",
        .key = "WGROUPID",
        .variants = groupTypes,
        .listQuery = "select g.WGROUPID, g.SDESCRIPTION, p.SDESCRIPTION PARENT from GROUPS g"
                     " left join GROUPS p on p.WGROUPID = g.WPARENTGROUPID"
                     " where g.WGROUPTYPEID = :variant",
        .listOrder = "g.SDESCRIPTION",
        .searchedText = "coalesce(g.SDESCRIPTION, '')",
        .listColumns = {{"Naam", "SDESCRIPTION"}, {"Valt onder", "PARENT"}},
        .sections = {{"Algemeen",
                      "Groep",
                      {{"Naam", "SDESCRIPTION", "S", Required},
                       {"Valt onder", "WPARENTGROUPID", "IL", Plain,
                        "select WGROUPID, SDESCRIPTION from GROUPS"
                        " where WGROUPTYPEID = :variant order by 2"}}}},
        .create =
            [](int type, const ValueOf&) {
                // The type has no field on the screen, so it must be stored with the first insert;
                // the list filters on WGROUPTYPEID and would not show the group without it.
                return insertRow("GROUPS", "WGROUPID", "GEN_GROUP_ID", {{"WGROUPTYPEID", type}});
            },
        .checkDelete = refuseWhenFound(usesOfGroup(), "Deze groep is in gebruik."),
        .pages = groupPages};
}

} // namespace kzo
