// The program vale-server over real HTTP.
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/logic_clientlogin_usedgold_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "server/ServerTest.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <sys/wait.h>

using namespace server;

namespace {

class ServerOverHttp : public ServerTest {
protected:
    ~ServerOverHttp() override { stop(SIGKILL); }

    void start()
    {
        int output[2];
        ASSERT_EQ(pipe(output), 0);
        m_process = fork();
        ASSERT_GE(m_process, 0);
        if (m_process == 0) {
            dup2(output[1], STDOUT_FILENO);
            execl(VALE_BUILD_DIR "/bin/vale-server", "vale-server", "--port", "0", "--data-dir", m_dataDir.c_str(),
                  nullptr);
            _exit(1);
        }
        close(output[1]);
        char line[100] = {};
        ASSERT_GT(read(output[0], line, sizeof line - 1), 0);
        close(output[0]);
        m_port = std::stoi(std::strrchr(line, ':') + 1);
    }

    /// Gives the program's wait status.
    int stop(int signal)
    {
        int status = 0;
        if (const pid_t process = std::exchange(m_process, 0); process > 0) {
            kill(process, signal);
            waitpid(process, &status, 0);
        }
        return status;
    }

    Server::Reply post(const std::string& body, const httplib::Headers& headers = {}) const
    {
        const auto result = httplib::Client("127.0.0.1", m_port).Post("/", headers, body, "application/octet-stream");
        return result ? Server::Reply{result->status, result->body} : Server::Reply{0};
    }

    WireClient connect()
    {
        WireClient client([this](const std::string& body) { return post(body); });
        EXPECT_TRUE(client.logIn("4711"));
        return client;
    }

    pid_t m_process = 0;
    int m_port = 0;
};

TEST_F(ServerOverHttp, CheatsAndGarbageLeaveTheAccountRight)
{
    ASSERT_NO_FATAL_FAILURE(start());
    WireClient client = connect();
    const int gold = saved(client).gold;
    const int lives = tables().levels.at(0).lives;

    EXPECT_EQ(post("").status, Status::BadRequest);
    EXPECT_EQ(post("garbage").status, Status::NotFound);
    EXPECT_EQ(post(client.frameBare(MessageId::SessionLoginRequest).substr(0, 10)).status, Status::BadRequest);
    EXPECT_EQ(post(client.frameBare(MessageId::SessionLoginRequest) + "\xff\xff").status, Status::BadRequest);
    EXPECT_EQ(post(std::string(100'000, 'x')).status, Status::BadRequest);
    EXPECT_EQ(post(reportOf(client, 0, lives)).status, Status::Conflict);

    EXPECT_EQ(post(spendOn(client, 0)).status, Status::Ok);
    WireClient forger = client;
    forger.token ^= 1;
    EXPECT_EQ(post(reportOf(forger, 0, lives)).status, Status::Forbidden);
    const std::string victory = reportOf(client, 0, lives);
    const std::string answer = post(victory).body;
    EXPECT_EQ(post(victory).body, answer);
    EXPECT_EQ(post(reportOf(client, 0, lives)).status, Status::Conflict);

    EXPECT_EQ(saved(client).gold, gold + 300);
    EXPECT_EQ(stop(SIGTERM), 0);
}

TEST_F(ServerOverHttp, AKillLosesNothingThatWasAnswered)
{
    ASSERT_NO_FATAL_FAILURE(start());
    WireClient client = connect();
    const int gold = saved(client).gold;
    // A battle is under way when the server dies, and is reported once it is back.
    ASSERT_EQ(post(spendOn(client, 0)).status, Status::Ok);
    Logicclientloginusedgoldrequest oneGold;
    oneGold.set_goldcount(-1);

    std::atomic<int> answered = 0;
    std::atomic<bool> hasFailed = false;
    std::string unanswered;
    std::thread playing([&] {
        while (post(unanswered = client.frame(MessageId::UsedGoldRequest, oneGold)).status == Status::Ok) {
            ++answered;
        }
        hasFailed = true;
    });
    while (answered < 20 && !hasFailed) {
        std::this_thread::yield();
    }
    stop(SIGKILL);
    playing.join();

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(post(unanswered).status, Status::Ok);
    EXPECT_GE(answered, 20);
    EXPECT_EQ(post(reportOf(client, 0, tables().levels.at(0).lives)).status, Status::Ok);
    const Player player = saved(client);
    EXPECT_EQ(player.gold, gold - answered - 1 + 300);
    EXPECT_EQ(player.levelStars, std::vector{3});
}

TEST_F(ServerOverHttp, AMedianRequestTakesUnderTenMilliseconds)
{
    ASSERT_NO_FATAL_FAILURE(start());
    WireClient client = connect();
    // What a player's day sends most: the login's reads, a level played, the home base and the arena's lists.
    constexpr int Rounds = 40;
    const int bareRequests[] = {MessageId::SessionLoginRequest, MessageId::TaskDataRequest,
                                MessageId::BuildingDataRequest, MessageId::HeroDataRequest,
                                MessageId::DefenceMapRequest,   MessageId::RankingRequest};
    std::vector<double> millis;
    const auto timed = [&](const std::string& body) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(post(body).status, Status::Ok);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (int round = 0; round < Rounds; ++round) {
        for (const int id : bareRequests) {
            timed(client.frameBare(id));
        }
        timed(spendOn(client, 0));
        // A defeat gives the stamina back, so that the rounds can go on.
        timed(reportOf(client, 0, 0));
    }
    std::ranges::nth_element(millis, millis.begin() + std::ssize(millis) / 2);
    const double median = millis[millis.size() / 2];
    RecordProperty("median_ms", std::to_string(median));
    std::cout << "median request: " << median << " ms\n";
    EXPECT_LT(median, 10.0);
}

TEST_F(ServerOverHttp, TheLoginNamesTheAddressThatTheClientUsed)
{
    ASSERT_NO_FATAL_FAILURE(start());
    Loginclientloginvalidaterequest guest;
    guest.set_isuuid(true);
    const auto addressWith = [&](const httplib::Headers& headers) {
        WireClient client([&](const std::string& body) { return post(body, headers); });
        return client.ask<Clientclientloginvalidateresponse>(MessageId::ValidateRequest, guest).address();
    };
    EXPECT_EQ(addressWith({}), "http://127.0.0.1:" + std::to_string(m_port) + "/");
    EXPECT_EQ(addressWith({{"Host", "vale.example"}, {"X-Forwarded-Proto", "https"}}), "https://vale.example/");
}

} // namespace
