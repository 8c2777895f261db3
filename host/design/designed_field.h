// One field of a designed search or edit form, as KZO_SEARCH_FIELDS and KZO_EDIT_FIELDS store it.
#pragma once

#include "platform/db/row.h"

#include <QRect>

namespace kzo {

struct DesignedField {
    int id = 0;
    QString SColumnOrigen;
    int WColumnTranslation = 0; // the text id of its caption
    int WControlX = 0;
    int WControly = 0;
    int WControlWidth = 0;
    int WControlHeigth = 0;
    QString SControlType = "S";
    int WLength = 0;
    QString LLOOKUPSQL;

    // Of a search field. "E": a text may go on at its end; "B": at both ends; else it must match.
    QString SUseStringLike;
    // Of an edit field.
    QString SDefaultValue;
    bool BEnabled = true;
    // Marked for removal by a designer; its row goes when the design is saved.
    bool Delete = false;

    QRect place() const { return {WControlX, WControly, WControlWidth, WControlHeigth}; }
    void setPlace(QRect place);
    // The column without its table's alias.
    QString columnName() const { return SColumnOrigen.section(u'.', -1).trimmed().toUpper(); }

    // The id is the row's first column.
    static DesignedField from(const Row& row);
    // The columns that both tables have, without the id and the form's name.
    Fields commonColumns() const;

    bool operator==(const DesignedField&) const = default;
};

using DesignedFields = QList<DesignedField>;

// The stored caption, or else the column's name.
QString captionOf(const DesignedField& field);

} // namespace kzo
