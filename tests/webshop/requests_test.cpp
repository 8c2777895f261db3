/*
 * Checks the shop requests from the bottom up: the signature digest, the search for an id or error
 * in an answer, the change time, and last a whole order download against a ShopPeer. The peer
 * repeats the signature by its own calculation, so the download succeeds only when both sides
 * agree on the order of the signed parts.
 */
#include "platform/io/files.h"
#include "tests/webshop/order_xml.h"
#include "tests/webshop/shop_peer.h"
#include "tests/webshop/webshop_test.h"
#include "webshop/shop_requests.h"

namespace kzo::webshop {
namespace {

TEST(ShopDigest, HashesTheFirstHalfOfTheUtf16Bytes)
{
    // 19 units: nine characters with their zero bytes and the low byte of the tenth.
    EXPECT_EQ(digest("S1"
                     "20240307140509"
                     "R9"
                     "k"),
              "a58a8d53751e3f7d41a70439a47a3f8eea1090a3");
    EXPECT_EQ(digest(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // The length is counted in units but applied to bytes: of "éëü€", four units or eight bytes,
    // the hash takes four bytes, which are é and ë.
    for (const QString text : {"a", "ab", "éëü€", "shop42secret"})
        EXPECT_EQ(digest(text), shopsDigest(text)) << text;
}

TEST(ShopAnswers, FindTheIdAndTheErrorWhereverTheyStand)
{
    // Without an end tag the rest of the answer is the value; without a start tag there is none.
    const std::pair<const char*, std::optional<QString>> ids[] = {
        {"x<id>77</id>", "77"}, {"<id>77</id>", "77"}, {"x<id>77", "77"}, {"x77", std::nullopt}};
    for (const auto& [answer, id] : ids)
        EXPECT_EQ(idIn(answer), id) << answer;
    const std::pair<const char*, std::optional<QString>> errors[] = {
        {"<error>Onbekend</error>", "Onbekend"}, {"ok<error>Fout", "Fout"}, {"ok", std::nullopt}};
    for (const auto& [answer, error] : errors)
        EXPECT_EQ(errorIn(answer), error) << answer;
    EXPECT_EQ(changeTime({2024, 3, 7}, {9, 5, 1}), "20240307090501");
}

using ShopRequests = WebshopTest;

TEST_F(ShopRequests, DownloadTheOrdersSignedIntoTheSaveFolder)
{
    ShopPeer shop("geheim", "", documentOf({TestOrder{}}).toUtf8());
    HttpClient client;
    ShopService service(client, shop.url());
    const ShopAccount account{.shopId = "S1", .orderKey = "geheim"};
    const QString path = downloadOrders(service, account, "20240307140509");
    EXPECT_EQ(path, link->GetLocalSaveDir() + "downloads/DO20240307140509.xml");
    EXPECT_THAT(readTextFile(path), HasText("W_10000001"));
    EXPECT_EQ(shop.lastRequest().target,
              "/RPC/orders/list?shop=S1&pk=" + digest("S120240307140509R7geheim")
                  + "&change_time=20240307140509&rpc_id=R7");

    // Without a key nothing is asked; without an id nothing is fetched.
    EXPECT_EQ(downloadOrders(service, {.shopId = "S1"}, "20240307140509"), "");
    // This handler takes the place of the peer's own, so no id comes back and the count of list
    // requests below stays at the one from the first download.
    shop.onGet("/RPC/id*", {.body = "geen id"});
    EXPECT_EQ(downloadOrders(service, account, "20240307140509"), "");
    EXPECT_EQ(shop.requests("/RPC/orders/list*").size(), 1);
}

TEST_F(ShopRequests, TheUnsetServiceAddressSaysWhichKeyToSet)
{
    EXPECT_THAT(errorOf([] { shopServiceAddress(); }), HasText("MORVANE_RPC"));
}

} // namespace
} // namespace kzo::webshop
