#include "host/ui/result_columns.h"

#include "host/core_link.h"
#include "platform/text/formats.h"

namespace kzo {

QList<GridColumn> resultColumns(const Columns& columns)
{
    constexpr int prefixSize = 3;
    QList<GridColumn> shown;
    for (const Column& column : columns) {
        const QString rest = column.name.mid(prefixSize);
        if (column.name.startsWith("TRN"))
            shown.append({coreLink().GetTextLangNoAmp(toInteger(rest)), column.name});
        else if (column.name.startsWith("FT_"))
            shown.append({rest.left(1) + rest.mid(1).toLower(), column.name});
    }
    return shown;
}

} // namespace kzo
