/*
 * Checks the HTTP client against peers that run inside the test and record each request they
 * receive. The tests set an answer per path, send a request and then compare what the peer saw
 * with what the client returned or threw. Much of it is about what must not happen: credentials
 * going to another origin, secrets turning up in messages, or a request being sent at all. The
 * last two tests need no peer and cover reading text and finding a service's address.
 */
#include "platform/io/files.h"
#include "platform/net/http_client.h"
#include "platform/net/services.h"
#include "platform/net/urls.h"
#include "tests/support/checks.h"
#include "tests/support/http_peer.h"

namespace kzo {
namespace {

using namespace std::chrono_literals;
using Delivery = PeerAnswer::Delivery;
using testing::AllOf;
using testing::Not;

HttpError failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const HttpError& error) {
        return error;
    }
    // When nothing is thrown, the caller gets this text and status 0, so that its checks fail with
    // a readable message.
    return {"(no error)", {}};
}

TEST(HttpClient, SendsTheAddressAsBuiltWithHeadersForThatRequestOnly)
{
    HttpPeer peer;
    peer.onGet("/*", {.body = "ok"});
    HttpClient client({.userAgent = "Agent/1", .headers = {{"Accept", "text/html"}}});

    // What is already encoded stays as it is: `%2520` is not decoded or encoded again, and `+` and
    // `|` are kept. Only the space and the "é" are encoded. The lower-case "accept" replaces the
    // client's own "Accept" for this request.
    const auto response = client.get({.url = peer.url("/a?x=%2520+|&y=b é"),
                                      .headers = {{"accept", "text/xml"}, {"apikey", "K"}},
                                      .user = "key",
                                      .password = "secret"});
    EXPECT_EQ(response.text(), "ok");
    EXPECT_EQ(response.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(response.location, "");
    const PeerRequest first = peer.lastRequest();
    EXPECT_EQ(first.target, "/a?x=%2520+|&y=b%20%C3%A9");
    EXPECT_EQ(first.header("User-Agent"), "Agent/1");
    EXPECT_EQ(first.header("Accept"), "text/xml");
    EXPECT_EQ(first.header("apikey"), "K");
    EXPECT_EQ(first.header("Authorization"), "Basic a2V5OnNlY3JldA==");

    // Here the values are plain text, so `&`, `=`, `+` and `#` must all be encoded or they would
    // split or change the query. An empty value keeps its name and equals sign.
    client.get({withQuery(peer.url("/b"), {{"name", "A&B=ë +#"}, {"empty", ""}})});
    const PeerRequest second = peer.lastRequest();
    EXPECT_EQ(second.target, "/b?name=A%26B%3D%C3%AB%20%2B%23&empty=");
    EXPECT_EQ(second.header("Accept"), "text/html");
    // Joined, the two are empty only if neither header was carried over from the first request.
    EXPECT_EQ(second.header("apikey") + second.header("Authorization"), "");
}

TEST(HttpClient, PostsBodiesAndMultipartForms)
{
    HttpPeer peer;
    peer.onPost("/", {.status = 201});
    HttpClient client;
    // These 1,400,000 bytes contain a line break followed by two hyphens, which is how a boundary
    // in a multipart form begins; the form must still arrive as one field.
    const QByteArray bytes = QByteArray("a\0\r\n--\xE9", 7).repeated(200'000);

    client.post({peer.url("/")}, bytes, "application/json");
    EXPECT_TRUE(peer.lastRequest().body == bytes);
    EXPECT_EQ(peer.lastRequest().header("Content-Type"), "application/json");

    client.postForm({peer.url("/")}, "data", bytes, "text/plain");
    EXPECT_TRUE(peer.lastRequest().fields["data"].value == bytes);
    EXPECT_EQ(peer.lastRequest().fields["data"].contentType, "text/plain");
}

TEST(HttpClient, RefusesUntrustedCertificatesAndOtherHostNames)
{
    for (const auto certificate : {Certificate::Untrusted, Certificate::OtherHost}) {
        HttpPeer peer(certificate);
        EXPECT_THAT(errorOf([&] { HttpClient().get({peer.url("/")}); }), HasText("certificaat"));
        // The certificate is judged before anything of the request is sent.
        EXPECT_TRUE(peer.requests().isEmpty());
    }
}

TEST(HttpClient, NamesEachFailureWithoutGivingSecretsAway)
{
    HttpPeer peer;
    peer.onGet("/refused", {.status = 401, .body = "wrong key"});
    peer.onGet("/silent", {.delivery = Delivery::Silence});
    peer.onGet("/cut", {.body = "0123456789", .delivery = Delivery::CutShort});
    // One byte more than the limit of 1000 set below.
    peer.onGet("/large", {.body = QByteArray(1001, 'x')});
    peer.onGet("/loop", redirectTo("/loop"));
    peer.onGet("/file", redirectTo("file:///etc/passwd"));
    HttpClient client({.timeout = 1s, .sizeLimit = 1000});

    // Status 0 means that no answer came. An answer that was cut short or too large keeps its 200,
    // and a redirect that is not followed to an end, because it loops or leaves the web, is
    // reported with its 302.
    const std::tuple<QString, int, QString> cases[] = {
        {peer.url("/refused"), 401, "HTTP/1.1 401 Unauthorized"},
        {peer.url("/silent"), 0, "niet op tijd"},
        {peer.url("/cut"), 200, "onvolledig"},
        {peer.url("/large"), 200, "te groot"},
        {peer.url("/loop"), 302, "302"},
        {peer.url("/file"), 302, "302"},
        {refusingAddress().replace("//", "//me:secret@"), 0, "geen verbinding"}};
    for (const auto& [url, status, reason] : cases) {
        // Each address gets a secret in its query, and the last one also has a password before the
        // host. The message must name the host and leave both out.
        const HttpError error = failureOf([&] { client.get({url + "?key=secret"}); });
        EXPECT_EQ(error.response().status, status) << url;
        EXPECT_THAT(error.message(),
                    AllOf(HasText(reason), HasText("127.0.0.1"), Not(HasText("secret"))));
    }
    EXPECT_EQ(failureOf([&] { client.get({peer.url("/refused")}); }).response().body, "wrong key");
}

TEST(HttpClient, SendsNothingThatIsNoWebRequest)
{
    HttpPeer peer;
    HttpClient client;
    for (const char* url : {"", "file:///etc/passwd", "shop.example/relay.php"})
        EXPECT_THAT(errorOf([&] { client.get({url}); }), HasText("https://")) << url;
    EXPECT_THAT(errorOf([&] {
                    // The line break would turn one header into two. The error names the header,
                    // which tells the caller where the bad value is.
                    client.get({peer.url("/"), {{"apikey", "a\r\nHost: b"}}});
                }),
                HasText("apikey"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST(HttpClient, KeepsCredentialsAtTheirOriginWhenRedirected)
{
    HttpPeer home;
    HttpPeer elsewhere;
    home.onGet("/start", redirectTo("/next"));
    // The first redirect stays at the same origin and keeps key and password; the second goes to
    // another peer, where neither the Basic authorization nor the caller's own header may arrive.
    home.onGet("/next", redirectTo(elsewhere.url("/end")));
    elsewhere.onGet("/end", {.body = "label"});
    const HttpRequest request{home.url("/start"), {{"apikey", "K"}}, "key", "secret"};

    const auto response = HttpClient().get(request);
    EXPECT_EQ(response.body, "label");
    EXPECT_EQ(response.location, elsewhere.url("/end"));
    EXPECT_EQ(home.lastRequest().path, "/next");
    EXPECT_EQ(home.lastRequest().header("apikey"), "K");
    EXPECT_NE(home.lastRequest().header("Authorization"), "");
    EXPECT_EQ(elsewhere.lastRequest().header("apikey"), "");
    EXPECT_EQ(elsewhere.lastRequest().header("Authorization"), "");

    // With redirects off, the 302 becomes an error whose location is already a full address,
    // though the peer gave only "/next".
    const auto stopped = failureOf([&] { HttpClient({.followRedirects = false}).get(request); });
    EXPECT_EQ(stopped.response().status, 302);
    EXPECT_EQ(stopped.response().location, home.url("/next"));
}

TEST(HttpClient, RepeatsABodyOnlyAtItsOwnOrigin)
{
    HttpPeer home;
    HttpPeer elsewhere;
    // Status 307 asks for the same method and body again. That is done within one origin; a
    // redirect to another peer ends in an error without the body being sent there.
    home.onPost("/moved", redirectTo("/here", 307));
    home.onPost("/here", {.body = "booked"});
    home.onPost("/away", redirectTo(elsewhere.url("/"), 307));
    HttpClient client;

    EXPECT_EQ(client.post({home.url("/moved")}, "secret", "text/plain").body, "booked");
    EXPECT_EQ(home.lastRequest().body, "secret");
    EXPECT_THAT(errorOf([&] { client.post({home.url("/away")}, "secret", "text/plain"); }),
                HasText("307"));
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST(HttpClient, KeepsCookiesPerClient)
{
    HttpPeer peer(Certificate::None);
    peer.onGet("/", {.headers = {{"Set-Cookie", "visit=7"}}});
    HttpClient client;
    client.get({peer.url("/")});
    // The cookie comes with the first answer, so it takes a second request to see it returned. A
    // new client starts without it.
    client.get({peer.url("/")});
    EXPECT_EQ(peer.lastRequest().header("Cookie"), "visit=7");
    HttpClient().get({peer.url("/")});
    EXPECT_EQ(peer.lastRequest().header("Cookie"), "");
}

TEST(HttpResponse, ReadsTextByItsCharsetOrByItsBytes)
{
    // Text named ISO-8859-1 is read as Windows-1252, in which byte 0x80 is the euro sign. Without
    // a usable charset the bytes decide: valid UTF-8 is read as such, anything else a byte per
    // character. In the last case 0xEB is followed by a space, which UTF-8 does not allow, so the
    // final 0xE9 is an "é" and not the start of a character cut short.
    const std::tuple<QString, QByteArray, QString> cases[] = {
        {"text/html; charset=ISO-8859-1", "\xC3\xA9\x80", "Ã©€"},
        {"text/html; Charset=\"utf-8\"", "\xC3\xA9", "é"},
        {"text/html", "\xC3\xA9", "é"},
        {"text/html", "caf\xE9", "café"},
        {"text/html; charset=unheard-of", "caf\xE9", "café"},
        // Cut short inside a character, after others that only UTF-8 has.
        {"text/html", "Zo\xC3\xAB \xE2\x80", "Zoë "},
        {"text/html", "Zo\xEB \xE9", "Zoë é"}};
    for (const auto& [type, body, text] : cases)
        EXPECT_EQ((HttpResponse{.contentType = type, .body = body}.text()), text) << type;
}

TEST(ServiceAddress, ComesFromTheFileOrSaysWhatToSet)
{
    const QTemporaryDir folder;
    const Service shop{"shop", "https://shop.example"};
    // There is no file yet, so the built-in address is used, without its final slash.
    EXPECT_EQ(serviceAddress({"vat", "https://vat.test/"}, folder.path()), "https://vat.test");
    // The same lack of a file is an error for this address, and the message gives both the key to
    // write and the file to write it in.
    EXPECT_THAT(errorOf([&] { serviceAddress(shop, folder.path()); }),
                AllOf(HasText("shop="), HasText(folder.filePath("services.ini"))));

    // The key is found whatever its case, and the slash and space at the end are dropped, so that
    // paths can be added to the address.
    writeLines(folder.filePath("services.ini"), {"other=x", "Shop=https://shop.test/api/ "});
    EXPECT_EQ(serviceAddress(shop, folder.path()), "https://shop.test/api");
}

} // namespace
} // namespace kzo
