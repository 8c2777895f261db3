/*
 * Builds SQL scripts as lists of text lines from a design's rows in the KZO_ tables. Both scripts
 * delete the old rows by name and then insert the present ones, with new ids worked out by
 * subselects when the script runs, since an id from here may be taken there. A caption and the
 * insert after it form a pair: ownCaptionId reads back the text just added, so no other text may
 * be added between them. The form script first rebuilds the table, with column types read from the
 * live one.
 */
#include "formdesigner/design_script.h"

#include "formdesigner/form_schema.h"
#include "formdesigner/query_tables.h"
#include "host/core_link.h"
#include "host/routines/table_routines.h"
#include "platform/db/sql_text.h"

namespace kzo::formdesigner {
namespace {

// With 41 as the highest id, captionStatement adds 42 and the row after it gets -42. An insert
// placed before its caption would point to the text of an earlier row.
const QString ownCaptionId = "(Select - max( WTRNID) from FREETRANSLATE  )";

// typeIndex is a position in columnTypes, so the cases must keep the order of that list. A name
// that is not in it gives -1 and with that an empty line, which editFormScript leaves out.
QString typeLine(const QString& table, const QString& column, int typeIndex)
{
    const QString start = "Alter table " + table + " add " + column;
    switch (typeIndex) {
    case 0:
        return start + " varchar(" + QString::number(coreLink().GetFieldLength(table, column))
               + ");";
    case 1:
        return start + " smallint;";
    case 2:
        return start + " integer;";
    case 3:
        return start + " numeric(12,8);";
    case 4:
        return start + " date;";
    case 5:
        return start + " timestamp;";
    case 6:
        return start + " Blob;";
    case 7:
        return start + " Bigint;";
    default:
        return {};
    }
}

} // namespace

// The highest id is taken before the zero stands in for none: an administration without texts of
// its own has no row to give a maximum, and a null id would refuse the whole script there.
QString captionStatement(int textId)
{
    // The text is looked up now, in this administration, and goes into the script as a literal;
    // only the new id is left for the script to work out.
    return "INSERT INTO FREETRANSLATE (WTRNID, SDESCRIPTION) VALUES ( (select coalesce(max(WTRNID),0)"
           " + 1 from  FREETRANSLATE),"
           + scriptLiteral(coreLink().GetTextLang(textId)) + ");";
}

QStringList searchTypeScript(const QString& typeName)
{
    QStringList lines{"DELETE from KZO_SEARCH_FIELDS where Sformname = " + scriptLiteral(typeName)
                      + ";"};
    for (const Row& row : hostConnection().query(
             "select * from KZO_SEARCH_FIELDS where Sformname = :sformname", {typeName})) {
        // Runs for every row, so that the highest text id belongs to the insert that follows.
        lines.append(captionStatement(row["WCOLUMNTRANSLATION"].toInt()));
        lines.append(TDatabaseTableRoutines::ExportAsSqlInsert(
            row, "KZO_SEARCH_FIELDS", true, "WKZO_SEARCH_FIELDS_ID",
            " (select coalesce(max(WKZO_SEARCH_FIELDS_ID) +1,1) from KZO_SEARCH_FIELDS)",
            "WCOLUMNTRANSLATION", ownCaptionId));
    }
    return lines;
}

QStringList editFormScript(const EditFormDefinition& form, const DesignedFields& fields,
                           const std::function<void(const QStringList&)>& partial)
{
    const QString& table = checkedIdentifier(form.STABLE);
    const QString& key = form.SPRIMARYKEY;
    const QString& sub = form.SSUBKEY;
    // An entry is a line, not always a whole statement: the create table runs on until the line
    // with its constraint closes it.
    QStringList lines{"Drop table " + table + ";",
                      "create table " + table + " ( " + key + " Integer NOT NULL, "};
    // A form that shares its master's key has one key column, which is already there as the
    // primary key.
    if (!form.sharesMasterKey())
        lines.append(sub + " Integer NOT NULL, ");
    lines.append(" CONSTRAINT PK_" + table + " PRIMARY KEY (" + key + "));");
    lines.append(foreignKeyStatement(form) + ";");
    // A next id taken from max() needs no generator, so only a call of GEN_ID leads to one.
    if (form.SNEXTIDSQL.contains("GEN_ID(", Qt::CaseInsensitive))
        lines.append("create generator " + generatorOf(form.SNEXTIDSQL, false) + " ;");

    // A table that cannot be read is as good as one without columns.
    const Columns columns = columnsOf(table);
    for (const DesignedField& field : fields) {
        if (field.Delete)
            continue;
        const QString column = field.columnName();
        // With an unreadable table the list is empty, and the first field that is not marked as
        // deleted ends up here.
        if (!columns.contains(column)) {
            if (partial)
                partial(lines);
            throw Error("Field '" + column + "' not found");
        }
        if (const QString line =
                typeLine(table, column, int(columnTypes.indexOf(typeNameOf(columns[column].type))));
            !line.isEmpty())
            lines.append(line);
    }

    const QString name = scriptLiteral(form.SFORMNAME);
    // These deletes are only text: the rows are still in this administration when the queries
    // below read them.
    lines.append("delete from KZO_EDIT_FIELDS where sformname = " + name + ";");
    lines.append("delete from KZO_EDIT_FORM where sformname = " + name + ";");
    for (const Row& row : hostConnection().query(
             "select * from KZO_EDIT_FORM where sformname =:Sformname", {form.SFORMNAME}))
        lines.append(TDatabaseTableRoutines::ExportAsSqlInsert(
            row, "KZO_EDIT_FORM", false, "WKZO_EDIT_FORM_ID",
            " (select coalesce(max(WKZO_EDIT_FORM_ID) +1,1) from KZO_EDIT_FORM)"));
    for (const Row& row : hostConnection().query(
             "select * from KZO_EDIT_FIELDS where sformname = :sformname", {form.SFORMNAME})) {
        lines.append(captionStatement(row["WCOLUMNTRANSLATION"].toInt()));
        lines.append(TDatabaseTableRoutines::ExportAsSqlInsert(
            row, "KZO_EDIT_FIELDS", true, "WKZO_EDIT_FIELDS_ID",
            " (select coalesce(max(WKZO_EDIT_FIELDS_ID) +1,1) from KZO_EDIT_FIELDS)",
            "WCOLUMNTRANSLATION", ownCaptionId));
    }
    return lines;
}

} // namespace kzo::formdesigner
