/*
 * Carries a designed field between its database row and the struct, and finds the caption to show
 * for it.
 */
#include "host/design/designed_field.h"

#include "host/core_link.h"

namespace kzo {

void DesignedField::setPlace(QRect place)
{
    // getRect fills its arguments in the order x, y, width, height.
    place.getRect(&WControlX, &WControly, &WControlWidth, &WControlHeigth);
}

DesignedField DesignedField::from(const Row& row)
{
    // Search and edit fields share this reader though their tables differ: a column that the row
    // lacks gives a null value instead of a lookup by an unknown name.
    const auto optional = [&](const QString& column) {
        return row.columns().contains(column) ? row[column] : Value();
    };
    return {.id = row[0].toInt(),
            .SColumnOrigen = row["SCOLUMNORIGEN"].toText(),
            .WColumnTranslation = row["WCOLUMNTRANSLATION"].toInt(),
            .WControlX = row["WCONTROLX"].toInt(),
            .WControly = row["WCONTROLY"].toInt(),
            .WControlWidth = row["WCONTROLWIDTH"].toInt(),
            .WControlHeigth = row["WCONTROLHEIGTH"].toInt(),
            .SControlType = row["SCONTROLTYPE"].toText().trimmed(),
            .WLength = row["WLENGTH"].toInt(),
            .LLOOKUPSQL = row["LLOOKUPSQL"].toText(),
            .SUseStringLike = optional("SUSESTRINGLIKE").toText().trimmed(),
            .SDefaultValue = optional("SDEFAULTVALUE").toText(),
            .BEnabled = optional("BENABLED") != Value(0)};
}

Fields DesignedField::commonColumns() const
{
    // Whoever saves adds the id, the form's name and the columns of its own table, as
    // saveEditFields does.
    return {{"SCOLUMNORIGEN", SColumnOrigen}, {"WCOLUMNTRANSLATION", WColumnTranslation},
            {"WCONTROLX", WControlX},         {"WCONTROLY", WControly},
            {"WCONTROLWIDTH", WControlWidth}, {"WCONTROLHEIGTH", WControlHeigth},
            {"SCONTROLTYPE", SControlType},   {"WLENGTH", WLength},
            {"LLOOKUPSQL", LLOOKUPSQL}};
}

QString captionOf(const DesignedField& field)
{
    // Without a stored text, a field on "c.sname" is captioned SNAME.
    const QString caption = coreLink().GetTextLangNoAmp(field.WColumnTranslation);
    return caption.isEmpty() ? field.columnName() : caption;
}

} // namespace kzo
