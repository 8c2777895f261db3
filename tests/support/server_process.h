// A server program that runs for as long as the object lives, and never outlives the test process.
#pragma once

#include <QProcess>
#include <QTemporaryFile>

namespace kzo {

class ServerProcess {
public:
    // The program picks a free port on loopback and prints "127.0.0.1:port" once it listens.
    ServerProcess(const QString& program, const QStringList& arguments);
    ~ServerProcess();

    const QString& hostAndPort() const { return hostAndPort_; }
    // All that it has printed, on either channel.
    QString log() const;

private:
    QTemporaryFile log_;
    QProcess process_;
    QString hostAndPort_;
};

} // namespace kzo
