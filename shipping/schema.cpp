/*
 * Creates and upgrades the tables, columns and texts in the host's administration. Apart from
 * forceUpdate, each step first checks whether it is needed, so it can be called again without
 * repeating its work. checkSchema creates the tables before it looks for columns that older ones
 * lack.
 */
#include "shipping/schema.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/string_routines.h"
#include "host/routines/table_routines.h"
#include "platform/db/script.h"
#include "platform/db/sql_text.h"
#include "platform/io/files.h"

namespace kzo::shipping {
namespace {

QString searchRowsScript()
{
    using Strings = TDataBaseStringRoutines;
    // Fills the COLUMNS tag of the script.
    const QString columns = "WKZO_SEARCH_FIELDS_ID, SFORMNAME, SCOLUMNORIGEN, WCOLUMNTRANSLATION,"
                            " WCONTROLX, WCONTROLY, WCONTROLWIDTH, WCONTROLHEIGTH, SCONTROLTYPE,"
                            " WLENGTH, LLOOKUPSQL";
    // The numbers in the trn900000 and trn900002 to trn900004 aliases are ids of texts that
    // addMissingTexts supplies. A document without a parcel drops out through the inner join; one
    // without a sent package stays, and one with several packages gives a row for each.
    const QString query = joinLines(
        {"Select a.Wdocid,a.SDocno Trn1120,", "a.DDate trn1802 ,", "b.SPOSTALCODE trn190 ,",
         "b.SHOUSNR trn900002 ,", "b.SHOUSNREXTRA trn900003 ,", "b.sstreetname trn900004 ,",
         "c.SSHIPMENT_IDENTCODE trn900000", "from dochead a ",
         "left join parcel_xdbsend c on (a.sdocno = c.sdocno) ",
         "join dochead on (a.Wdocid = dochead.Wdocid) ", "join parcel b on(a.WDocid = b.WDocid) "});
    const QString script = readResource("shipping/search_rows.sql");
    // The query is stored as a value, not run here, hence the quoting as an SQL literal.
    return Strings::ReplaceTag(Strings::ReplaceTag(script, "COLUMNS", columns), "QUERY",
                               sqlLiteral(query));
}

void EnsureTranslationText(int id, const QString& text)
{
    // A text that is already there is kept, also when it differs.
    if (coreLink().GetTextLang(id).isEmpty())
        coreLink().translations().add(id, text);
}

} // namespace

void checkSchema()
{
    // The trigger script runs only here, with the first creation of the tables; forceUpdate alone
    // does not run it.
    if (!TDataBaseRoutines::TableExist("PARCEL")) {
        forceUpdate();
        Transaction transaction(hostConnection());
        runScriptPastErrors(hostConnection(), readResource("shipping/trigger.sql"));
        transaction.commit();
    }
    // The column checks follow a fresh creation too, so a column that the creation script already
    // made is not added twice.
    if (!TDatabaseTableRoutines::FieldExists("PARCEL_PROD", "FTOAMOUNT"))
        TDataBaseRoutines::ExecSql("ALTER TABLE PARCEL_PROD ADD FTOAMOUNT Numeric(12,2)");
    // The texts that a parcel holds cut to fit, as its document gave them.
    if (!TDatabaseTableRoutines::FieldExists("PARCEL", "LCUTTEXTS"))
        TDataBaseRoutines::ExecSql("alter table PARCEL add LCUTTEXTS blob sub_type text");
}

void forceUpdate()
{
    runScriptPastErrors(hostConnection(), readResource("shipping/tables.sql") + searchRowsScript());
}

void addPostcodeCache()
{
    // This script is not run past errors as in forceUpdate, so the check has to keep it from
    // running on an existing table.
    if (!TDatabaseTableRoutines::TableExists("POSTCODECACHE"))
        runScript(hostConnection(), readResource("shipping/postcode_cache.sql"));
}

bool hasStreetNumberColumns()
{
    // A length of 0 means that the column is missing. addStreetNumberColumns adds the two
    // together, so this one stands for the pair.
    return coreLink().GetFieldLength("DOCHEAD", "x_entry_street_no") > 0;
}

void addStreetNumberColumns()
{
    if (hasStreetNumberColumns())
        return;
    coreLink().ExecSql("alter table dochead add x_entry_street_no varchar(10)");
    coreLink().ExecSql("alter table dochead add x_entry_street_no_add varchar(10)");
}

void widenExtraCode()
{
    constexpr int originalSize = 50;
    // Only a column of exactly the original size is altered; one that is already wider, or has any
    // other length, stays as it is.
    if (coreLink().GetFieldLength("PARCEL_XDBSEND", "EXTRACODE") == originalSize) {
        coreLink().ExecSql(
            "ALTER TABLE PARCEL_XDBSEND ALTER {altercolumn} EXTRACODE {altertype} Varchar(255)");
    }
}

void addMissingTexts()
{
    static const QMap<int, QString> texts{{900000, "Parcelware code"},
                                          {900001, "Verstuur naar parcelware"},
                                          {900002, "Huisnr"},
                                          {900003, "Huisnr tv"},
                                          {900004, "Straat"}};
    // The text with the highest id stands for the whole set. A text added to the map later reaches
    // an administration that has this set only if its id becomes the highest.
    if (!coreLink().GetTextLang(texts.lastKey()).isEmpty())
        return;
    // The map runs by ascending id, so the text that is checked above is added last.
    for (const auto& [id, text] : texts.asKeyValueRange())
        EnsureTranslationText(id, text);
    coreLink().translations().save();
}

} // namespace kzo::shipping
