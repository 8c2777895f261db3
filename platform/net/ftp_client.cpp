/*
 * Logs in to an FTP server, changes folder and uploads files over one CurlHandle that lives from
 * connect() to disconnect(). Each operation builds a full URL from the server and a path and runs
 * it through perform(), which turns a failure into an Error. The current folder is therefore kept
 * in folder_, not left to the server's session. Options persist on the handle, so changeFolder()
 * and put() each set the mode they need.
 */
#include "platform/net/ftp_client.h"

#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/net/curl_handle.h"
#include "platform/net/urls.h"

#include <QFile>
#include <QRegularExpression>

namespace kzo {
namespace {

size_t readBlock(char* buffer, size_t size, size_t count, void* file)
{
    // read() gives 0 at the end of the file, which ends the upload, and -1 on error, which as a
    // size_t would be a huge count.
    const qint64 read = static_cast<QFile*>(file)->read(buffer, size * count);
    return read < 0 ? CURL_READFUNC_ABORT : read;
}

QString ftpFailureReason(CURLcode code, int reply)
{
    if (code == CURLE_REMOTE_ACCESS_DENIED || code == CURLE_UPLOAD_FAILED
        || code == CURLE_REMOTE_DISK_FULL || code == CURLE_PARTIAL_FILE)
        return QString("de server antwoordt met code %1").arg(reply);
    return failureReason(code);
}

} // namespace

FtpClient::FtpClient() = default;

FtpClient::~FtpClient() = default;

void FtpClient::connect(const FtpLogin& login)
{
    disconnect();
    // The server goes into the URL as it is, so characters that would begin a login, path, query
    // or fragment are refused, as in "ftp.winkel.nl/in".
    static const QRegularExpression hostAndPort(R"(^[^\s/@?#]+$)");
    server_ = login.server.trimmed();
    if (!hostAndPort.match(server_).hasMatch())
        throw Error("Vul als FTP-server een naam in, zoals ftp.winkel.nl of ftp.winkel.nl:2121.");

    auto curl = std::make_unique<CurlHandle>(login.timeout);
    curl->set(CURLOPT_PROTOCOLS_STR, "ftp");
    curl->set(CURLOPT_USERNAME, login.user.toUtf8().constData());
    curl->set(CURLOPT_PASSWORD, login.password.toUtf8().constData());
    // This option takes whole seconds. Rounding up turns 1500 ms into 2 and keeps 500 ms from
    // becoming 0.
    curl->set(CURLOPT_SERVER_RESPONSE_TIMEOUT,
              static_cast<long>(std::chrono::ceil<std::chrono::seconds>(login.timeout).count()));
    curl->set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl->set(CURLOPT_PATH_AS_IS, 1L);
    curl->set(CURLOPT_NOBODY, 1L);
    perform(*curl, {}, "Aanmelden");
    // Stored only after the login succeeds, so connected() stays false after a failure.
    curl_ = std::move(curl);
}

void FtpClient::disconnect()
{
    curl_.reset();
    folder_.clear();
}

void FtpClient::changeFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QString path = folderPath(folder);
    // With folder_ at "uit/", the name "nieuw" leads to "uit/nieuw/". folder_ itself changes only
    // once the server has accepted the path.
    if (!path.startsWith(u'/'))
        path.prepend(folder_);

    CurlHandle& curl = connection();
    curl.set(CURLOPT_UPLOAD, 0L);
    curl.set(CURLOPT_NOBODY, 1L);
    perform(curl, path, "Openen van map \"" + folder + "\"");
    folder_ = path;
}

void FtpClient::put(const QString& file, const QString& remoteName)
{
    checkFileName(remoteName);
    QFile input(file);
    openForReading(input);

    CurlHandle& curl = connection();
    curl.set(CURLOPT_NOBODY, 0L);
    curl.set(CURLOPT_UPLOAD, 1L);
    curl.set(CURLOPT_READFUNCTION, &readBlock);
    // The handle keeps this address after input is gone, so each upload must set it anew.
    curl.set(CURLOPT_READDATA, &input);
    curl.set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(input.size()));
    perform(curl, folder_ + remoteName, "Plaatsen van \"" + remoteName + "\"");
}

CurlHandle& FtpClient::connection() const
{
    if (!curl_)
        throw Error("Er is geen verbinding met de FTP-server.");
    return *curl_;
}

void FtpClient::perform(CurlHandle& curl, const QString& remotePath, const QString& action) const
{
    const QString url = "ftp://" + server_ + u'/' + urlEncoded(remotePath);
    curl.set(CURLOPT_URL, url.toUtf8().constData());
    if (const CURLcode code = curl.perform(); code != CURLE_OK)
        throw Error(QString("%1 op FTP-server %2 is mislukt: %3.")
                        .arg(action, server_, ftpFailureReason(code, curl.status())));
}

} // namespace kzo
