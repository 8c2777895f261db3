#include "hostapp/records/relations.h"

#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "hostapp/records/other_kinds.h"
#include "hostapp/records/record_screen.h"
#include "platform/ui/layouts.h"

namespace kzo {
namespace {

using enum RecordField::Trait;

constexpr char addressEntryPoint[] = "LookupPostcode3";

// What the plug-in leaves empty stays as it was; it empties most texts when the user cancels.
void lookUpAddress(const PluginLibrary& plugin, RecordFields& fields)
{
    const auto text = [&](const char* column) { return fields.value(column).toText(); };
    QString taxNumber = text("SREFERENCE");
    QString companyNumber = text("SCOMPANYREGNO");
    QString province = text("SPOSTAL3");
    QString website, name, city, street, postcode, houseNumber;
    plugin.entry<decltype(LookupPostcode3)>(addressEntryPoint)(
        0, text("SPOSTALCODE"), text("SPOSTAL1"), taxNumber, companyNumber, website, name, province,
        city, street, postcode, houseNumber);

    const QString streetLine = street.isEmpty() ? street : (street + u' ' + houseNumber).trimmed();
    for (const Field& found : Fields{{"SREFERENCE", taxNumber},
                                     {"SCOMPANYREGNO", companyNumber},
                                     {"SWEBSITE", website},
                                     {"SDESCRIPTION", name},
                                     {"SPOSTAL1", streetLine},
                                     {"SPOSTAL2", city},
                                     {"SPOSTAL3", province},
                                     {"SPOSTALCODE", postcode}}) {
        if (!found.value.toText().isEmpty())
            fields.set(found.column, found.value);
    }
}

void addAddressLookup(RecordScreen& screen)
{
    for (const PluginLibrary* plugin : screen.plugins().offering(addressEntryPoint, "ADDRESS")) {
        screen.addButton(button("A&dres opzoeken…", "bLookupAddress",
                                [plugin, &screen] { lookUpAddress(*plugin, screen.fields()); }));
    }
}

void checkUnused(int accountId)
{
    if (hostConnection().queryRow("select 1 from DOCHEAD where WACCOUNTID = :id union all"
                                  " select 1 from TRANSACT where WACCOUNTID = :id",
                                  {accountId}))
        throw Error("Deze relatie heeft documenten of boekingen.");
}

QList<RecordSection> relationSections()
{
    return {{"Algemeen",
             "Relatie",
             {{"Code", "SACCOUNTCODE", "S", ReadOnly},
              {"Naam", "SDESCRIPTION", "S", Required},
              {"Contactpersoon", "SCONTACTNAME"},
              {"Btw-nummer", "SREFERENCE"},
              {"KvK-nummer", "SCOMPANYREGNO"}}},
            {"Algemeen",
             "Contact en betaling",
             {{"Telefoon", "STELEPHONE1"},
              {"E-mail", "SEMAIL"},
              {"Website", "SWEBSITE"},
              {"IBAN", "SBANKACCOUNTNUMBER"},
              {"Termijn in dagen", "WDUEDAYS", "N"}}},
            {"Algemeen",
             "Postadres",
             {{"Straat en nummer", "SPOSTAL1"},
              {"Postcode", "SPOSTALCODE"},
              {"Plaats", "SPOSTAL2"},
              {"Provincie", "SPOSTAL3"},
              {"Land", "WPOSTCOUNTRIES_ID", "IL", Plain, countries}}},
            {"Algemeen",
             "Afleveradres",
             {{"Straat en nummer", "SDELIVERY1"},
              {"Postcode", "SDELIVERYCODE"},
              {"Plaats", "SDELIVERY2"},
              {"Provincie", "SDELIVERY3"},
              {"Land", "WDELCOUNTRIES_ID", "IL", Plain, countries}}}};
}

} // namespace

RecordKind relationKind(AccountType type)
{
    const bool isDebtor = type == AccountType::Debtor;
    const QString details = isDebtor ? "DEBTOR" : "CREDITOR";
    const QString source =
        QString(" from ACCOUNT join %1 on %1.WACCOUNTID = ACCOUNT.WACCOUNTID").arg(details);
    return {.title = isDebtor ? "Debiteuren" : "Crediteuren",
            .noun = isDebtor ? "Debiteur" : "Crediteur",
            .table = "ACCOUNT",
            .key = "WACCOUNTID",
            .listQuery = "select ACCOUNT.WACCOUNTID, SACCOUNTCODE, SDESCRIPTION, SPOSTAL1,"
                         " SPOSTALCODE, SPOSTAL2, SEMAIL"
                         + source + " where true",
            .listOrder = "SACCOUNTCODE",
            .searchedText = "SACCOUNTCODE || ' ' || coalesce(SDESCRIPTION, '') || ' ' ||"
                            " coalesce(SPOSTAL2, '')",
            .listColumns = {{"Code", "SACCOUNTCODE"},
                            {"Naam", "SDESCRIPTION"},
                            {"Adres", "SPOSTAL1"},
                            {"Postcode", "SPOSTALCODE"},
                            {"Plaats", "SPOSTAL2"},
                            {"E-mail", "SEMAIL"}},
            .searchEntryPoint = isDebtor ? "KZODEBTORSEARCH" : "KZOCREDITORRSEARCH",
            .listContext = details,
            .recordQuery = "select *" + source,
            .sections = relationSections(),
            .defaults =
                [] {
                    return Fields{{"WDUEDAYS", 30}};
                },
            .create =
                [type](int, const ValueOf& valueOf) {
                    return TDatabaseDebtorCreditorRoutines::AddRelation(
                        type, valueOf("SDESCRIPTION").toText());
                },
            .checkDelete = checkUnused,
            .pages =
                [=](RecordRef relation) {
                    return PageRequest{"KZOAddEditItemToDebCredPlugin",
                                       "INIT=" + QString::number(relation.id), details, relation.id,
                                       int(type)};
                },
            .extendScreen = addAddressLookup};
}

} // namespace kzo
