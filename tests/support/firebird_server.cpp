/*
 * Runs a private Firebird server from a temporary folder. The constructor links the installed
 * parts into it, builds a security database with isql while no server runs, then starts the server
 * on a probed port and waits until that very process listens there. After that, databases are
 * copied into the folder and reached by address, which uses the port of the last configure. The
 * process ends with stop or the destructor.
 */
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

#include <array>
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

// A port that was free a moment ago; the server that is given it checks that it got it.
int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    // Binding to port 0 makes the kernel pick a free port, and getsockname reads which one.
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0
                       && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!bound)
        throw Error("No free port on loopback.");
    return ntohs(address.sin_port);
}

enum class Listener { none, process, other };

// Who listens on the port on loopback. Another test's server may have taken the port between our
// probe and our server's start; then the port answers while ours never binds it.
Listener listenerOn(int port, qint64 pid)
{
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        throw Error("/proc/net/tcp cannot be read.");
    const QString local = QString("0100007F:%1").arg(port, 4, 16, QChar('0')).toUpper();
    QByteArray socket;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(' ');
        // Field 1 is the local address, 3 the state, where 0A means listening, and 9 the socket's
        // inode. The process's descriptor links name the same inode, as in socket:[12345].
        if (fields.size() > 9 && fields[1] == local && fields[3] == "0A")
            socket = "socket:[" + fields[9].toLatin1() + "]";
    }
    if (socket.isEmpty())
        return Listener::none;
    const QDir descriptors(QString("/proc/%1/fd").arg(pid));
    // These links point to no real file, and QDir lists such links only with the System filter.
    for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
        std::array<char, 64> target{};
        const QByteArray path = descriptors.filePath(descriptor).toLocal8Bit();
        // readlink adds no terminating zero; the zeroed array and the byte held back supply it.
        if (readlink(path.constData(), target.data(), target.size() - 1) > 0
            && socket == target.data())
            return Listener::process;
    }
    return Listener::other;
}

} // namespace

FirebirdServer::FirebirdServer()
{
    const QDir root(folder_.path());
    for (const char* part : {"plugins", "intl", "plugins.conf", "firebird.msg"})
        QFile::link(installed + u'/' + part, root.filePath(part));
    root.mkdir("lock");
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert("FIREBIRD", root.path());
    environment_.insert("FIREBIRD_LOCK", root.filePath("lock"));
    // isql reads this file too and needs its SecurityDatabase line. No server runs yet, so the
    // port does not matter.
    configure(0);

    const QString security = root.filePath("security3.fdb");
    // Without a server in the path the file is opened directly, with no password. This has to be
    // done before the server starts and holds the database.
    runIsql({}, "create database '" + security.toUtf8() + "';");
    runIsql(security, readFile("/usr/share/firebird/3.0/security.sql"));
    runIsql(security,
            QByteArray("create user SYSDBA password '") + password + "' using plugin Srp; commit;");

    process_.setProcessEnvironment(environment_);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Has the kernel kill the server when the thread that started it ends, so a crashed test
    // leaves none behind. It runs in the child before the server's program is loaded.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QByteArray output;
    for (int attempt = 0; attempt < 5; ++attempt) {
        configure(freePort());
        process_.start("/usr/sbin/firebird", {});
        const QDeadlineTimer deadline(std::chrono::seconds(30));
        Listener listener = Listener::none;
        // Ends when the process exits, the 30 seconds are over or anyone listens on the port.
        // waitForFinished is also the pause between two looks.
        while (process_.state() != QProcess::NotRunning && !deadline.hasExpired()
               && listener == Listener::none) {
            process_.waitForFinished(20);
            listener = listenerOn(port_, process_.processId());
        }
        if (listener == Listener::process)
            return;
        // Either another process has the port or ours did not get up. It is ended before the next
        // attempt takes a new port, and its output is kept for the error.
        stop();
        output += process_.readAll();
    }
    throw Error("The Firebird server does not start: " + output);
}

void FirebirdServer::configure(int port)
{
    // address reads port_, so it must match the file. A server reads the file as it starts, so a
    // later change would not move one that is running.
    port_ = port;
    const QDir root(folder_.path());
    writeFile(root.filePath("firebird.conf"), QString("RemoteBindAddress = 127.0.0.1\n"
                                                      "RemoteServicePort = %1\n"
                                                      "SecurityDatabase = %2\n"
                                                      "AuthServer = Srp\n"
                                                      "UserManager = Srp\n"
                                                      "ServerMode = Super\n")
                                                  .arg(port_)
                                                  .arg(root.filePath("security3.fdb"))
                                                  .toUtf8());
}

FirebirdServer::~FirebirdServer()
{
    stop();
}

void FirebirdServer::stop()
{
    // Does nothing if the process has already ended, so the destructor may follow an earlier stop.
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

// The running server holds its security database, so the user is made through it.
void FirebirdServer::addUser(const QString& name, const QString& userPassword) const
{
    const DatabaseAddress security = address(QDir(folder_.path()).filePath("security3.fdb"));
    runIsql(security.server + ':' + security.database,
            QString("create user %1 password '%2' using plugin Srp; commit;")
                .arg(name, userPassword)
                .toUtf8(),
            {"-password", password});
}

void FirebirdServer::runIsql(const QString& database, const QByteArray& sql,
                             const QStringList& login) const
{
    QProcess isql;
    isql.setProcessEnvironment(environment_);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // With -bail isql stops at the first failing statement and returns an error code, which the
    // check below relies on.
    QStringList arguments = QStringList{"-q", "-bail", "-user", "SYSDBA"} + login;
    if (!database.isEmpty())
        arguments << database;
    isql.start("isql-fb", arguments);
    isql.write(sql);
    // The end of the input is what makes isql finish; without it the wait would run its full
    // minute.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60'000) || isql.exitCode() != 0)
        throw Error("isql-fb failed: " + isql.readAll());
}

} // namespace kzo
