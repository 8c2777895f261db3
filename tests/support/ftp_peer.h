// A real FTP server (pyftpdlib) on loopback, with one user who may write in a temporary folder.
#pragma once

#include "tests/support/server_process.h"

#include <QTemporaryDir>

namespace kzo {

class FtpPeer {
public:
    FtpPeer(const QString& user, const QString& password);

    // "127.0.0.1:port"
    QString server() const { return process_.hostAndPort(); }
    // Where a remote file or folder, such as "www/list.zip", is on disk.
    QString path(const QString& remote = {}) const { return root_.path() + u'/' + remote; }
    // A line for each login, change of folder and upload.
    QString log() const { return process_.log(); }

private:
    QTemporaryDir root_;
    ServerProcess process_;
};

} // namespace kzo
