/*
 * Sends HTTP requests and follows redirects itself, one Exchange per hop. get(), post() and
 * postForm() all end in send(), which checks the address, runs an Exchange and then returns the
 * answer, throws an HttpError or rewrites the request for the next hop. An Exchange sets all
 * options in its constructor, and run() lets the callbacks fill the response. The hops and
 * requests of a client share nothing but its options and the CookieJar, since each Exchange has a
 * libcurl handle of its own.
 */
#include "platform/net/http_client.h"

#include "platform/net/curl_handle.h"
#include "platform/text/ansi.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace kzo {
namespace {

// Ten redirects are followed, so one call sends at most eleven requests.
constexpr int redirectLimit = 10;
// A peer that keeps trickling bytes gets this many time-outs in all.
constexpr int timeoutsPerExchange = 20;

// Scheme, host and port only, so that it is safe to show.
QUrl originOf(const QString& url)
{
    static const QRegularExpression start("^https?://[^/?#]+",
                                          QRegularExpression::CaseInsensitiveOption);
    QUrl origin = QUrl(start.match(url).captured()).adjusted(QUrl::RemoveUserInfo);
    if (origin.port() == (origin.scheme() == "https" ? 443 : 80))
        origin.setPort(-1);
    return origin;
}

bool isWebAddress(const QString& url)
{
    return !originOf(url).host().isEmpty();
}

QByteArray addressOnTheWire(const QString& url)
{
    QByteArray address;
    for (const char byte : url.toUtf8()) {
        // Non-ASCII bytes fall outside this range whether char is signed or not, so "é" becomes
        // "%C3%A9" and a blank "%20". A "%" passes unchanged, which keeps existing escapes from
        // being encoded twice.
        const bool isVisible = byte >= '!' && byte <= '~';
        address += isVisible ? QByteArray(1, byte) : QByteArray(1, byte).toPercentEncoding();
    }
    return address;
}

bool isSuccess(int status)
{
    return status / 100 == 2;
}

bool redirectKeepsBody(int status)
{
    return status == 307 || status == 308;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || redirectKeepsBody(status);
}

[[noreturn]] void fail(const QString& url, const QString& reason, HttpResponse response)
{
    throw HttpError(
        QString("Het verzoek aan %1 is mislukt: %2.").arg(originOf(url).authority(), reason),
        std::move(response));
}

HttpHeaders overridden(HttpHeaders headers, const HttpHeaders& replacements)
{
    // Names compare without case, so a replacement "accept" removes "Accept". The replacements are
    // appended in full afterwards.
    for (const auto& replacement : replacements) {
        headers.removeIf([&](const auto& header) {
            return header.first.compare(replacement.first, Qt::CaseInsensitive) == 0;
        });
    }
    return headers + replacements;
}

} // namespace

QString HttpResponse::charset() const
{
    static const QRegularExpression parameter(R"(charset\s*=\s*"?([\w-]+))",
                                              QRegularExpression::CaseInsensitiveOption);
    return parameter.match(contentType).captured(1);
}

QString HttpResponse::text() const
{
    return decodeCharset(body, charset());
}

HttpError::HttpError(const QString& message, HttpResponse response)
    : Error(message), response_(std::move(response))
{
}

HttpError::~HttpError() = default;

// With formField set, the bytes become one part of a multipart form; without it they are the whole
// body.
struct HttpClient::Body {
    QByteArray bytes;
    QString contentType;
    std::optional<QString> formField;
};

// Lets the separate handles of a client see the same cookies through a libcurl share. The share
// has no lock callbacks, so a client may serve only one thread at a time.
class HttpClient::CookieJar {
public:
    CookieJar()
    {
        startCurl();
        share_.reset(curl_share_init());
        curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }

    void lendTo(CurlHandle& curl) const
    {
        curl.set(CURLOPT_SHARE, share_.get());
        // Switches on the handle's cookie engine, without which the shared cookies would not be
        // used.
        curl.set(CURLOPT_COOKIEFILE, "");
    }

private:
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> share_{nullptr, curl_share_cleanup};
};

// One request and its answer. Redirects are not left to libcurl, which would take headers such as
// an API key along to any host.
class HttpClient::Exchange {
public:
    Exchange(const HttpClient& client, const HttpRequest& request, const Body* body)
        : url_(request.url), sizeLimit_(client.options_.sizeLimit),
          timeout_(request.timeout.value_or(client.options_.timeout)), curl_(timeout_)
    {
        client.cookies_->lendTo(curl_);
        // libcurl copies string options, so a temporary will do here. CURLOPT_POSTFIELDS in
        // attach() is the exception.
        curl_.set(CURLOPT_URL, addressOnTheWire(url_).constData());
        curl_.set(CURLOPT_PATH_AS_IS, 1L);
        curl_.set(CURLOPT_PROTOCOLS_STR, "http,https");
        curl_.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        // The silence time-out alone would let a slow trickle go on for ever. With 60 s the whole
        // exchange gets 60 * 20 = 1200 s.
        curl_.set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count() * timeoutsPerExchange));
        if (!client.options_.userAgent.isEmpty())
            curl_.set(CURLOPT_USERAGENT, client.options_.userAgent.toUtf8().constData());
        HttpHeaders headers = overridden(client.options_.headers, request.headers);
        // As a plain header: libcurl would write its own login into a redirect's address.
        if (!request.user.isEmpty() || !request.password.isEmpty()) {
            const QByteArray login = (request.user + u':' + request.password).toUtf8();
            headers.emplaceBack("Authorization", "Basic " + login.toBase64());
        }
        // Applied last, so that the body's own Content-Type wins over one from the client or the
        // request.
        if (body)
            headers = overridden(headers, attach(*body));
        setHeaders(headers);
    }

    HttpResponse run(bool redirected)
    {
        curl_.set(CURLOPT_HEADERFUNCTION, &onHeader);
        curl_.set(CURLOPT_HEADERDATA, this);
        curl_.set(CURLOPT_WRITEFUNCTION, &onBody);
        curl_.set(CURLOPT_WRITEDATA, this);
        const CURLcode code = curl_.perform();

        // Filled in before the check on the code, so that an HttpError also carries what did
        // arrive.
        response_.status = curl_.status();
        response_.contentType = info(CURLINFO_CONTENT_TYPE);
        // libcurl gives the redirect target as an absolute URL, even when the server sent a
        // relative one. After a followed redirect, the final answer reports its own address
        // instead.
        if (isRedirect(response_.status))
            response_.location = info(CURLINFO_REDIRECT_URL);
        else if (redirected)
            response_.location = url_;
        // When onBody() refuses a block, libcurl reports a write error; tooLarge_ brings back the
        // real reason.
        if (code != CURLE_OK)
            fail(url_, failureReason(tooLarge_ ? CURLE_FILESIZE_EXCEEDED : code), response_);
        return response_;
    }

private:
    // Gives the headers that go with the body. An empty "Expect" sends it without asking first.
    HttpHeaders attach(const Body& body)
    {
        if (!body.formField) {
            curl_.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.bytes.size()));
            // Not copied by libcurl: the Body must live until the transfer ends. post() ensures
            // this by keeping it on the stack during send().
            curl_.set(CURLOPT_POSTFIELDS, body.bytes.constData());
            return {{"Expect", ""}, {"Content-Type", body.contentType}};
        }
        form_.reset(curl_mime_init(curl_.get()));
        curl_mimepart* field = curl_mime_addpart(form_.get());
        curl_mime_name(field, body.formField->toUtf8().constData());
        curl_mime_type(field, body.contentType.toUtf8().constData());
        curl_mime_data(field, body.bytes.constData(), body.bytes.size());
        curl_.set(CURLOPT_MIMEPOST, form_.get());
        return {{"Expect", ""}, {"Content-Type", "multipart/form-data"}};
    }

    void setHeaders(const HttpHeaders& headers)
    {
        for (const auto& [name, value] : headers) {
            const QString line = name + ": " + value;
            // A line break in a value would start a header of its own, so control characters are
            // refused. The message names the header but not its value, which may be a credential.
            if (std::ranges::any_of(line, [](QChar character) { return character < u' '; }))
                fail(url_, "de waarde van \"" + name + "\" bevat een ongeldig teken", {});
            // The append returns the head of the list, which is new for the first header, so
            // ownership is handed over and taken back each time.
            headers_.reset(curl_slist_append(headers_.release(), line.toUtf8().constData()));
        }
        curl_.set(CURLOPT_HTTPHEADER, headers_.get());
    }

    QString info(CURLINFO what) const
    {
        // Stays null when there is no such value, which gives an empty QString. Only for items
        // that libcurl returns as text.
        const char* text = nullptr;
        curl_easy_getinfo(curl_.get(), what, &text);
        return QString::fromUtf8(text);
    }

    static size_t onHeader(char* bytes, size_t, size_t size, void* self)
    {
        // Called for each header line. When interim answers such as 100 come first, the last
        // status line remains.
        if (const QByteArrayView line(bytes, size); line.startsWith("HTTP/"))
            static_cast<Exchange*>(self)->response_.statusLine = fromAnsi(line).trimmed();
        return size;
    }

    static size_t onBody(char* bytes, size_t, size_t size, void* self)
    {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange.response_.body.append(QByteArrayView(bytes, size));
        // A body of exactly sizeLimit_ bytes still passes. Returning less than size makes libcurl
        // stop the transfer.
        exchange.tooLarge_ = exchange.response_.body.size() > exchange.sizeLimit_;
        return exchange.tooLarge_ ? 0 : size;
    }

    QString url_;
    qsizetype sizeLimit_;
    std::chrono::milliseconds timeout_;
    HttpResponse response_;
    bool tooLarge_ = false;
    // libcurl keeps only pointers to the header list and the form, so both must outlive the
    // transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
    CurlHandle curl_; // last, so that it goes before what it points to
};

HttpClient::HttpClient() : HttpClient(Options()) {}

HttpClient::HttpClient(Options options)
    : options_(std::move(options)), cookies_(std::make_unique<CookieJar>())
{
}

// Defaulted here, as is the destructor, because CookieJar is incomplete in the header.
HttpClient::HttpClient(HttpClient&&) noexcept = default;

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::get(const HttpRequest& request)
{
    return send(request, nullptr);
}

HttpResponse HttpClient::post(const HttpRequest& request, const QByteArray& body,
                              const QString& contentType)
{
    const Body content{body, contentType};
    return send(request, &content);
}

HttpResponse HttpClient::postForm(const HttpRequest& request, const QString& field,
                                  const QByteArray& value, const QString& contentType)
{
    const Body content{value, contentType, field};
    return send(request, &content);
}

HttpResponse HttpClient::send(HttpRequest request, const Body* body)
{
    if (!isWebAddress(request.url))
        throw HttpError("Het ingestelde webadres is ongeldig: het moet beginnen met https:// of "
                        "http://, gevolgd door de naam van de server.",
                        {});

    for (int redirects = 0;; ++redirects) {
        HttpResponse response = Exchange(*this, request, body).run(redirects > 0);
        if (isSuccess(response.status))
            return response;

        // Scheme and port count too, so a step from https to http on the same host leaves the
        // origin. A POST answered with 302 goes on as a GET; with 307 it is repeated within the
        // origin and fails towards another.
        const bool staysHome = originOf(response.location) == originOf(request.url);
        if (!redirectKeepsBody(response.status))
            body = nullptr;
        // A body may hold credentials too, so it is never repeated to another origin.
        if (!options_.followRedirects || !isRedirect(response.status) || redirects == redirectLimit
            || !isWebAddress(response.location) || (body && !staysHome))
            fail(request.url, response.statusLine, response);

        // Drops the headers, user and password and keeps only the time-out. The address is set
        // afterwards, as this clears it as well.
        if (!staysHome)
            request = {.timeout = request.timeout};
        request.url = response.location;
    }
}

} // namespace kzo
