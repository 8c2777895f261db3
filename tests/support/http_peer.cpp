/*
 * Runs an httplib server on its own thread and answers GET and POST requests from a list of
 * routes. A request is copied into a PeerRequest with its body, then recorded and matched under
 * one mutex, and the resulting PeerAnswer is turned into a response. Handlers thus run one at a
 * time, on the server's pool threads. Shutdown has to release the requests left in silence before
 * the server can stop.
 */
#include "tests/support/http_peer.h"

#include "platform/error.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace kzo {
namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr int threadCount = 8;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

bool fits(const QString& pattern, const QString& path)
{
    // "/label*" fits "/label" and "/label/7"; "/label" fits itself alone.
    return pattern.endsWith(u'*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

PeerRequest recorded(const httplib::Request& received)
{
    PeerRequest request{.method = text(received.method),
                        .target = text(received.target),
                        .path = text(received.path)};
    for (const auto& [name, value] : received.params)
        request.query[text(name)] = text(value);
    for (const auto& [name, value] : received.headers)
        request.headers[text(name).toLower()] = text(value);
    return request;
}

// The body is read here rather than by the library, which refuses a form of more than 8 KB: a
// real UPS request is several times that.
void readBody(PeerRequest& request, const httplib::Request& received,
              const httplib::ContentReader& read)
{
    if (!received.is_multipart_form_data()) {
        read([&](const char* data, size_t size) {
            request.body.append(data, qsizetype(size));
            return true;
        });
        return;
    }
    std::vector<httplib::MultipartFormData> parts;
    read(
        [&](const httplib::MultipartFormData& part) {
            // A part's header arrives before its content, so back() below is the part that the
            // chunks belong to, however many there are.
            parts.push_back(part);
            return true;
        },
        [&](const char* data, size_t size) {
            parts.back().content.append(data, size);
            return true;
        });
    // A field name that is repeated keeps the content of its last part.
    for (const httplib::MultipartFormData& part : parts)
        request.fields[text(part.name)] = {QByteArray::fromStdString(part.content),
                                           text(part.content_type)};
}

void deliver(const PeerAnswer& answer, httplib::Response& response)
{
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        response.set_header(name.toStdString(), value.toStdString());
    if (answer.delivery != PeerAnswer::Delivery::CutShort)
        return response.set_content(answer.body.toStdString(), answer.contentType.toStdString());
    // The full size is announced, but the provider writes half and returns false, which makes the
    // library drop the connection: of 10 bytes promised, 5 come. The body is captured by value
    // because the provider runs after the handler has returned and its answer is gone.
    response.set_content_provider(answer.body.size(), answer.contentType.toStdString(),
                                  [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.constData(), body.size() / 2);
                                      return false;
                                  });
}

std::unique_ptr<httplib::Server> makeServer(Certificate certificate)
{
    if (certificate == Certificate::None)
        return std::make_unique<httplib::Server>();
    // One PEM file has to hold both the certificate and the private key, so it is passed twice.
    const std::string pem = certificateFile(certificate).toStdString();
    return std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str());
}

HttpPeer::Handler always(const PeerAnswer& answer)
{
    return [answer](const PeerRequest&) { return answer; };
}

} // namespace

class HttpPeer::Server {
public:
    explicit Server(Certificate certificate) : http_(makeServer(certificate))
    {
        const auto serve = [this](const PeerRequest& request, httplib::Response& response) {
            const PeerAnswer answer = answerTo(request);
            // The wait is outside answerTo and so without the mutex: other requests are still
            // answered, though each silent one occupies a pool thread until the destructor ends
            // the wait.
            if (answer.delivery == PeerAnswer::Delivery::Silence)
                stopped_.wait();
            deliver(answer, response);
        };
        http_->Get(".*", [serve](const httplib::Request& request, httplib::Response& response) {
            serve(recorded(request), response);
        });
        http_->Post(".*", [serve](const httplib::Request& received, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            PeerRequest request = recorded(received);
            readBody(request, received, read);
            serve(request, response);
        });
        http_->set_tcp_nodelay(true).set_keep_alive_max_count(1);
        // The default options would let the peers of parallel tests share a port.
        http_->set_socket_options([](socket_t) {});
        http_->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };

        // Binding comes before the thread starts, so the port is known and origin is complete by
        // the time a request is handled.
        const int port = http_->bind_to_any_port(loopback);
        if (port < 0)
            throw Error("The HTTP peer cannot listen.");
        origin = QString("%1://%2:%3")
                     .arg(certificate == Certificate::None ? "http" : "https", loopback)
                     .arg(port);
        thread_ = std::jthread([this] { http_->listen_after_bind(); });
        // stop() acts only on a running server; returning earlier would let a quick destruction
        // miss it and then wait forever for the thread.
        while (!http_->is_running())
            std::this_thread::yield();
    }

    ~Server()
    {
        // The promise comes first: the listening thread ends only after its pool has finished, and
        // a silent request would hold that up forever.
        stopping_.set_value();
        http_->stop();
    }

    void add(const QString& method, const QString& path, Handler handler)
    {
        const std::lock_guard lock(mutex_);
        // Prepended so that the search from the front meets the latest route first.
        routes_.prepend({method, path, std::move(handler)});
    }

    QList<PeerRequest> requests() const
    {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    QString origin;

private:
    struct Route {
        QString method;
        QString path;
        Handler handler;
    };

    PeerAnswer answerTo(const PeerRequest& request)
    {
        const std::lock_guard lock(mutex_);
        // Recorded before the search, so requests that end in 404 are listed too, and a client
        // that has its answer can count on its request being there.
        requests_.append(request);
        for (const Route& route : routes_) {
            if (route.method == request.method && fits(route.path, request.path))
                return route.handler(request);
        }
        return {.status = 404};
    }

    // Held while a handler runs; recursive so that the handler can call requests() on the same
    // thread.
    mutable std::recursive_mutex mutex_;
    QList<Route> routes_;
    QList<PeerRequest> requests_;
    std::promise<void> stopping_;
    std::shared_future<void> stopped_ = stopping_.get_future();
    std::unique_ptr<httplib::Server> http_;
    // Declared last, so it is destroyed and joined first, while the members that its requests use
    // still exist.
    std::jthread thread_;
};

PeerAnswer redirectTo(const QString& location, int status)
{
    return {.status = status, .headers = {{"Location", location}}};
}

HttpPeer::HttpPeer(Certificate certificate) : server_(std::make_unique<Server>(certificate)) {}

HttpPeer::~HttpPeer() = default;

QString HttpPeer::url(const QString& path) const
{
    return server_->origin + path;
}

void HttpPeer::onGet(const QString& path, Handler handler)
{
    server_->add("GET", path, std::move(handler));
}

void HttpPeer::onGet(const QString& path, const PeerAnswer& answer)
{
    onGet(path, always(answer));
}

void HttpPeer::onPost(const QString& path, Handler handler)
{
    server_->add("POST", path, std::move(handler));
}

void HttpPeer::onPost(const QString& path, const PeerAnswer& answer)
{
    onPost(path, always(answer));
}

QList<PeerRequest> HttpPeer::requests(const QString& path) const
{
    QList<PeerRequest> found = server_->requests();
    found.removeIf([&](const PeerRequest& request) { return !fits(path, request.path); });
    return found;
}

QString refusingAddress()
{
    // Found once per process, and the socket is never closed, so the port stays taken. As nothing
    // listens on it, connection attempts are refused.
    static const int port = [] {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        const int held = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Port 0 in the address lets the system choose; getsockname then writes the chosen port
        // back into it.
        if (bind(held, generic, size) != 0 || getsockname(held, generic, &size) != 0)
            throw Error("No port to refuse connections on.");
        return ntohs(address.sin_port);
    }();
    return QString("https://%1:%2").arg(loopback).arg(port);
}

} // namespace kzo
