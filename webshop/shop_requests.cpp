/*
 * Builds the GET requests to the shop's service, signs those that need it, and reads ids and
 * errors out of the answers. ShopService assembles each query and sends it through one private
 * method that puts the base address in front. downloadOrders shows the order of calls: a request
 * id is fetched first, and the signed request then carries it both in its digest and in its query.
 */
#include "webshop/shop_requests.h"

#include "host/core_link.h"
#include "host/settings.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "webshop/settings.h"

#include <QDir>

#include <QUrl>

#include <openssl/sha.h>

namespace kzo::webshop {
namespace {

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A plain text search, not an XML parse: the first exact "<name>" counts, and a tag with
// attributes is not found. A missing end tag gives the rest, so "<id>42" and "<id>42</id>" both
// give "42".
std::optional<QString> elementText(const QString& answer, const QString& name)
{
    const QString start = '<' + name + '>';
    const qsizetype at = answer.indexOf(start);
    if (at < 0)
        return std::nullopt;
    const QString rest = answer.mid(at + start.size());
    const qsizetype end = rest.indexOf("</" + name + '>');
    return end < 0 ? rest : rest.left(end);
}

} // namespace

// 5 March 2024 at 14:07:09 gives "20240305140709".
QString changeTime(QDate date, QTime time)
{
    return (date.toString("yyyyMMdd") + time.toString("HHmmss")).trimmed();
}

// The shop hashes only the first half of the UTF-16 bytes, as many bytes as the text has code
// units; it rejects anything else.
QString digest(const QString& signedText)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(signedText.utf16());
    unsigned char hash[SHA_DIGEST_LENGTH];
    SHA1(bytes, std::size_t(signedText.size()), hash);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(hash), SHA_DIGEST_LENGTH).toHex());
}

std::optional<QString> idIn(const QString& answer)
{
    return elementText(answer, "id");
}

std::optional<QString> errorIn(const QString& answer)
{
    return elementText(answer, "error");
}

std::optional<QString> stockUpdateFault(const QString& answer)
{
    // Checked first, so that the shop's own message wins even when the answer breaks off inside
    // it.
    if (auto error = errorIn(answer))
        return error;
    // In "<id>7</i" the last "<" comes after the last ">", so a tag was left open; in "<id>7</id>"
    // it comes before.
    if (answer.lastIndexOf('<') > answer.lastIndexOf('>'))
        return "Het antwoord van de winkel is afgebroken: " + answer;
    return std::nullopt;
}

ShopService::ShopService(HttpClient& client, QString baseAddress)
    : client_(client), base_(std::move(baseAddress))
{
}

ShopService::ShopService(HttpClient& client) : client_(client) {}

QString ShopService::requestIdAnswer(const QString& shopId)
{
    return get("/RPC/id?shop=" + encoded(shopId)).text();
}

QByteArray ShopService::orderList(const ShopAccount& account, const QString& changeTime,
                                  const QString& requestId)
{
    // The digest covers the plain values while the query holds them percent-encoded. The private
    // key enters the digest alone and is not sent. The order of the parts belongs to the
    // signature.
    const QString pk = digest(account.shopId + changeTime + requestId + account.orderKey);
    return get("/RPC/orders/list?shop=" + encoded(account.shopId) + "&pk=" + pk
               + "&change_time=" + encoded(changeTime) + "&rpc_id=" + encoded(requestId))
        .body;
}

QString ShopService::updateStock(const ShopAccount& account, const QString& stockCode,
                                 const QString& value, const QString& requestId)
{
    // Here the key comes second, unlike in orderList, where it comes last.
    const QString pk = digest(account.shopId + account.stockKey + stockCode + value + requestId);
    return get("/stock/update?shop=" + encoded(account.shopId) + "&pk=" + pk
               + "&productid=" + encoded(stockCode) + "&stock_value=" + encoded(value)
               + "&rpc_id=" + encoded(requestId))
        .text();
}

QString ShopService::replaceProductList(const ShopAccount& account, const QString& archiveName)
{
    const QString key = account.publicKey.isEmpty() ? "pk=" : "key=" + encoded(account.publicKey);
    return get("/RPC/productlist/update?" + key + "&productlist=" + encoded(account.listNumber)
               + "&shop=" + encoded(account.shopId) + "&filename=" + encoded(archiveName))
        .text();
}

QString ShopService::productListAddress(const ShopAccount& account, const QString& fileName) const
{
    return base() + "/RPC/productlist/update?pk=" + account.publicKey + "&productlist="
           + account.listNumber + "&shop=" + account.shopId + "&filename=" + fileName;
}

HttpResponse ShopService::get(const QString& pathAndQuery)
{
    return client_.get({.url = base() + pathAndQuery});
}

QString ShopService::base() const
{
    // Kept after the first lookup. When the lookup throws, base_ stays empty and the next request
    // tries again.
    if (base_.isEmpty())
        base_ = shopServiceAddress();
    return base_;
}

QString shopServiceAddress()
{
    return serviceAddress(settings::shopService);
}

} // namespace kzo::webshop

namespace kzo::webshop {

QString downloadOrders(ShopService& service, const ShopAccount& account, const QString& changeTime)
{
    if (account.shopId.isEmpty() || account.orderKey.isEmpty())
        return {};
    const auto requestId = idIn(service.requestIdAnswer(account.shopId));
    // Without an id the order request cannot be signed, so nothing is fetched and no file is made.
    if (!requestId)
        return {};
    const QByteArray orders = service.orderList(account, changeTime, *requestId);
    const QString folder = coreLink().GetLocalSaveDir() + "downloads/";
    QDir().mkpath(folder);
    const QString path = folder + "DO" + desktop().now().toString("yyyyMMddHHmmss") + ".xml";
    // The bytes are written as received, without passing through a QString, so the text keeps the
    // encoding in which it was sent.
    writeFile(path, orders);
    return path;
}

} // namespace kzo::webshop
