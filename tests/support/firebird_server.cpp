#include "tests/support/firebird_server.h"

#include "platform/error.h"
#include "platform/io/files.h"
#include "tests/support/checks.h"

#include <QDeadlineTimer>
#include <QDir>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace kzo {
namespace {

const QString installed = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The port stays free for long enough: the kernel hands out ports in turn.
int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0
                       && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!bound)
        throw Error("No free port on loopback.");
    return ntohs(address.sin_port);
}

bool accepts(int port)
{
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected =
        connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
}

} // namespace

FirebirdServer::FirebirdServer() : port_(freePort())
{
    const QDir root(folder_.path());
    for (const char* part : {"plugins", "intl", "plugins.conf", "firebird.msg"})
        QFile::link(installed + u'/' + part, root.filePath(part));
    root.mkdir("lock");
    writeFile(root.filePath("firebird.conf"), QString("RemoteBindAddress = 127.0.0.1\n"
                                                      "RemoteServicePort = %1\n"
                                                      "SecurityDatabase = %2\n"
                                                      "AuthServer = Srp\n"
                                                      "UserManager = Srp\n"
                                                      "ServerMode = Super\n")
                                                  .arg(port_)
                                                  .arg(root.filePath("security3.fdb"))
                                                  .toUtf8());
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert("FIREBIRD", root.path());
    environment_.insert("FIREBIRD_LOCK", root.filePath("lock"));

    const QString security = root.filePath("security3.fdb");
    runIsql({}, "create database '" + security.toUtf8() + "';");
    runIsql(security, readFile("/usr/share/firebird/3.0/security.sql"));
    runIsql(security,
            QByteArray("create user SYSDBA password '") + password + "' using plugin Srp; commit;");

    process_.setProcessEnvironment(environment_);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start("/usr/sbin/firebird", {});
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!accepts(port_)) {
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired())
            throw Error("The Firebird server does not start: " + process_.readAll());
        process_.waitForFinished(20);
    }
}

FirebirdServer::~FirebirdServer()
{
    stop();
}

void FirebirdServer::stop()
{
    process_.kill();
    process_.waitForFinished();
}

DatabaseAddress FirebirdServer::administration(const QString& name)
{
    const QString file = QDir(folder_.path()).filePath(name + ".fdb");
    copyFile(builtFile("tests/template.fdb"), file);
    return address(file);
}

DatabaseAddress FirebirdServer::address(const QString& database) const
{
    return {.server = QString("127.0.0.1/%1").arg(port_),
            .database = database,
            .user = "SYSDBA",
            .password = password};
}

void FirebirdServer::runIsql(const QString& database, const QByteArray& sql) const
{
    QProcess isql;
    isql.setProcessEnvironment(environment_);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{"-q", "-bail", "-user", "SYSDBA"};
    if (!database.isEmpty())
        arguments << database;
    isql.start("isql-fb", arguments);
    isql.write(sql);
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60'000) || isql.exitCode() != 0)
        throw Error("isql-fb failed: " + isql.readAll());
}

} // namespace kzo
