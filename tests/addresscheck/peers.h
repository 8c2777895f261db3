// The three services that the plug-in talks to, on loopback.
#pragma once

#include "tests/support/http_peer.h"
#include "tests/support/php_server.h"

#include <QTemporaryDir>

namespace kzo::addresscheck {

// The subscriber of postcodes.json.
inline const QString subscriber = "winkel";
inline const QString subscriberPassword = "g€h<eim&";

// A search page with one company; the tail stands below its address.
QByteArray kvkPage(const QString& name, const QString& streetLine, const QString& postcode,
                   const QString& tail = {});
// The members of a VIES response, in the default namespace.
PeerAnswer viesAnswer(const QString& operation, const QString& members);

class Peers {
public:
    // Writes services.ini there.
    explicit Peers(const QString& baseFolder);

    // What PHP's SoapServer made of our envelopes, as JSON arrays: ["kzoplexor","1012JS","1"].
    QStringList postcodeCalls() const;
    // Any other number is answered with a redirect.
    void setKvkEntries(const QMap<QString, PeerAnswer>& pages);
    void setViesAnswer(const PeerAnswer& answer);
    // From now on `web` is the postcode service, and gives this answer to every call.
    void setPostcodeAnswer(const PeerAnswer& answer);

    HttpPeer web;

private:
    QString baseFolder_;
    QTemporaryDir scripts_;
    PhpServer php_{scripts_.path()};
};

} // namespace kzo::addresscheck
