// Product feeds in the demo: three languages, descriptions, price agreements with tiers and
// categories, image names, and the list "website".
#include "demo/demo.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "webshop/feeds/schema.h"

namespace kzo::demo {
namespace {

// The pump has no picture yet, which the feed's log tells.
const QStringList withoutImage{"PMP-0011"};
// Each code is looked up as a stock item, so it must be in stock.txt. PMP-0011 is also in
// withoutImage, so the list has one item without a picture.
const QStringList websiteItems{"BND-2837", "BND-2647", "BIN-2800", "KET-0800", "LMP-0040",
                               "ZAD-0300", "SLT-0900", "TAS-0046", "BEL-0080", "PMP-0011"};

// Keeps an empty column apart from a zero: an empty text becomes null, \"0\" becomes the number 0.
Value numberOrNull(const QString& text)
{
    return text.isEmpty() ? Value() : Value(Decimal(text));
}

// Adds one row per line of the file, so an item can have a title and text in several languages.
// The languages are found by name and must be spelled as in addProductFeeds.
void addDescriptions()
{
    enum { Code, Language, Title, Text };
    for (const QStringList& row : readTable("descriptions.txt")) {
        hostConnection().insert("STOCK_DESCRIPTIONS",
                                {{"WSTOCKID", TDataBaseStockRoutines::GetStockID(row[Code])},
                                 {"WLANGUAGEID", TDataBaseRoutines::GetAddGroupNesteled(
                                                     row[Language], GroupType::Language)},
                                 {"SDESCRIPTION", row[Title]},
                                 {"SEXTRADESCRIPTION", row[Text]}});
    }
}

// A row holds three quantity limits with a price each, and a fourth price without a limit. Unused
// steps stay null. An agreement without a debtor gets a null account instead of a lookup of an
// empty code.
void addAgreements()
{
    enum { Code, Debtor, Until1, Price1, Until2, Price2, Until3, Price3, Price4, Categories };
    for (const QStringList& row : readTable("agreements.txt")) {
        hostConnection().insert(
            "PRICE_AGREEMENT",
            {{"WPRICEID", coreLink().GetNewIdStr("GEN_PRICE_ID")},
             {"WACCOUNTID", row[Debtor].isEmpty() ? Value() : Value(accountId(row[Debtor]))},
             {"WSTOCKID", TDataBaseStockRoutines::GetStockID(row[Code])},
             {"FUNTILQTY1", numberOrNull(row[Until1])},
             {"FPRICE1", numberOrNull(row[Price1])},
             {"FUNTILQTY2", numberOrNull(row[Until2])},
             {"FPRICE2", numberOrNull(row[Price2])},
             {"FUNTILQTY3", numberOrNull(row[Until3])},
             {"FPRICE3", numberOrNull(row[Price3])},
             {"FPRICE4", numberOrNull(row[Price4])},
             {"SEXTSTOCKCODE", row[Categories]}});
    }
}

} // namespace

// The table and the column come first, because the statements below write to them. The rows then
// go in as one transaction, which needs the stock items and debtors of the books.
void addProductFeeds()
{
    feeds::ensureSelectionTable();
    feeds::ensureImageColumn();
    Connection& connection = hostConnection();
    Transaction transaction(connection);
    for (const char* language : {"Nederlands", "English", "Deutsch"})
        TDataBaseRoutines::GetAddGroupNesteled(language, GroupType::Language);
    // BND-2837 gets bnd-2837.jpg.
    connection.execute("update STOCK set X_PRODUCTS_IMAGE = lower(SSTOCKCODE) || '.jpg'");
    // Must follow the update above, which gives each item a name and would fill this one again.
    for (const QString& code : withoutImage)
        connection.execute("update STOCK set X_PRODUCTS_IMAGE = null where SSTOCKCODE = ?", {code});
    addDescriptions();
    addAgreements();
    for (const QString& code : websiteItems) {
        connection.execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, SEXPORTNAME)"
                           " values (gen_id(GEN_CATALYN, 1), ?, 'website')",
                           {TDataBaseStockRoutines::GetStockID(code)});
    }
    transaction.commit();
}

} // namespace kzo::demo
