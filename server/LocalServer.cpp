#include "server/LocalServer.h"

#include "server/PasswordWorkers.h"
#include "server/Server.h"
#include "server/http/HttpSession.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <iostream>
#include <set>
#include <thread>

namespace server {
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

/// How long to wait before accepting again when the system has no sockets left.
constexpr std::chrono::milliseconds AcceptPause{50};

std::string urlOf(const std::string& host, int port)
{
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

/// A request on its way between the store and the password workers.
struct Pending {
    std::string body;
    std::string address;
    HttpSession::Answer answer;
    HttpSession::ClientGone hasClientGone;
    /// The network's thread runs on until the answer has been handed to it.
    asio::executor_work_guard<asio::io_context::executor_type> isAwaited;
    PasswordResults passwords;
};

} // namespace

std::size_t PasswordLimits::defaultWorkers()
{
    return std::clamp(std::thread::hardware_concurrency() / 2, 2U, 6U);
}

// Three kinds of thread that never wait for each other: one for all sockets, one for the store, which applies the
// requests one at a time, and a few for password hashes.
struct LocalServer::Running {
    Running(const std::filesystem::path& contentDir, Server::Options options, const PasswordLimits& limits)
        : tables(Tables::load(contentDir)), server(tables, std::move(options)),
          passwordWork(limits.workers, limits.waitingPerWorker)
    {
    }

    void accept();
    /// Runs on the store's thread.
    void attempt(const std::shared_ptr<Pending>& pending);
    /// Runs on a password worker.
    void workOut(const std::shared_ptr<Pending>& pending, const PasswordTask& task, HashMemory& memory);
    void stop();

    Tables tables;
    Server server;
    std::string url;
    asio::io_context network{1};
    asio::io_context store{1};
    asio::executor_work_guard<asio::io_context::executor_type> storeIsOpen = asio::make_work_guard(store);
    PasswordWorkers passwordWork;
    tcp::acceptor acceptor{network};
    asio::steady_timer acceptPause{network};
    HttpSession::Handler handler;
    std::chrono::milliseconds deadline{};
    /// Touched on the network's thread only.
    std::set<std::weak_ptr<HttpSession>, std::owner_less<>> sessions;
    bool isStopping = false;
    std::thread networkThread;
    std::thread storeThread;
};

void LocalServer::Running::accept()
{
    acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (isStopping || error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of sockets, most likely: those in use will close by their deadlines.
            acceptPause.expires_after(AcceptPause);
            acceptPause.async_wait([this](boost::system::error_code waited) {
                if (!waited) {
                    accept();
                }
            });
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        std::erase_if(sessions, [](const auto& session) { return session.expired(); });
        const auto session = std::make_shared<HttpSession>(std::move(socket), handler, url, deadline, isStopping);
        sessions.insert(session);
        session->start();
        accept();
    });
}

void LocalServer::Running::attempt(const std::shared_ptr<Pending>& pending)
{
    auto outcome = server.attempt(pending->body, pending->address, pending->passwords);
    if (auto* reply = std::get_if<Server::Reply>(&outcome)) {
        pending->answer(std::move(*reply));
        return;
    }
    // Nothing has been written yet, so a login that finds no room, or that nobody awaits any more, ends here.
    const bool isTaken = passwordWork.offer({
        .isAwaited = [pending] { return !*pending->hasClientGone; },
        .run = [this, pending, task = std::get<PasswordTask>(std::move(outcome))](
                   HashMemory& memory) { workOut(pending, task, memory); },
        .drop = [pending] { pending->answer({Status::Unavailable}); },
    });
    if (!isTaken) {
        pending->answer({Status::Unavailable});
    }
}

void LocalServer::Running::workOut(const std::shared_ptr<Pending>& pending, const PasswordTask& task,
                                   HashMemory& memory)
{
    try {
        pending->passwords.workOut(task, server.hashCost(), memory);
    } catch (const std::exception& error) {
        // Most likely the memory for the hash: the server runs on, and the login can be tried again.
        std::cerr << "server: a password could not be worked out: " << error.what() << '\n';
        pending->answer({Status::Failed});
        return;
    }
    asio::post(store, [this, pending] { attempt(pending); });
}

void LocalServer::Running::stop()
{
    isStopping = true;
    boost::system::error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    for (const auto& weak : sessions) {
        if (const auto session = weak.lock()) {
            session->stopReading();
        }
    }
    passwordWork.stop();
}

LocalServer::LocalServer(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                         std::int32_t checkMultiplier, const std::string& host, int port,
                         std::chrono::milliseconds deadline, PasswordLimits passwordLimits)
    : m_running(std::make_unique<Running>(
          contentDir, Server::Options{.dataDir = dataDir, .checkMultiplier = checkMultiplier}, passwordLimits))
{
    Running& running = *m_running;
    running.deadline = deadline;
    try {
        const auto endpoint =
            *tcp::resolver(running.network).resolve(host, std::to_string(port), tcp::resolver::passive).begin();
        running.acceptor.open(endpoint.endpoint().protocol());
        // Without SO_REUSEPORT, which would let a second server share the port unnoticed.
        running.acceptor.set_option(tcp::acceptor::reuse_address(true));
        running.acceptor.bind(endpoint);
        running.acceptor.listen(asio::socket_base::max_listen_connections);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("cannot listen on " + urlOf(host, port));
    }
    m_url = running.url = urlOf(host, running.acceptor.local_endpoint().port());

    running.handler = [&running](std::string body, std::string address, HttpSession::Answer answer,
                                 HttpSession::ClientGone hasClientGone) {
        auto pending = std::make_shared<Pending>(Pending{std::move(body),
                                                         std::move(address),
                                                         std::move(answer),
                                                         std::move(hasClientGone),
                                                         asio::make_work_guard(running.network),
                                                         {}});
        asio::post(running.store, [&running, pending = std::move(pending)] { running.attempt(pending); });
    };
    running.accept();
    running.storeThread = std::thread([&running] { running.store.run(); });
    running.networkThread = std::thread([&running] { running.network.run(); });
}

LocalServer::~LocalServer()
{
    Running& running = *m_running;
    // The network runs on while any connection is being answered.
    asio::post(running.network, [&running] { running.stop(); });
    running.networkThread.join();
    running.storeIsOpen.reset();
    running.storeThread.join();
    running.passwordWork.join();
}

} // namespace server
