// A web shop on loopback that checks each signed request by its own calculation, as the platform
// does: SHA-1 over as many bytes of the UTF-16 text as it has units.
#pragma once

#include "tests/support/http_peer.h"

#include <QCryptographicHash>

namespace kzo::webshop {

inline QString shopsDigest(const QString& text)
{
    const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// Hands out request id R7; a request signed wrongly gets an error answer.
class ShopPeer : public HttpPeer {
public:
    ShopPeer(const QString& orderKey, const QString& stockKey, const QByteArray& orders)
    {
        onGet("/RPC/id*", {.body = "<rpc><id>R7</id></rpc>"});
        onGet("/RPC/orders/list*", [=](const PeerRequest& request) {
            const auto& query = request.query;
            if (query["pk"]
                != shopsDigest(query["shop"] + query["change_time"] + query["rpc_id"] + orderKey))
                return PeerAnswer{.body = "<error>Ongeldige handtekening</error>"};
            return PeerAnswer{.body = orders};
        });
        onGet("/stock/update*", [=](const PeerRequest& request) {
            const auto& query = request.query;
            if (query["pk"]
                != shopsDigest(query["shop"] + stockKey + query["productid"] + query["stock_value"]
                               + query["rpc_id"]))
                return PeerAnswer{.body = "ok<error>Ongeldige handtekening</error>"};
            return PeerAnswer{.body = "ok"};
        });
    }
};

} // namespace kzo::webshop
