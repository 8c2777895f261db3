/*
 * Looks up and stores service addresses in services.ini, which is read anew on each call, so a
 * change counts from the next lookup. A missing or blank value gives way to the service's
 * fallback.
 */
#include "platform/net/services.h"

#include "platform/error.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/lines.h"

#include <QFile>
#include <QUrl>

namespace kzo {
namespace {

QString servicesFile(const QString& baseFolder)
{
    return folderPath(baseFolder) + "services.ini";
}

NameValues readServices(const QString& file)
{
    // A missing file counts as an empty one.
    return NameValues(QFile::exists(file) ? readTextFile(file) : QString());
}

} // namespace

QString serviceAddress(const Service& service, const QString& baseFolder)
{
    const QString file = servicesFile(baseFolder);
    QString address = readServices(file).value(service.key).trimmed();
    if (address.isEmpty())
        address = service.fallback;
    while (address.endsWith(u'/'))
        address.chop(1);

    // Checked after the fallback is chosen, so it covers both sources. Only the host counts, not
    // the path.
    if (QUrl(address).host().endsWith(".example"))
        throw Error(QString("Het adres van deze dienst is nog niet ingesteld. Zet de regel "
                            "\"%1=https://...\" in het bestand %2.")
                        .arg(service.key, file));
    return address;
}

void setServiceAddress(const QString& key, const QString& address, const QString& baseFolder)
{
    const QString file = servicesFile(baseFolder);
    NameValues services = readServices(file);
    services.set(key, address);
    writeTextFile(file, services.text());
}

} // namespace kzo
