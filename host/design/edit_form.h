// Designed edit forms: their definitions in KZO_EDIT_FORM and their fields in KZO_EDIT_FIELDS.
#pragma once

#include "host/design/designed_field.h"

namespace kzo {

struct EditFormDefinition {
    int id = 0;
    QString SFORMNAME;
    QString SFORMDISPLAYNAME;
    QString SMASTERTABLE; // the host's table, or "GROUPS" with the group type
    QString STABLE;       // that holds the form's rows
    QString SPRIMARYKEY;
    QString SSUBKEY; // refers to the master table's column of the same name
    QString SNEXTIDSQL;
    bool BMULTILINE = false; // several rows to one master row

    // One row to one master row, which lends it its key.
    bool sharesMasterKey() const { return SPRIMARYKEY.compare(SSUBKEY, Qt::CaseInsensitive) == 0; }

    static EditFormDefinition from(const Row& row);
};

// All forms of the edit type, or the one form of that name, in the order of their ids.
QList<EditFormDefinition> loadEditForms(const QString& editType, const QString& formName = {});
DesignedFields loadEditFields(const QString& formName);
// Writes the fields as they stand; those marked deleted are removed.
void saveEditFields(const QString& formName, const DesignedFields& fields);

// The report option that tells whether a copy of the master record takes the table's rows along.
QString copyOptionOf(const QString& table);

} // namespace kzo
