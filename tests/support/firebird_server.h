// A Firebird server of the test's own, on loopback with a login, as an office would run one. It has
// a configuration and security database in a folder of its own, so it needs no rights on the
// machine's server and never meets it.
#pragma once

#include "platform/db/connection.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kzo {

class FirebirdServer {
public:
    static constexpr auto password = "kantoor-2026";

    FirebirdServer();
    ~FirebirdServer();

    // A copy of the template administration, served as `name`.fdb and owned by the server's user.
    DatabaseAddress administration(const QString& name);
    DatabaseAddress address(const QString& database) const;
    // A login of the server that owns nothing and has been granted nothing.
    void addUser(const QString& name, const QString& userPassword) const;

    // As if the server's computer went down: the process is killed, and attachments break.
    void stop();

private:
    void configure(int port);
    void runIsql(const QString& database, const QByteArray& sql,
                 const QStringList& login = {}) const;

    QTemporaryDir folder_;
    QProcessEnvironment environment_;
    QProcess process_;
    int port_ = 0;
};

} // namespace kzo
