#include "platform/net/services.h"

#include "platform/error.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/lines.h"

#include <QFile>
#include <QUrl>

namespace kzo {

QString serviceAddress(const Service& service, const QString& baseFolder)
{
    const QString file = folderPath(baseFolder) + "services.ini";
    QString address;
    if (QFile::exists(file))
        address = NameValues(readTextFile(file)).value(service.key).trimmed();
    if (address.isEmpty())
        address = service.fallback;
    while (address.endsWith(u'/'))
        address.chop(1);

    if (QUrl(address).host().endsWith(".example"))
        throw Error(QString("Het adres van deze dienst is nog niet ingesteld. Zet de regel "
                            "\"%1=https://...\" in het bestand %2.")
                        .arg(service.key, file));
    return address;
}

} // namespace kzo
