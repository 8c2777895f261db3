#include "host/routines/registry_routines.h"

#include "host/core_link.h"

#include <QSettings>
#include <QWidget>

namespace kzo {
namespace {

constexpr char windowSection[] = "Windows";

QSettings userFile()
{
    const TDMQXCoreLink& link = coreLink();
    return {link.GetLocalBaseDir() + "user-" + QString::number(link.UserId()) + ".ini",
            QSettings::IniFormat};
}

} // namespace

QString TDatabaseRegistyRoutines::ReadRegValue(const QString& section, const QString& name)
{
    return userFile().value(section + u'/' + name).toString();
}

void TDatabaseRegistyRoutines::WriteRegValue(const QString& section, const QString& name,
                                             const QString& value)
{
    userFile().setValue(section + u'/' + name, value);
}

void TDatabaseRegistyRoutines::ReadFormPos(QWidget& window, const QString& key)
{
    window.restoreGeometry(QByteArray::fromBase64(ReadRegValue(windowSection, key).toLatin1()));
}

void TDatabaseRegistyRoutines::WriteFormPos(const QWidget& window, const QString& key)
{
    WriteRegValue(windowSection, key, QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace kzo
