// File and folder names. Paths in the database keep their backslashes; on disk they are slashes.
#pragma once

#include <QStringList>

namespace kzo {

QString diskPath(QString storedPath);
// As a disk path that ends with a slash.
QString folderPath(const QString& folder);

// For a name that comes from a record: one that would leave the folder is an error.
void checkFileName(const QString& name);
QString fileInFolder(const QString& folder, const QString& name);

// Creates the folder and its parents where they are missing.
void makeFolder(const QString& folder);

// The paths of the files that match the wildcard in any case, sorted by name.
QStringList filesMatching(const QString& folder, const QString& wildcard);

// The path itself when it is free, else "name-2.ext", "name-3.ext" and so on.
QString freePath(const QString& path);

// The extension includes its dot.
QString withExtension(const QString& path, const QString& extension);

} // namespace kzo
