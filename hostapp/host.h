// The application: its plug-ins, the open administration and the main window. It is the core
// link's HostApplication, and a widget, never shown, only so that it can own "fmMain".
#pragma once

#include "host/core_link.h"
#include "hostapp/plugin_set.h"

#include <QWidget>

namespace kzo {

class MainWindow;

class Host : public QWidget {
public:
    // The host keeps the open administration in `link`, which may already hold one.
    Host(QString dataFolder, const QStringList& pluginFiles, std::unique_ptr<TDMQXCoreLink>& link);
    ~Host() override;

    const QString& dataFolder() const { return dataFolder_; }
    const PluginSet& plugins() const { return plugins_; }
    MainWindow& mainWindow() const { return *window_; }

    // When it cannot be opened, the administration that was open stays so.
    void openAdministration(DatabaseAddress address);
    // Frees every list, page and plug-in window first, so none of them may be running: a plug-in's
    // request for this has to wait until that plug-in has returned to the main event loop.
    void closeAdministration();
    // The backup that waits in BACK/books.FDB beside the open administration's file takes its
    // place; the file it replaces is kept beside it, named after the moment.
    void takeOverBackup();

private:
    void attach(const DatabaseAddress& address);
    void showAdministration();

    QString dataFolder_;
    PluginSet plugins_;
    std::unique_ptr<TDMQXCoreLink>& link_;
    MainWindow* window_;
};

} // namespace kzo
