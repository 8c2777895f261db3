/*
 * Describes documents for the record screens and lists, and copies them. documentKind bundles the
 * queries, fields and callbacks; its extendScreen callback, addDocumentParts, ties the account
 * field to the addresses and due date, adds the lines and attachments, and locks part of the
 * screen once the document is posted. copyDocument works directly on the database, without a
 * screen, but takes its list of address columns from the same documentSections that lay out the
 * fields.
 */
#include "hostapp/records/documents.h"

#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/ui/lookup_field.h"
#include "hostapp/plugin_set.h"
#include "hostapp/records/attachments.h"
#include "hostapp/records/document_lines.h"
#include "hostapp/records/other_kinds.h"
#include "hostapp/records/record_screen.h"
#include "platform/ui/guard.h"

namespace kzo {
namespace {

using enum RecordField::Trait;
using Documents = TDataBaseDocumentRoutines;

// Besides laying out the screen, this decides what copyDocument takes along: the column of every
// field on the tab "Adressen". A field added to that tab is copied too, and the tab's name must
// stay equal to the one tested there.
QList<RecordSection> documentSections()
{
    const QString status1 = groupsOf(GroupType::DocumentStatus1);
    const QString status2 = groupsOf(GroupType::DocumentStatus2);
    // "OR" looks among all accounts, so that the document type can say which.
    const QString fitsType =
        "WACCOUNTTYPEID = (select t.WACCOUNTTYPEID from DOCTYPES t where t.WTYPEID = :variant)";
    return {{"Algemeen",
             "Document",
             {{"Nummer", "SDOCNO", "S", ReadOnly},
              {"Relatie", "WACCOUNTID", "OR", Required, fitsType},
              {"Referentie", "SREFERENCE"},
              {"E-mail", "SEMAIL"}}},
            {"Algemeen",
             "Datum en status",
             {{"Datum", "DDATE", "D", Required},
              {"Vervaldatum", "DDUEDATE", "D"},
              {"Status 1", "WREPORTINGGROUP1ID", "IL", Plain, status1},
              {"Status 2", "WREPORTINGGROUP2ID", "IL", Plain, status2}}},
            {"Adressen",
             "Postadres",
             {{"Naam", "WPOSTALNAME", "S", SharedText},
              {"Contactpersoon", "WPOSTALCONTACT", "S", SharedText},
              {"Straat en nummer", "WPOSTAL1ID", "S", SharedText},
              {"Postcode", "WPOSTALCODEID", "S", SharedText},
              {"Plaats", "WPOSTAL2ID", "S", SharedText},
              {"Provincie", "WPOSTAL3ID", "S", SharedText},
              {"Land", "WPOSCOUNTRIES_ID", "IL", Plain, countries}}},
            {"Adressen",
             "Afleveradres",
             {{"Naam", "WDELNAME", "S", SharedText},
              {"Contactpersoon", "WDELCONTACT", "S", SharedText},
              {"Straat en nummer", "WDELADDRESS1ID", "S", SharedText},
              {"Postcode", "WDELCODEID", "S", SharedText},
              {"Plaats", "WDELADDRESS2ID", "S", SharedText},
              {"Provincie", "WDELADDRESS3ID", "S", SharedText},
              {"Land", "WDELCOUNTRIES_ID", "IL", Plain, countries}}}};
}

// Reads the database at each call, so that the lock and the delete check do not depend on what a
// list showed earlier.
bool isPosted(int docId)
{
    return hostConnection()
        .queryValue("select BPOSTED from DOCHEAD where WDOCID = ?", {docId})
        .toBool();
}

void takeOverAccount(RecordFields& fields, int accountId)
{
    // The delivery name and contact are emptied first, so that those of the previously picked
    // account do not stay behind when AddressesOf gives none. Its own values come afterwards and
    // win.
    fields.set("WDELNAME", {});
    fields.set("WDELCONTACT", {});
    for (const Field& field : Documents::AddressesOf(accountId))
        fields.set(field.column, field.value);
    // The term counts from the date on the document, not from today: 10 March with 30 days gives 9
    // April.
    const int days = TDatabaseDebtorCreditorRoutines::LoadRelation(accountId)["WDUEDAYS"].toInt();
    fields.set("DDUEDATE", fields.value("DDATE").toDate().addDays(days));
}

void addDocumentParts(RecordScreen& screen)
{
    RecordFields& fields = screen.fields();
    // The cast is unchecked, so WACCOUNTID must remain a field that is shown with a LookupField.
    auto* account = static_cast<LookupField*>(fields.widget("WACCOUNTID"));
    on(account, &LookupField::picked, &screen,
       [&fields, account] { takeOverAccount(fields, account->id()); });

    // The lines get a function instead of an id, because the account can still change while the
    // screen is open; addItem then asks the price for the account picked at that moment.
    auto* lines = new DocumentLines(DocumentType(screen.record().variant),
                                    [account] { return account->id(); });
    screen.addPart("Algemeen", lines);
    screen.addPart("Bijlagen", new Attachments);
    // What is in the ledger no longer changes; addresses and status still may.
    if (isPosted(screen.record().id)) {
        lines->lock();
        account->setEnabled(false);
        fields.widget("DDATE")->setEnabled(false);
    }
}

} // namespace

RecordKind documentKind()
{
    return {.title = "Documenten",
            .noun = "Document",
            .table = "DOCHEAD",
            .key = "WDOCID",
            .variants =
                [] {
                    // The first column is the type id, which the other callbacks and queries
                    // receive as the variant; the list is sorted by it.
                    return TDataBaseRoutines::FillStringsWithSql(
                        "select WTYPEID, SDESCRIPTION from DOCTYPES order by 1");
                },
            .listQuery =
                "select DOCHEAD.WDOCID, SDOCNO, cast(DDATE as date) DDATE, ACCOUNT.SDESCRIPTION,"
                " SREFERENCE, FDOCAMOUNT, BPOSTED, g.SDESCRIPTION STATUS from DOCHEAD"
                " left join ACCOUNT on ACCOUNT.WACCOUNTID = DOCHEAD.WACCOUNTID"
                " left join GROUPS g on g.WGROUPID = DOCHEAD.WREPORTINGGROUP1ID"
                " where DOCHEAD.WTYPEID = :variant",
            .listOrder = "DOCHEAD.WDOCID desc",
            .searchedText =
                "coalesce(SDOCNO, '') || ' ' || coalesce(ACCOUNT.SDESCRIPTION, '') || ' ' ||"
                " coalesce(SREFERENCE, '')",
            .listColumns = {{"Nummer", "SDOCNO"},
                            {"Datum", "DDATE"},
                            {"Relatie", "SDESCRIPTION"},
                            {"Referentie", "SREFERENCE"},
                            {"Bedrag", "FDOCAMOUNT"},
                            {.title = "Geboekt", .column = "BPOSTED", .isCheckBox = true},
                            {"Status", "STATUS"}},
            .searchEntryPoint = "KZODOCSEARCH",
            .listContext = context::documentList,
            .sections = documentSections(),
            .defaults =
                [] {
                    return Fields{{"DDATE", desktop().today()}};
                },
            .create =
                [](int type, const ValueOf& valueOf) {
                    // The account must be known at creation, which is why its field is Required.
                    // The empty last argument is the reference, which copyDocument does fill in.
                    return Documents::AddDocument(DocumentType(type), valueOf("WACCOUNTID").toInt(),
                                                  {});
                },
            .checkDelete =
                [](int docId) {
                    // RecordActions::remove calls this before it starts its transaction or tells
                    // the pages, so the exception stops the deletion with nothing done yet.
                    if (isPosted(docId))
                        throw Error("Een geboekt document kan niet worden verwijderd.");
                },
            .pages =
                [](RecordRef document) {
                    // RecordActions::contextEntries calls this with a variant alone, to learn the
                    // entry point and context, so it cannot count on an id of an existing
                    // document. Type 3 gives the context "DOCTYPE=3".
                    return PageRequest{"KZOAddEditItemToDocPlugin",
                                       "DOCTYPE=" + QString::number(document.variant),
                                       {},
                                       Documents::GetDocAccountId(document.id),
                                       document.variant};
                },
            .extendScreen = addDocumentParts};
}

int copyDocument(int docId)
{
    Connection& connection = hostConnection();
    // The commit is the last step, so a failure in the header, the addresses or a line leaves no
    // partial copy.
    Transaction transaction(connection);
    const Row head = connection.queryRow("select * from DOCHEAD where WDOCID = ?", {docId});
    // AddDocument makes the new header from type, account and reference. The number, dates and
    // posted mark of the original are not passed on, so a copy of a posted document does not start
    // out posted.
    const int copy =
        Documents::AddDocument(DocumentType(head["WTYPEID"].toInt()), head["WACCOUNTID"].toInt(),
                               head["SREFERENCE"].toText());
    // The e-mail address is on the tab "Algemeen", so the loop over the address tab does not reach
    // it and it is added by hand.
    Fields addresses{{"SEMAIL", head["SEMAIL"]}};
    for (const RecordSection& section : documentSections()) {
        for (const RecordField& field : section.fields) {
            if (section.tab == "Adressen")
                addresses.push_back({field.column, head[field.column]});
        }
    }
    connection.update("DOCHEAD", addresses, {"WDOCID", copy});
    // The rows are copied column by column, amounts included, so nothing is priced again. Only
    // WDOCID changes; WDOCLINEID can stay as it is, because it needs to be unique only within a
    // document.
    for (const Row& line : connection.query("select * from DOCLINE where WDOCID = ?", {docId})) {
        Fields fields;
        for (const Column& column : line.columns())
            fields.push_back({column.name, column.name == "WDOCID" ? copy : line[column.name]});
        connection.insert("DOCLINE", fields);
    }
    // This comes after the lines are inserted, as in DocumentLines::save, so that it finds them in
    // place.
    Documents::CleanupDochead(copy);
    transaction.commit();
    return copy;
}

} // namespace kzo
