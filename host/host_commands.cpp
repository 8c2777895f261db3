/*
 * Looks up the host's main window afresh at each call and runs one of its methods by name through
 * Qt's meta-object system. The sender reuses the check, so a command that cannot run leaves the
 * property untouched.
 */
#include "host/host_commands.h"

#include "host/core_link.h"

#include <QMetaMethod>
#include <QScopeGuard>

namespace kzo {
namespace {

QObject* mainWindow()
{
    // The application object may itself be the main window; otherwise only its direct children are
    // searched.
    if (!DMQXCoreLink || !DMQXCoreLink->HostApplication())
        return nullptr;
    QObject* application = DMQXCoreLink->HostApplication();
    return application->objectName() == "fmMain"
               ? application
               : application->findChild<QObject*>("fmMain", Qt::FindDirectChildrenOnly);
}

QByteArray signatureOf(const char* method)
{
    return QByteArray(method) + "(QObject*)";
}

} // namespace

bool hostCanDo(const char* method)
{
    QObject* main = mainWindow();
    return main && main->findChild<QObject*>(commandComponent)
           && main->metaObject()->indexOfMethod(signatureOf(method)) >= 0;
}

bool sendHostCommand(const char* method, const QString& about, HostCommand kind)
{
    if (!hostCanDo(method))
        return false;
    QObject* main = mainWindow();
    QObject& component = *main->findChild<QObject*>(commandComponent);
    TDMQXCoreLink::SetPersistentProp(commandProperty, component, about);
    const QMetaMethod command =
        main->metaObject()->method(main->metaObject()->indexOfMethod(signatureOf(method)));
    // The guard also clears the property when the method raises. The direct call returns after the
    // method has run, so the method still finds the property set.
    const QScopeGuard clear([&] {
        if (kind == HostCommand::ClearsAfterwards)
            TDMQXCoreLink::SetPersistentProp(commandProperty, component, {});
    });
    command.invoke(main, Qt::DirectConnection, Q_ARG(QObject*, main));
    return true;
}

} // namespace kzo
