// Reads an .xls file with a reader that is not ours.
#pragma once

#include <QStringList>

namespace kzo {

// One list per sheet. A row reads as its cells joined by "|": a text as it is, a number after "#"
// and a date or time after "@".
QList<QStringList> readSpreadsheet(const QString& path);

} // namespace kzo
