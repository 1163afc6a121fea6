#include "server/LocalServer.h"

#include "server/Server.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace server {
namespace {

constexpr std::size_t WorkerThreads = 8;

std::string urlOf(const std::string& host, int port)
{
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

/// The URL by which the client reached us, which differs from our own behind a proxy or on a wildcard address.
std::string addressSeenBy(const httplib::Request& request, const std::string& ownUrl)
{
    const std::string host = request.get_header_value("Host");
    if (host.empty()) {
        return ownUrl;
    }
    const bool isSecure = request.get_header_value("X-Forwarded-Proto") == "https";
    return (isSecure ? "https://" : "http://") + host + "/";
}

void configure(httplib::Server& http)
{
    http.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    http.set_payload_max_length(Server::MaxRequestBytes);
    http.set_tcp_nodelay(true);
    // An idle connection would tie up a worker and delay the shutdown.
    http.set_keep_alive_max_count(1);
    // The default also sets SO_REUSEPORT, which lets a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

/// Reads by hand because the library's own limit does not cover chunked or compressed bodies.
bool readBody(const httplib::ContentReader& reader, std::string& body)
{
    return reader([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= Server::MaxRequestBytes;
    });
}

} // namespace

struct LocalServer::Running {
    Running(const std::filesystem::path& contentDir, Server::Options options)
        : tables(Tables::load(contentDir)), server(tables, std::move(options))
    {
    }

    Tables tables;
    Server server;
    std::mutex oneAtATime;
    httplib::Server http;
    std::atomic<bool> hasStopped = false;
    std::thread listener;
};

LocalServer::LocalServer(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                         std::int32_t checkMultiplier, const std::string& host, int port)
    : m_running(std::make_unique<Running>(contentDir,
                                          Server::Options{.dataDir = dataDir, .checkMultiplier = checkMultiplier}))
{
    Running& running = *m_running;
    configure(running.http);
    running.http.Post("/", [this, &running](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
        std::string body;
        if (request.is_multipart_form_data() || !readBody(reader, body)) {
            response.status = Status::BadRequest;
            return;
        }
        const std::scoped_lock lock(running.oneAtATime);
        const Server::Reply reply = running.server.handle(body, addressSeenBy(request, m_url));
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    });

    const int bound = port == 0                               ? running.http.bind_to_any_port(host)
                      : running.http.bind_to_port(host, port) ? port
                                                              : -1;
    if (bound < 0) {
        throw std::runtime_error("cannot listen on " + urlOf(host, port));
    }
    m_url = urlOf(host, bound);
    running.listener = std::thread([&running] {
        running.http.listen_after_bind();
        running.hasStopped = true;
    });
    // stop() does nothing until the listener runs, so the destructor must not get there first.
    while (!running.http.is_running() && !running.hasStopped) {
        std::this_thread::yield();
    }
}

LocalServer::~LocalServer()
{
    m_running->http.stop();
    m_running->listener.join();
}

} // namespace server
