// A blocking HTTP(S) client. Certificates and host names are always verified, over TLS 1.2 or
// newer; the file that SSL_CERT_FILE names adds roots to the system's.
#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <memory>
#include <optional>

namespace kzo {

using HttpHeaders = QList<std::pair<QString, QString>>;

// The headers and the login hold for this request only, and stay behind when a redirect leads to
// another origin.
struct HttpRequest {
    // Sent as built; only blanks, control characters and non-ASCII are still percent-encoded.
    QString url;
    HttpHeaders headers; // each replaces the client's header of the same name
    QString user;        // basic authentication
    QString password;
    std::optional<std::chrono::milliseconds> timeout;
};

struct HttpResponse {
    int status = 0;     // 0 when nothing came back
    QString statusLine; // "HTTP/1.1 404 Not Found"
    QString contentType;
    QString location; // where the last redirect pointed, followed or not; else empty
    QByteArray body;

    // The charset that the content type declares, or an empty text.
    QString charset() const;
    // By the declared charset, else UTF-8 when the bytes are valid as such, else ANSI.
    QString text() const;
};

// A transport failure, an answer that is cut short or too large, or a final status outside 2xx.
// The message names the host, never the query or a credential.
class HttpError : public Error {
public:
    HttpError(const QString& message, HttpResponse response);
    ~HttpError() override;

    const HttpResponse& response() const { return response_; }

private:
    HttpResponse response_;
};

// Keeps the cookies that servers set. Every request has a connection of its own and is sent once:
// a silent retry could book a parcel twice.
class HttpClient {
public:
    struct Options {
        QString userAgent;
        HttpHeaders headers; // go to every host, so no credentials belong here
        bool followRedirects = true;
        std::chrono::milliseconds timeout = std::chrono::seconds(60); // of silence
        qsizetype sizeLimit = 256 << 20;
    };

    HttpClient();
    explicit HttpClient(Options options);
    HttpClient(HttpClient&&) noexcept;
    ~HttpClient();

    HttpResponse get(const HttpRequest& request);
    HttpResponse post(const HttpRequest& request, const QByteArray& body,
                      const QString& contentType);
    // As multipart/form-data with one field; the content type is that field's.
    HttpResponse postForm(const HttpRequest& request, const QString& field, const QByteArray& value,
                          const QString& contentType);

private:
    struct Body;
    class CookieJar;
    class Exchange;

    HttpResponse send(HttpRequest request, const Body* body);

    Options options_;
    std::unique_ptr<CookieJar> cookies_;
};

} // namespace kzo
