#include "hostapp/host.h"

#include "hostapp/main_window.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"

#include <QFileInfo>

namespace kzo {

Host::Host(QString dataFolder, const QStringList& pluginFiles, std::unique_ptr<TDMQXCoreLink>& link)
    : dataFolder_(folderPath(dataFolder)), link_(link), window_(new MainWindow(*this))
{
    plugins_.load(pluginFiles);
    if (link_)
        showAdministration();
}

Host::~Host()
{
    delete window_;
}

void Host::openAdministration(DatabaseAddress address)
{
    // Tried first, while nothing has been closed yet.
    Connection trial(address);
    if (!trial.tableExists("SYSVARS"))
        throw Error("De database \"" + address.toText() + "\" is geen administratie.");
    closeAdministration();
    const QString name = QFileInfo(diskPath(address.database)).completeBaseName();
    link_ = std::make_unique<TDMQXCoreLink>(address, HostFolders{.program = dataFolder_ + "program",
                                                                 .base = dataFolder_,
                                                                 .save = dataFolder_ + name});
    showAdministration();
}

void Host::closeAdministration()
{
    window_->closeScreens();
    link_.reset();
}

void Host::takeOverBackup()
{
    const DatabaseAddress address = link_->ConnectionItem();
    const QFileInfo file(diskPath(address.database));
    const QString backup = file.absolutePath() + "/BACK/books.FDB";
    if (!address.server.isEmpty() || !QFileInfo(backup).isFile())
        throw Error("Er is geen backup om over te nemen in \"" + backup + "\".");
    const QString kept =
        freePath(file.absolutePath() + "/" + file.completeBaseName() + "-vervangen-"
                 + desktop().now().toString("yyyyMMddhhmmss") + "." + file.suffix());
    closeAdministration();
    renameFile(file.absoluteFilePath(), kept);
    renameFile(backup, file.absoluteFilePath());
    try {
        openAdministration(address);
    } catch (...) {
        // The administration that was open comes back as it was.
        renameFile(file.absoluteFilePath(), backup);
        renameFile(kept, file.absoluteFilePath());
        openAdministration(address);
        throw;
    }
}

void Host::showAdministration()
{
    link_->SetAApplication(this);
    window_->showAdministration();
}

} // namespace kzo
