#include "webshop/feeds/schema.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/string_routines.h"
#include "platform/db/script.h"
#include "platform/db/sql_text.h"
#include "platform/io/files.h"
#include "platform/text/lines.h"

namespace kzo::feeds {
namespace {

// The base query of the candidates: the items that the list does not hold. The search panel's
// condition follows it after "and".
const QString candidateQuery = joinLines(
    {"select Wstockid, SSTOCKCODE as TRN213, SDESCRIPTION as TRN1708, FQTYONHAND as TRN227",
     "from STOCK", "where not exists (select 1 from CATALYNE",
     "  where CATALYNE.WStockid = STOCK.WStockid and CATALYNE.SEXPORTNAME = :ExpName)"});

const QString rowsQuery =
    joinLines({"select CATALYNE.*, STOCK.SSTOCKCODE as TRN213, STOCK.SDESCRIPTION as TRN1708,",
               "  STOCK.FQTYONHAND as TRN227", "from CATALYNE",
               "join STOCK on (STOCK.WStockid = CATALYNE.WStockid)",
               "where CATALYNE.SEXPORTNAME = :ExpName"});

QString creationScript()
{
    using Strings = TDataBaseStringRoutines;
    const QString columns = "WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN, WCOLUMNTRANSLATION,"
                            " WCONTROLX, WCONTROLY, WCONTROLWIDTH, WCONTROLHEIGTH, SCONTROLTYPE,"
                            " WLENGTH, SUSESTRINGLIKE, LLOOKUPSQL";
    QString script = readResource("webshop/feeds/catalyne.sql");
    script = Strings::ReplaceTag(script, "COLUMNS", columns);
    script = Strings::ReplaceTag(script, "CANDIDATES", sqlLiteral(candidateQuery));
    return Strings::ReplaceTag(script, "LIST", sqlLiteral(rowsQuery));
}

} // namespace

void ensureSelectionTable()
{
    if (!TDataBaseRoutines::TableExist(listTable))
        runScript(hostConnection(), creationScript());
}

void ensureImageColumn()
{
    const Value columns = TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(
        "select count(*) from RDB$RELATION_FIELDS"
        " where RDB$RELATION_NAME = 'STOCK' and RDB$FIELD_NAME = 'X_PRODUCTS_IMAGE'");
    if (columns.toInt() == 0)
        TDataBaseRoutines::ExecSql("ALTER TABLE STOCK ADD X_PRODUCTS_IMAGE Char(50)");
}

QString listQuery()
{
    return TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue(
               "select llookupsql from KZO_SEARCH_FIELDS where WKZO_SEARCH_FIELDS_ID = ?",
               {listQueryRow})
        .toText();
}

} // namespace kzo::feeds
