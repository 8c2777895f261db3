#include "hostapp/host.h"

#include "hostapp/main_window.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"

#include <QFileInfo>

#include <optional>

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
    const std::optional<DatabaseAddress> previous =
        link_ ? std::optional(link_->ConnectionItem()) : std::nullopt;
    closeAdministration();
    try {
        attach(address);
    } catch (...) {
        // A login may reach the database and still lack the rights to work in it; the
        // administration that was open then comes back. The user needs to hear why the new one
        // failed, not whether the old one could return.
        if (previous) {
            try {
                attach(*previous);
                showAdministration();
            } catch (...) {
            }
        }
        throw;
    }
    showAdministration();
}

void Host::attach(const DatabaseAddress& address)
{
    const QString name = QFileInfo(diskPath(address.database)).completeBaseName();
    link_ = std::make_unique<TDMQXCoreLink>(address, HostFolders{.program = dataFolder_ + "program",
                                                                 .base = dataFolder_,
                                                                 .save = dataFolder_ + name});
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
