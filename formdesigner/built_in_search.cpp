#include "formdesigner/built_in_search.h"

#include "host/core_link.h"

namespace kzo::formdesigner {

void seedStockEntrySearch() noexcept
{
    try {
        TDMQXCoreLink& link = coreLink();
        // Type names are one in any case and with blanks around them: a user's "StockEntry"
        // leaves no room for this one.
        if (!link.OpenSqlReturnFirstColumn("Select * from  KZO_SEARCH_FIELDS where SCOLUMNORIGEN ="
                                           " 'SQL' and upper(trim(SFormname)) = 'STOCKENTRY'")
                 .isNull())
            return;
        link.ExecSql(
            "insert into KZO_SEARCH_FIELDS (WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN,"
            " WCOLUMNTRANSLATION, WCONTROLX, WCONTROLY, WCONTROLWIDTH, WCONTROLHEIGTH,"
            " SCONTROLTYPE, WLENGTH, SUSESTRINGLIKE, LLOOKUPSQL) values (9999, 'STOCKENTRY',"
            " 'SQL', 0, 0, 0, 0, 0, 'SQ', 0, null, 'Select  stock.*  from stock')");
    } catch (const std::exception&) {
        // An id 9999 that another row has taken, for one.
    }
}

} // namespace kzo::formdesigner
