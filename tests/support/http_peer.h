// A web server on loopback that answers as a test tells it to and records what it receives.
//
//     HttpPeer carrier;
//     carrier.onGet("/barcode", {.body = "3S123"});
//     carrier.onPost("/label", [](const PeerRequest& request) { return PeerAnswer{...}; });
#pragma once

#include "tests/support/certificates.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>
#include <memory>

namespace kzo {

struct PeerRequest {
    struct Field {
        QByteArray value;
        QString contentType;
    };

    QString method;
    QString target;                 // path and query as they were on the wire
    QString path;                   // decoded
    QMap<QString, QString> query;   // decoded as UTF-8
    QMap<QString, QString> headers; // by lower-case name
    QByteArray body;                // empty for a multipart form
    QMap<QString, Field> fields;    // of a multipart form

    QString header(const QString& name) const { return headers.value(name.toLower()); }
};

struct PeerAnswer {
    enum class Delivery { Whole, CutShort, Silence };

    int status = 200;
    QByteArray body;
    QString contentType = "text/plain";
    QList<std::pair<QString, QString>> headers;
    // CutShort promises the whole body and hangs up halfway; Silence never answers.
    Delivery delivery = Delivery::Whole;
};

PeerAnswer redirectTo(const QString& location, int status = 302);

class HttpPeer {
public:
    // Runs on a thread of the peer, so it must leave widgets and the database alone.
    using Handler = std::function<PeerAnswer(const PeerRequest&)>;

    explicit HttpPeer(Certificate certificate = Certificate::Trusted);
    ~HttpPeer();

    // "https://127.0.0.1:port", followed by the path.
    QString url(const QString& path = {}) const;

    // A path that ends in "*" stands for all that begin with it. The latest handler that fits
    // answers; without one the answer is 404.
    void onGet(const QString& path, Handler handler);
    void onGet(const QString& path, const PeerAnswer& answer);
    void onPost(const QString& path, Handler handler);
    void onPost(const QString& path, const PeerAnswer& answer);

    // In order of arrival; the path is matched as for handlers.
    QList<PeerRequest> requests(const QString& path = "*") const;
    PeerRequest lastRequest() const { return requests().value(requests().size() - 1); }

private:
    class Server;
    std::unique_ptr<Server> server_;
};

// "https://127.0.0.1:port" of a port that this process holds without listening on it.
QString refusingAddress();

} // namespace kzo
