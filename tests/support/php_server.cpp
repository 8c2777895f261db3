#include "tests/support/php_server.h"

namespace kzo {
namespace {

QStringList phpArguments(const QString& folder, const QStringList& settings)
{
    // Without the caches, a script that a test rewrites takes effect at once.
    QStringList arguments{"-d", "opcache.enable=0", "-d", "soap.wsdl_cache_enabled=0"};
    for (const QString& setting : settings)
        arguments << "-d" << setting;
    return arguments << "-S"
                     << "127.0.0.1:0"
                     << "-t" << folder;
}

} // namespace

PhpServer::PhpServer(const QString& folder, const QStringList& settings)
    : process_("php", phpArguments(folder, settings))
{
}

QString PhpServer::url(const QString& path) const
{
    return "http://" + process_.hostAndPort() + path;
}

} // namespace kzo
