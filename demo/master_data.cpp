// The company, its ledger accounts, relations and stock items.
#include "demo/demo.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/stock_routines.h"

namespace kzo::demo {

// Fills in the company, the ledger accounts and the groups. The company's details are updates,
// which add no row, so row 1 of SYSVARS and of SYSVARSEXT must be there already.
void addCompany()
{
    hostConnection().update("SYSVARS",
                            {{"SCOMPANYNAME", "Het Vlotte Wiel"},
                             {"SADDRESS1", "Hanzeweg 14"},
                             {"SADDRESS2", "Gouda"},
                             {"SADDRESS3", "Nederland"},
                             {"SPOSTCODE", "2803MC"},
                             {"SPHONENUMBER", "0182-500100"},
                             {"SEMAILADDRESS", "info@vlottewiel.example"},
                             {"STAXREGNO", "NL000000001B01"}},
                            {"WSYSVARSID", 1});
    hostConnection().update("SYSVARSEXT",
                            {{"SCONTACTNAME", "Willem Verkerk"},
                             {"SCOMPANYREGNO", "90000001"},
                             {"SIBAN", "NL00DEMO0123456789"}},
                            {"WSYSVARSID", 1});

    // The positions of the columns in accounts.txt; a column that moves there must move here.
    enum { Code, Description, Type, IsResult, Tax };
    // The VAT account is looked up while a row is being added, so in the file it has to stand
    // above the accounts that refer to it.
    for (const QStringList& row : readTable("accounts.txt")) {
        TDataBaseRoutines::AddAccount(
            row[Code], row[Description], AccountType(row[Type].toInt()),
            {{"BINCOMEEXPENSE", row[IsResult]}, {"WDEFTAXACCOUNTID", accountId(row[Tax])}});
    }

    // Later steps ask for some of these groups by name, such as \"Verzonden\" for posted invoices
    // and \"Nieuw\" for open work, so the spelling must stay the same there.
    for (const auto& [type, names] :
         {std::pair{GroupType::DocumentStatus1,
                    QStringList{"Nieuw", "Klaar voor verzending", "Verzonden"}},
          {GroupType::DocumentStatus2, {"In behandeling", "Afgehandeld"}},
          {GroupType::CostCentre1, {"Magazijn", "Kantoor"}},
          {GroupType::CostCentre2, {"Groothandel", "Webwinkel"}}}) {
        for (const QString& name : names)
            TDataBaseRoutines::GetAddGroupNesteled(name, type);
    }
}

void addRelations()
{
    enum { Type, Name, Contact, Street, Postcode, City, Country, Phone, Email, Vat, Register };
    for (const QStringList& row : readTable("relations.txt")) {
        // No account code goes in, yet the history counts on D00001 to D00012 and C00001 to
        // C00004, so the numbering by AddRelation has to yield these. A default tax of 0 leaves
        // the VAT to the item, as addLines shows; a country other than exactly \"Nederland\" gets
        // the zero rate.
        TDatabaseDebtorCreditorRoutines::AddRelation(
            AccountType(row[Type].toInt()), row[Name],
            {{"SCONTACTNAME", row[Contact]},
             {"SPOSTAL1", row[Street]},
             {"SPOSTALCODE", row[Postcode]},
             {"SPOSTAL2", row[City]},
             {"WPOSTCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId(row[Country])},
             {"STELEPHONE1", row[Phone]},
             {"SEMAIL", row[Email]},
             {"SREFERENCE", row[Vat]},
             {"SCOMPANYREGNO", row[Register]},
             {"WDEFAULTTAX", row[Country] == "Nederland" ? 0 : standard::zeroTax}});
    }
    // Stands after the loop, because D00004 has no account before that.
    hostConnection().update("DEBTOR",
                            {{"SDELIVERY1", "Keileweg 26"},
                             {"SDELIVERYCODE", "3029 BT"},
                             {"SDELIVERY2", "Rotterdam"},
                             {"WDELCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId("Nederland")},
                             {"WDEFAULTPRICETYPEID", 2}},
                            {"WACCOUNTID", accountId("D00004")});
}

void addStock()
{
    enum { Code, Description, Group, Make, Cost, Price, OnHand, Grams, Details };
    // Raised before use, so the first item gets 1001.
    int shopNumber = 1000;
    for (const QStringList& row : readTable("stock.txt")) {
        // The second selling price is 10 percent lower: 24.50 becomes 22.05. The factor is given
        // as text, which keeps it out of binary floating point.
        const Decimal price(row[Price]);
        // The net weight is 30 less than this gross weight: 250 gives 220. A row needs more than
        // 30 to keep its net weight above zero.
        const Decimal grams(row[Grams]);
        TDataBaseStockRoutines::AddStockItem(
            row[Code], row[Description],
            {{"WREPORTINGGROUP1ID",
              TDataBaseRoutines::GetAddGroupNesteled(row[Group], GroupType::Stock1)},
             {"SMANUFACTURER", row[Make]},
             {"SUNIT", "stuk"},
             {"SEXTRADESC", row[Details]},
             {"FUNITCOST", Decimal(row[Cost])},
             {"FSELLINGPRICE1", price},
             {"FSELLINGPRICE2", (price * Decimal("0.9")).rounded(2)},
             {"FQTYONHAND", Decimal(row[OnHand])},
             {"FNETTOWEIGHT", grams - 30},
             {"FGROSSWEIGHT", grams},
             {"WOUTPUTTAXID", standard::highTax},
             {"WPERENTID", ++shopNumber}});
    }
}

} // namespace kzo::demo
