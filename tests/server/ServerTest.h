// The server's tests speak the protocol themselves, so that they can also send what the game never would.
#pragma once

#include "app/MessageId.h"
#include "server/Economy.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

/// One player's side of the protocol.
class WireClient {
public:
    using Transport = std::function<server::Server::Reply(const std::string& body)>;

    explicit WireClient(Transport transport) : post(std::move(transport)) {}

    /// Logs in with an app store identity; false if that is refused.
    bool logIn(const std::string& identity, const std::string& password = TestServer::Password);

    /// The body of the next request. Each call takes a counter value.
    template <class Request>
    std::string frame(int requestId, Request request = {})
    {
        request.set_msgid(requestId);
        if constexpr (requires { request.set_usrid(1); }) {
            request.set_usrid(id);
        } else if constexpr (std::is_same_v<decltype(request.userid()), int>) {
            request.set_userid(request.has_userid() ? request.userid() : id);
        }
        return header(requestId) + request.SerializeAsString();
    }

    /// Sends a request that must be answered.
    template <class Reply, class Request>
    Reply ask(int requestId, const Request& request)
    {
        Reply reply;
        parse(post(frame(requestId, request)), reply);
        return reply;
    }

    /// The same for the many requests that carry nothing but the sender.
    template <class Reply>
    Reply ask(int requestId)
    {
        Reply reply;
        parse(post(frameBare(requestId)), reply);
        return reply;
    }

    std::string frameBare(int requestId);

    Transport post;
    int id = 0;
    std::int32_t token = 0;
    std::int32_t serverRandom = 0;
    std::uint32_t counter = 0;

private:
    std::string header(int requestId);
    static void parse(const server::Server::Reply& answer, google::protobuf::MessageLite& reply);
};

class ServerTest : public testing::Test {
protected:
    WireClient stranger();
    /// Makes an account and logs in to it.
    WireClient join(const Account& account = {});
    server::Player saved(const WireClient& client) { return m_server.player(client.id); }
    server::Tables& tables() { return m_server.tables; }
    void waitSeconds(int seconds) { m_now += server::seconds(seconds); }
    void restartServer();

    static constexpr int Day = 86400;

    TempFolder m_folder;
    std::filesystem::path m_dataDir = m_folder.path();
    server::Millis m_now = TestServer::StartTime;
    TestServer m_server{m_dataDir, [this] { return m_now; }};

private:
    int m_accounts = 0;
};

/// The bodies of a level's spend and of its report; a defeat has `lives` 0.
std::string spendOn(WireClient& client, int level, bool isSweep = false);
std::string reportOf(WireClient& client, int level, int lives, bool isSweep = false);
/// The body of a password login with an app store identity, which makes the account if it is new.
std::string storeLogin(const std::string& identity, const std::string& password = TestServer::Password);
