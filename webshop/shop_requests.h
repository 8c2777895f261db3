// The platform's RPC service: plain GET requests whose values stand in the query, two of them
// signed with a SHA-1 digest over the shop id, a private key and the request's own values.
#pragma once

#include "platform/net/http_client.h"

#include <QDateTime>

#include <optional>

namespace kzo::webshop {

// What the signed requests need of the settings form.
struct ShopAccount {
    QString shopId;
    QString orderKey;
    QString stockKey;
    QString publicKey;
    QString listNumber;
};

// "YYYYMMDDHHNNSS"
QString changeTime(QDate date, QTime time);
// 40 lower-case hexadecimal digits.
QString digest(const QString& signedText);
// The text between "<id>" and "</id>" (or the end); nothing without "<id>".
std::optional<QString> idIn(const QString& answer);
// The text between "<error>" and "</error>" (or the end); nothing without "<error>".
std::optional<QString> errorIn(const QString& answer);
// Why a stock update failed: the shop's error, or an answer that ends inside a tag, which is one
// cut short, perhaps before its "<error>" was complete. Nothing when the update went through.
std::optional<QString> stockUpdateFault(const QString& answer);

class ShopService {
public:
    // The base address is the service's scheme and host, without a slash at the end.
    ShopService(HttpClient& client, QString baseAddress);
    // The address from services.ini, read at the first request, so that a job that sends nothing
    // needs none.
    explicit ShopService(HttpClient& client);

    // The answer of the request-id request, whole.
    QString requestIdAnswer(const QString& shopId);
    QByteArray orderList(const ShopAccount& account, const QString& changeTime,
                         const QString& requestId);
    // The answer as it came; the caller decides what an error is.
    QString updateStock(const ShopAccount& account, const QString& stockCode, const QString& value,
                        const QString& requestId);
    QString replaceProductList(const ShopAccount& account, const QString& archiveName);
    // The keyless form of the replace request, for the log only.
    QString productListAddress(const ShopAccount& account, const QString& fileName) const;

private:
    HttpResponse get(const QString& pathAndQuery);
    QString base() const;

    HttpClient& client_;
    mutable QString base_; // read from services.ini at the first request when not given
};

// The service's address from services.ini, or the error that says which key to set.
QString shopServiceAddress();

} // namespace kzo::webshop

namespace kzo::webshop {

// Fetches the orders since the change time into "downloads" of the save folder and gives the
// file's path; empty when the shop id or key is missing or the shop gave no request id.
QString downloadOrders(ShopService& service, const ShopAccount& account, const QString& changeTime);

} // namespace kzo::webshop
