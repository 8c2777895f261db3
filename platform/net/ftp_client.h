// A blocking FTP client for uploads, in passive and binary mode. Every failure is an Error that
// names the server, never the password.
#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace kzo {

class CurlHandle;

struct FtpLogin {
    QString server; // "host" or "host:port"
    QString user;
    QString password;
    std::chrono::milliseconds timeout = std::chrono::seconds(60); // of silence
};

class FtpClient {
public:
    FtpClient();
    ~FtpClient();

    // Ends an earlier connection first.
    void connect(const FtpLogin& login);
    // From a successful connect() to disconnect(). Should the server hang up in between, the next
    // operation logs in again and returns to the folder.
    bool connected() const { return curl_ != nullptr; }
    void disconnect();

    // Absolute, or relative to the current folder; an empty name stays where it is.
    void changeFolder(const QString& folder);
    // Replaces the file of that name in the current folder. The name may hold no slashes.
    void put(const QString& file, const QString& remoteName);

private:
    CurlHandle& connection() const;
    void perform(CurlHandle& curl, const QString& remotePath, const QString& action) const;

    std::unique_ptr<CurlHandle> curl_;
    QString server_;
    QString folder_; // empty, or ends with a slash
};

} // namespace kzo
