// ZIP archives, streamed. An archive that cannot be read or is damaged is an Error that names it.
#pragma once

#include <QStringList>

namespace kzo {

// Replaces the archive by one that holds the file, under its name without folder.
void packFile(const QString& archive, const QString& file);

// Archives are read flat: an entry is known by its name without folders, which the wildcard
// matches in any case.
QStringList listArchive(const QString& archive, const QString& wildcard = "*");
// Replaces files of the same name in the folder, which must exist; a damaged archive, or two
// entries of one name, writes nothing. Gives the paths written.
QStringList extractArchive(const QString& archive, const QString& wildcard, const QString& folder);

} // namespace kzo
