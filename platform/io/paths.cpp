/*
 * Turns folder and file names, as stored or as taken from records, into paths with forward
 * slashes. Folders pass through diskPath(), and fileInFolder() checks the name before joining it
 * to its folder. freePath() and withExtension() both rely on extensionStart() to find where the
 * name proper ends.
 */
#include "platform/io/paths.h"

#include "platform/error.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kzo {
namespace {

qsizetype extensionStart(const QString& path)
{
    // A dot in a folder name does not count: "a.b/readme" gives 10, its full length, so callers
    // can insert or cut there without a special case.
    const auto dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? dot : path.size();
}

} // namespace

QString diskPath(QString storedPath)
{
    return storedPath.replace(u'\\', u'/');
}

QString folderPath(const QString& folder)
{
    const QString path = diskPath(folder);
    return path.endsWith(u'/') ? path : path + u'/';
}

void checkFileName(const QString& name)
{
    const auto isForbidden = [](QChar character) {
        return character == u'/' || character == u'\\' || character < u' ';
    };
    // An empty name or "." would mean the folder itself, and ".." its parent.
    if (name.isEmpty() || name == "." || name == ".." || std::ranges::any_of(name, isForbidden))
        throw Error("\"" + name + "\" is geen geldige bestandsnaam.");
}

QString fileInFolder(const QString& folder, const QString& name)
{
    checkFileName(name);
    return folderPath(folder) + name;
}

void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(diskPath(folder)))
        throw Error("Kan map \"" + folder + "\" niet maken.");
}

QStringList filesMatching(const QString& folder, const QString& wildcard)
{
    const QString start = folderPath(folder);
    QStringList paths;
    for (const QString& name : QDir(start).entryList({wildcard}, QDir::Files, QDir::Name))
        paths.append(start + name);
    return paths;
}

QString freePath(const QString& path)
{
    QString candidate = path;
    // Each try starts from the original path, so "order.xml" is followed by "order-2.xml" and
    // "order-3.xml", not "order-2-3.xml".
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = QString(path).insert(extensionStart(path), u'-' + QString::number(number));
    return candidate;
}

QString withExtension(const QString& path, const QString& extension)
{
    return path.left(extensionStart(path)) + extension;
}

} // namespace kzo
