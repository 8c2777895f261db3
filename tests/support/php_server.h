// PHP's own web server on loopback, running the scripts of a folder.
#pragma once

#include "tests/support/server_process.h"

namespace kzo {

class PhpServer {
public:
    // The settings are php.ini lines, such as "openssl.cafile=roots.pem".
    explicit PhpServer(const QString& folder, const QStringList& settings = {});

    // "http://127.0.0.1:port", followed by the path.
    QString url(const QString& path = {}) const;
    QString log() const { return process_.log(); }

private:
    ServerProcess process_;
};

} // namespace kzo
