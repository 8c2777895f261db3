/*
 * Gives the form designer tests ready-made definitions by writing them into the administration's
 * tables, without opening the designer. A form gets its definition row, its data table, a
 * generator if it has many rows per master record, and then its fields. A search is a base row
 * followed by its field rows.
 */
#include "tests/formdesigner/formdesigner_test.h"

#include "host/design/edit_form.h"
#include "host/routines/debtor_creditor_routines.h"

namespace kzo::formdesigner {

// columnTypes needs an entry for each field, in the same order, and the table must not exist yet.
// For example, XPHONE with WACCOUNTID and many rows gets the key WXPHONE_ID, the generator
// GEN_WXPHONE_ID and a separate WACCOUNTID column.
void FormDesignerTest::defineForm(const QString& name, const QString& master, const QString& table,
                                  const QString& subKey, bool isMultiLine,
                                  const DesignedFields& fields, const QStringList& columnTypes)
{
    // With a single row per master record the linked key is itself the primary key, so a second
    // row for that record is impossible.
    const QString key = isMultiLine ? "W" + table + "_ID" : subKey;
    const int id = db().queryValue("select coalesce(max(WKZO_EDIT_FORM_ID), 0) + 1 from"
                                   " KZO_EDIT_FORM")
                       .toInt();
    db().insert("KZO_EDIT_FORM",
                {{"WKZO_EDIT_FORM_ID", id},
                 {"SFORMNAME", name},
                 {"SFORMDISPLAYNAME", name.toLower()},
                 {"SMASTERTABLE", master},
                 {"STABLE", table},
                 {"SPRIMARYKEY", key},
                 {"SSUBKEY", subKey},
                 {"SNEXTIDSQL",
                  isMultiLine ? "select gen_id(GEN_" + key + ",1) from rdb$database" : QString()},
                 {"BMULTILINE", isMultiLine ? 1 : 0}});
    QStringList columns{key + " integer not null primary key"};
    // Both names are equal for a single-row form, and adding the column again would define it
    // twice.
    if (key != subKey)
        columns.append(subKey + " integer not null");
    for (int index = 0; index < fields.size(); ++index)
        columns.append(fields[index].columnName() + u' ' + columnTypes[index]);
    db().execute("create table " + table + " (" + columns.join(", ") + ")");
    if (isMultiLine)
        db().execute("create generator GEN_" + key);
    saveEditFields(name, fields);
}

void FormDesignerTest::defineSearch(const QString& name, const QString& baseQuery,
                                    const DesignedFields& fields)
{
    // Holds the highest id in use, or 0. Each row raises it before using it, so in an empty table
    // the base row gets 1 and the fields 2, 3 and on.
    int id = db().queryValue("select coalesce(max(WKZO_SEARCH_FIELDS_ID), 0) from"
                             " KZO_SEARCH_FIELDS")
                 .toInt();
    db().insert("KZO_SEARCH_FIELDS", {{"WKZO_SEARCH_FIELDS_ID", ++id},
                                      {"SFORMNAME", name},
                                      {"SCOLUMNORIGEN", "SQL"},
                                      {"SCONTROLTYPE", "D"},
                                      {"LLOOKUPSQL", baseQuery}});
    for (DesignedField field : fields) {
        Fields row = field.commonColumns();
        // The ids of the given fields are not used; rows are numbered here.
        row.push_back({"WKZO_SEARCH_FIELDS_ID", ++id});
        row.push_back({"SFORMNAME", name});
        row.push_back({"SUSESTRINGLIKE",
                       field.SUseStringLike.isEmpty() ? Value() : Value(field.SUseStringLike)});
        db().insert("KZO_SEARCH_FIELDS", row);
    }
}

// Returns the key that the tests use as WACCOUNTID.
int FormDesignerTest::addDebtor(const QString& name)
{
    return TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, name);
}

} // namespace kzo::formdesigner
