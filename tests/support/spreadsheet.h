// Reads an .xls file with a reader that is not ours.
#pragma once

#include <QStringList>

namespace kzo {

enum class CellFormats { Left, Shown };

// One list per sheet. A row reads as its cells joined by "|": a text as it is, a number after "#"
// and a date or time after "@". Shown, a number, date or time that has a format other than the
// general one is followed by that format in brackets.
QList<QStringList> readSpreadsheet(const QString& path, CellFormats formats = CellFormats::Left);

} // namespace kzo
