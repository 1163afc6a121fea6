// Password logins over HTTP against the game's own server in this process, with as few password workers as shows
// what happens when logins wait for them.
#include "proto/client_clientlogin_validate_response.pb.h"
#include "server/AddressSpaceLimit.h"
#include "server/LocalServer.h"
#include "server/RawConnection.h"
#include "server/ServerTest.h"

#include <httplib.h>

using namespace server;
using namespace std::chrono_literals;

namespace {

constexpr auto Patience = 60s;

class PasswordLogins : public ServerTest {
protected:
    void startServer(const PasswordLimits& limits)
    {
        m_http.reset();
        m_http.emplace(VALE_CONTENT_DIR, m_dataDir, Server::DefaultCheckMultiplier, "127.0.0.1", 0,
                       LocalServer::DefaultDeadline, limits);
        m_port = std::stoi(m_http->url().substr(m_http->url().rfind(':') + 1));
    }

    /// Sends each login on a connection of its own, all at once.
    std::vector<std::unique_ptr<RawConnection>> sendLogins(const std::vector<std::string>& identities) const
    {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (const std::string& identity : identities) {
            connections.push_back(std::make_unique<RawConnection>(m_port));
            connections.back()->send(postRequest(storeLogin(identity)));
        }
        return connections;
    }

    /// The login's HTTP status, and whether it was accepted.
    std::pair<int, bool> logIn(const std::string& identity) const
    {
        httplib::Client client("127.0.0.1", m_port);
        client.set_read_timeout(Patience);
        const auto result = client.Post("/", storeLogin(identity), "application/octet-stream");
        if (!result) {
            return {0, false};
        }
        Clientclientloginvalidateresponse reply;
        const bool isAccepted =
            result->status == Status::Ok && reply.ParseFromString(result->body.substr(4)) && reply.state() == 0;
        return {result->status, isAccepted};
    }

    static int statusOf(const std::string& answer)
    {
        constexpr std::string_view Start = "HTTP/1.1 ";
        return answer.starts_with(Start) ? std::atoi(answer.c_str() + Start.size()) : 0;
    }

    static std::vector<std::string> identities(const std::string& prefix, int count)
    {
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) {
            names.push_back(prefix + std::to_string(index));
        }
        return names;
    }

    std::optional<LocalServer> m_http;
    int m_port = 0;
};

TEST_F(PasswordLogins, LoginsBeyondTheQueueAreAnsweredUnavailableAndWriteNothing)
{
    startServer({.workers = 1, .waitingPerWorker = 1});
    constexpr int Logins = 8;
    const auto names = identities("player", Logins);
    const auto connections = sendLogins(names);

    int unavailable = 0;
    for (int login = 0; login < Logins; ++login) {
        const int status = statusOf(connections[login]->receiveAll(Patience));
        EXPECT_TRUE(status == Status::Ok || status == Status::Unavailable) << status;
        unavailable += status == Status::Unavailable;
        EXPECT_EQ(m_server.findPlayer(names[login]).has_value(), status == Status::Ok) << login;
    }
    // One is worked out and one waits; the others find no room, unless the first was done before they came.
    EXPECT_GE(unavailable, Logins - 3);
    EXPECT_EQ(logIn("later"), std::pair(int{Status::Ok}, true));
}

TEST_F(PasswordLogins, ALoginWhoseClientHasGoneBeforeItsTurnIsNotWorkedOut)
{
    startServer({.workers = 1});
    // Enough work ahead of them to keep the one worker busy while they leave.
    const auto ahead = sendLogins(identities("ahead", 4));
    const auto leaving = sendLogins({"closed", "half-closed"});
    leaving[0]->close();
    // One that only stops sending cannot be told from one that has gone; it can still read that it was turned away.
    leaving[1]->shutDownSending();

    for (const auto& connection : ahead) {
        EXPECT_EQ(statusOf(connection->receiveAll(Patience)), Status::Ok);
    }
    EXPECT_EQ(statusOf(leaving[1]->receiveAll(Patience)), Status::Unavailable);
    EXPECT_FALSE(m_server.findPlayer("closed"));
    EXPECT_FALSE(m_server.findPlayer("half-closed"));
    EXPECT_EQ(logIn("staying"), std::pair(int{Status::Ok}, true));
}

TEST_F(PasswordLogins, AHashOrCheckWithoutMemoryAnswersFailedAndTheNextLoginSucceeds)
{
    m_server.createPlayer("known", {}, HashCost::Interactive);
    // Its check takes a few kibibytes, where the others take 64 MiB.
    m_server.createPlayer("cheap", {});
    for (const std::string identity : {"known", "new"}) {
        // A worker of its own, which holds no more memory than a minimal hash takes.
        startServer({.workers = 1});
        // Every thread of the server allocates once before the limit: a thread's first allocation reserves 64 MiB for
        // its heap, and one that fell between the limit's reading of the process's size and its setting would leave
        // no room at all.
        ASSERT_EQ(logIn("cheap"), std::pair(int{Status::Ok}, true));
        {
            const AddressSpaceLimit limit(LessThanAHash);
            // Not a wrong password for the known one: its check could not run.
            EXPECT_EQ(logIn(identity), std::pair(int{Status::Failed}, false)) << identity;
        }
        EXPECT_EQ(m_server.findPlayer(identity).has_value(), identity == "known");
        EXPECT_EQ(logIn(identity), std::pair(int{Status::Ok}, true)) << identity;
    }
}

} // namespace
