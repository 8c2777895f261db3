/*
 * Reads the definitions of edit forms and their fields, and replaces the stored fields of a form
 * as one set. A form's name links the two tables, and DesignedField does the conversion of the
 * columns that edit and search fields share.
 */
#include "host/design/edit_form.h"

#include "host/core_link.h"

namespace kzo {

EditFormDefinition EditFormDefinition::from(const Row& row)
{
    // Table and key names are put in upper case as well, so that they compare alike however they
    // were typed. The form's name keeps its case, since the queries on it compare exactly.
    const auto text = [&](const char* column) { return row[column].toText().trimmed(); };
    return {.id = row["WKZO_EDIT_FORM_ID"].toInt(),
            .SFORMNAME = text("SFORMNAME"),
            .SFORMDISPLAYNAME = text("SFORMDISPLAYNAME"),
            .SMASTERTABLE = text("SMASTERTABLE").toUpper(),
            .STABLE = text("STABLE").toUpper(),
            .SPRIMARYKEY = text("SPRIMARYKEY").toUpper(),
            .SSUBKEY = text("SSUBKEY").toUpper(),
            .SNEXTIDSQL = text("SNEXTIDSQL"),
            .BMULTILINE = row["BMULTILINE"].toInt() != 0};
}

QList<EditFormDefinition> loadEditForms(const QString& editType, const QString& formName)
{
    QList<EditFormDefinition> forms;
    // The second placeholder is there only with a form name, so the parameters below must follow
    // the same test and order.
    const QString sql = "select * from KZO_EDIT_FORM where upper(SMASTERTABLE) = upper(?)"
                        + QString(formName.isEmpty() ? "" : " and SFORMNAME = ?")
                        + " order by WKZO_EDIT_FORM_ID";
    Params params{editType};
    if (!formName.isEmpty())
        params.push_back(formName);
    for (const Row& row : hostConnection().query(sql, params))
        forms.append(EditFormDefinition::from(row));
    return forms;
}

DesignedFields loadEditFields(const QString& formName)
{
    DesignedFields fields;
    for (const Row& row : hostConnection().query(
             "select * from KZO_EDIT_FIELDS where SFORMNAME = ? order by WKZO_EDIT_FIELDS_ID",
             {formName}))
        fields.append(DesignedField::from(row));
    return fields;
}

void saveEditFields(const QString& formName, const DesignedFields& fields)
{
    Connection& db = hostConnection();
    // Deleting and inserting belong together: commit is reached only after the last field has been
    // written without an error.
    Transaction transaction(db);
    // The fields are the form's whole design, and an id may have been changed in the editor: the
    // old rows go first, and an id of another form's field is never taken over.
    db.execute("delete from KZO_EDIT_FIELDS where SFORMNAME = ?", {formName});
    for (const DesignedField& field : fields) {
        if (field.Delete)
            continue;
        // The form's own old rows are gone by now, so a hit is a row of another form or a field
        // written earlier in this loop. An id that occurs twice in the list is thus refused too,
        // with this form's own name in the message.
        const Value owner = db.queryValue(
            "select SFORMNAME from KZO_EDIT_FIELDS where WKZO_EDIT_FIELDS_ID = ?", {field.id});
        if (!owner.isNull()) {
            throw Error(QString("Veld-id %1 is al in gebruik in het formulier %2.")
                            .arg(field.id)
                            .arg(owner.toText()));
        }
        Fields row = field.commonColumns();
        row.insert(row.begin(), {{"WKZO_EDIT_FIELDS_ID", field.id}, {"SFORMNAME", formName}});
        row.push_back({"SDEFAULTVALUE", field.SDefaultValue});
        row.push_back({"BENABLED", field.BEnabled ? 1 : 0});
        db.insert("KZO_EDIT_FIELDS", row);
    }
    transaction.commit();
}

QString copyOptionOf(const QString& table)
{
    // WXCONTACT gives WZCOPYWXCONTACT. The table is used as given, so its case ends up in the key.
    return "WZCOPY" + table;
}

} // namespace kzo
