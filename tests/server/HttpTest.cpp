// The program vale-server over real HTTP.
#include "proto/client_clientlogin_register_response.pb.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/logic_clientlogin_usedgold_request.pb.h"
#include "proto/login_clientlogin_register_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "server/RawConnection.h"
#include "server/ServerTest.h"
#include "support/ChildProgram.h"
#include "support/Compressed.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <iostream>
#include <poll.h>
#include <regex>
#include <sys/wait.h>

using namespace server;
using namespace std::chrono_literals;

namespace {

// Runs the built server as a child process and talks to it over real sockets: through httplib for
// ordinary requests, and through raw connections where exact bytes or timing matter. A test that
// sends requests calls start() first, because that is where the port comes from; connect() and
// post() then read the port, and stop() or the destructor ends the process. The data directory
// belongs to the test and not to the process, so a test can kill the program, start it again and
// look at what was kept. The process id and the port are the state that the helpers share.
class ServerOverHttp : public ServerTest {
protected:
    // Does nothing when the test has already stopped the program, since stop() clears the process
    // id. SIGKILL keeps the wait short even if the program would not end by itself.
    ~ServerOverHttp() override { stop(SIGKILL); }

    // Waits until the program prints its first output, which tells both that it is up and which
    // port it got. The assertions in here return only from this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void start(const std::vector<std::string>& options = {})
    {
        std::vector<std::string> arguments{"vale-server", "--port", "0", "--data-dir", m_dataDir.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // execv needs writable pointers with a null at the end. They point into the strings of
        // arguments, so that vector must not change from here on.
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int output[2];
        ASSERT_EQ(pipe(output), 0);
        m_process = fork();
        ASSERT_GE(m_process, 0);
        // In the child, execv returns only if it failed. _exit then leaves without running the
        // exit handlers or flushing the buffers copied from the test process.
        if (m_process == 0) {
            dup2(output[1], STDOUT_FILENO);
            execv(VALE_BUILD_DIR "/bin/vale-server", argv.data());
            _exit(1);
        }
        // Must come before the read: while the parent holds the writing end, a child that dies
        // without printing would leave read() blocked. Once it is closed, read() gives 0 and the
        // assertion fails.
        close(output[1]);
        // Zeroed, and read with one byte to spare, so that the text stays terminated for strrchr.
        char line[100] = {};
        ASSERT_GT(read(output[0], line, sizeof line - 1), 0);
        close(output[0]);
        // Takes the number after the last colon, and stoi stops at the first character that is no
        // digit: a line ending in ":40123/" gives 40123.
        m_port = std::stoi(std::strrchr(line, ':') + 1);
    }

    /// Gives the program's wait status.
    int stop(int signal)
    {
        int status = 0;
        // The id is taken out before the signal is sent, so a second call signals nothing and
        // gives 0. The check also keeps out the -1 of a failed fork, which kill() would take as
        // every process it may reach.
        if (const pid_t process = std::exchange(m_process, 0); process > 0) {
            kill(process, signal);
            waitpid(process, &status, 0);
        }
        return status;
    }

    // Opens a new connection for each call, so several threads may post at once. Status 0 stands
    // for no HTTP answer at all, such as when the server has died, and so differs from every real
    // status.
    Server::Reply post(const std::string& body, const httplib::Headers& headers = {}) const
    {
        const auto result = httplib::Client("127.0.0.1", m_port).Post("/", headers, body, "application/octet-stream");
        return result ? Server::Reply{result->status, result->body} : Server::Reply{0};
    }

    // Only the framing is wanted here, so the client gets a transport that sends nothing; the
    // tests send the bytes themselves.
    static std::string guestLogin()
    {
        Loginclientloginvalidaterequest guest;
        guest.set_isuuid(true);
        return WireClient([](const std::string&) { return Server::Reply{}; }).frame(MessageId::ValidateRequest, guest);
    }

    static std::string identityOf(int login) { return "player" + std::to_string(login); }

    // The client posts through this fixture and reads m_port at each request, so it goes on
    // working after a restart on another port. It must not outlive the fixture.
    WireClient connect()
    {
        WireClient client([this](const std::string& body) { return post(body); });
        EXPECT_TRUE(client.logIn("4711"));
        return client;
    }

    // Zero while no program is running.
    pid_t m_process = 0;
    // Set anew by each start(), since port 0 lets the system choose a free one.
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
    // No battle has been begun yet, so there is nothing to report on.
    EXPECT_EQ(post(reportOf(client, 0, lives)).status, Status::Conflict);

    EXPECT_EQ(post(spendOn(client, 0)).status, Status::Ok);
    // A copy with one bit of its token flipped; the real client keeps its own. The forged report
    // must not use up the battle, because the true report comes after it.
    WireClient forger = client;
    forger.token ^= 1;
    EXPECT_EQ(post(reportOf(forger, 0, lives)).status, Status::Forbidden);
    // Framed once and posted twice: the same bytes must bring the same answer without a second
    // reward. The report after that is framed anew, so it counts as a new request and finds the
    // battle over.
    const std::string victory = reportOf(client, 0, lives);
    const std::string answer = post(victory).body;
    EXPECT_EQ(post(victory).body, answer);
    EXPECT_EQ(post(reportOf(client, 0, lives)).status, Status::Conflict);

    // The reward of 300 is there once, in spite of the forged, repeated and late reports.
    EXPECT_EQ(saved(client).gold, gold + 300);
    EXPECT_EQ(stop(SIGTERM), 0);
}

// Kills the server at an arbitrary moment in a stream of requests. What was answered must still be
// there, and the request in flight must count once, whether or not it had been carried out before
// the kill.
TEST_F(ServerOverHttp, AKillLosesNothingThatWasAnswered)
{
    ASSERT_NO_FATAL_FAILURE(start());
    WireClient client = connect();
    const int gold = saved(client).gold;
    // A battle is under way when the server dies, and is reported once it is back.
    ASSERT_EQ(post(spendOn(client, 0)).status, Status::Ok);
    Logicclientloginusedgoldrequest oneGold;
    // A count of -1 spends one gold, as the sum at the end of the test shows.
    oneGold.set_goldcount(-1);

    std::atomic<int> answered = 0;
    // Ends the wait below if the requests fail before 20 were answered, which would otherwise spin
    // for ever.
    std::atomic<bool> hasFailed = false;
    std::string unanswered;
    std::thread playing([&] {
        // The frame is stored before it is posted, so when the loop ends the string holds the very
        // request that got no Ok. The main thread reads it only after the join.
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
    // Sends the same bytes again, as a client does that got no answer.
    EXPECT_EQ(post(unanswered).status, Status::Ok);
    EXPECT_GE(answered, 20);
    EXPECT_EQ(post(reportOf(client, 0, tables().levels.at(0).lives)).status, Status::Ok);
    const Player player = saved(client);
    // With 25 answered requests, the gold is 25 less for those, 1 less for the one sent again and
    // 300 more for the victory: 274 above the start.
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
    // The time includes opening a connection, since post() makes a new one for each request.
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
    // 40 rounds of 8 requests give 320 values, so this puts the value of rank 160 in its place and
    // leaves the rest unsorted.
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
    // Logs in as a guest with the given headers and gives the address from the answer. With no
    // headers of its own, httplib names the host and port that it connected to.
    const auto addressWith = [&](const httplib::Headers& headers) {
        WireClient client([&](const std::string& body) { return post(body, headers); });
        return client.ask<Clientclientloginvalidateresponse>(MessageId::ValidateRequest, guest).address();
    };
    EXPECT_EQ(addressWith({}), "http://127.0.0.1:" + std::to_string(m_port) + "/");
    EXPECT_EQ(addressWith({{"Host", "vale.example"}, {"X-Forwarded-Proto", "https"}}), "https://vale.example/");
}

// Compares the raw start of each reply, so the status line and the order and set of the headers
// are all fixed. The bodies are not compared.
TEST_F(ServerOverHttp, RefusalsAndRepliesKeepTheirForm)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Hides the fixture's post() within this test: it builds the text of a request and sends
    // nothing.
    const auto post = [](const std::string& headers, const std::string& body) {
        return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    };
    const std::string login = guestLogin();
    // One byte over the bound, so that it tests the limit itself.
    const std::string tooLong(Server::MaxRequestBytes + 1, 'x');
    // Sends the body as one chunk, with its size in hexadecimal as HTTP asks, followed by the
    // empty chunk that ends it: 255 bytes are announced as "ff".
    const auto chunked = [](const std::string& body) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", body.size());
        return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(size) + body +
               "\r\n0\r\n\r\n";
    };
    // Many short fields that together pass 78 KiB, so that the size of the whole header is at
    // fault and not that of a single line.
    std::string manyFields;
    for (int field = 0; manyFields.size() <= 78 * 1024; ++field) {
        manyFields += "X-Field-" + std::to_string(field) + ": " + std::string(100, 'v') + "\r\n";
    }
    // The HTTP layer's own refusals come without the content type of the game's replies.
    const std::string refused = "Connection: close\r\nContent-Length: N\r\n\r\n";
    const std::string answered =
        "Connection: close\r\nContent-Length: N\r\nContent-Type: application/octet-stream\r\n\r\n";
    const struct {
        std::string request;
        std::string replyStart;
    } cases[] = {
        {post("", login), "HTTP/1.1 200 OK\r\n" + answered},
        {post("Content-Encoding: gzip\r\n", deflated(login, Framing::Gzip)), "HTTP/1.1 200 OK\r\n" + answered},
        {post("Content-Encoding: br\r\n", brotlied(login)), "HTTP/1.1 200 OK\r\n" + answered},
        {chunked(login), "HTTP/1.1 200 OK\r\n" + answered},
        {post("Expect: 100-continue\r\n", login), "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n" + answered},
        // A client of HTTP/1.0 knows no interim answer.
        {"POST / HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: " + std::to_string(login.size()) + "\r\n\r\n" +
             login,
         "HTTP/1.1 200 OK\r\n" + answered},
        {post("", ""), "HTTP/1.1 400 Bad Request\r\n" + answered},
        {post("", "garbage"), "HTTP/1.1 404 Not Found\r\n" + answered},
        {post("", tooLong), "HTTP/1.1 400 Bad Request\r\n" + refused},
        {chunked(tooLong), "HTTP/1.1 400 Bad Request\r\n" + refused},
        {post("Content-Encoding: gzip\r\n", deflated(tooLong, Framing::Gzip)),
         "HTTP/1.1 400 Bad Request\r\n" + refused},
        {post("Content-Encoding: gzip\r\n", "garbage"), "HTTP/1.1 400 Bad Request\r\n" + refused},
        {post("Content-Type: multipart/form-data; boundary=x\r\n", login), "HTTP/1.1 400 Bad Request\r\n" + refused},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 404 Not Found\r\n" + refused},
        {"POST /other HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 404 Not Found\r\n" + refused},
        {"POST /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 414 URI Too Long\r\n" + refused},
        {post("X-Long: " + std::string(9000, 'a') + "\r\n", login),
         "HTTP/1.1 431 Request Header Fields Too Large\r\n" + refused},
        {post("X-Long: " + std::string(70'000, 'a') + "\r\n", login),
         "HTTP/1.1 431 Request Header Fields Too Large\r\n" + refused},
        // Over the bound of the whole header, however it is cut into reads.
        {post(manyFields, login), "HTTP/1.1 400 Bad Request\r\n" + refused},
        {"HELLO\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n" + refused},
    };
    // Lengths differ from case to case, so each is replaced by N before the comparison.
    const std::regex length("Content-Length: [0-9]+");
    for (const auto& [request, replyStart] : cases) {
        RawConnection connection(m_port);
        connection.send(request);
        const std::string reply = std::regex_replace(connection.receiveAll(5s), length, "Content-Length: N");
        EXPECT_TRUE(reply.starts_with(replyStart)) << request.substr(0, 60) << "\nwas answered\n"
                                                   << reply.substr(0, 200);
    }
}

TEST_F(ServerOverHttp, AClientThatGoesOnSendingAfterItsRefusalIsCutOffSoon)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string oneGibibyte = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1073741824\r\n\r\n";
    const std::string noSuchPath = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The first is refused for the length it announces, before its body has come. The second is a
    // complete request, so whatever follows it is surplus.
    for (const std::string& refused : {oneGibibyte, noSuchPath}) {
        RawConnection client(m_port);
        client.send(refused);
        // Far more than the server reads after a refusal: it closes, and the sending fails, long before the end.
        const std::string more(64 * 1024, 'x');
        // 1024 blocks of 64 KiB make 64 MiB, far less than the announced 1 GiB, so a close cannot
        // come from the body having ended.
        constexpr int Rounds = 1024;
        int sent = 0;
        while (sent < Rounds && client.send(more)) {
            ++sent;
        }
        EXPECT_LT(sent, Rounds) << refused.substr(0, 40);
    }
    EXPECT_EQ(post(guestLogin()).status, Status::Ok);
}

TEST_F(ServerOverHttp, ADeadlineThatTheClockCannotCountIsRefused)
{
    // Two values too large and two that are not positive. The program is run without start(),
    // because it must exit with an error instead of printing a port.
    for (const std::string deadline : {"1e300", "1e12", "0", "-1"}) {
        ChildProgram server({VALE_BUILD_DIR "/bin/vale-server", "--port", "0", "--data-dir", m_dataDir.string(),
                             "--deadline", deadline},
                            (m_dataDir / "output.txt").string());
        EXPECT_GT(server.exitCode(), 0) << deadline;
        EXPECT_THAT(server.output(), testing::HasSubstr("--deadline")) << deadline;
    }
}

TEST_F(ServerOverHttp, ARequestThatIsNotInWholeByItsDeadlineIsCutOff)
{
    ASSERT_NO_FATAL_FAILURE(start({"--deadline", "1"}));
    // Sends nothing at all, to show that the deadline also runs for a connection without a first
    // byte.
    RawConnection silent(m_port);
    RawConnection slow(m_port);
    // Read after the connections were opened, so the server may have begun to count slightly
    // earlier. The lower bound below is therefore 900 ms and not the full second.
    const auto started = std::chrono::steady_clock::now();
    slow.send("POST / HTTP/1.1\r\n");
    // A line each 200 ms, which would finish the header only after 6 s.
    constexpr int Lines = 30;
    int linesSent = 0;
    // The check for closing is also the pause between two lines.
    while (linesSent < Lines && !slow.isClosed(200ms)) {
        slow.send("X-Line: more\r\n");
        ++linesSent;
    }
    EXPECT_LT(linesSent, Lines);
    // The deadline is for the whole request, not for each line.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 900ms);
    EXPECT_TRUE(silent.isClosed(2s));
    EXPECT_EQ(post(guestLogin()).status, Status::Ok);
}

TEST_F(ServerOverHttp, SlowAndSilentConnectionsKeepNobodyWaiting)
{
    ASSERT_NO_FATAL_FAILURE(start());
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int connection = 0; connection < 40; ++connection) {
        idle.push_back(std::make_unique<RawConnection>(m_port));
        // Half of the connections stop in the middle of a header, and the other half send nothing.
        if (connection % 2 == 0) {
            idle.back()->send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
    }
    httplib::Client honest("127.0.0.1", m_port);
    // Makes the test fail after 3 s, where a server held up by the idle connections would keep it
    // waiting longer.
    honest.set_read_timeout(3s);
    const auto result = honest.Post("/", guestLogin(), "application/octet-stream");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, Status::Ok);
    // They were not dropped to make room: each keeps its connection until its own deadline.
    EXPECT_TRUE(std::ranges::none_of(idle, [](const auto& connection) { return connection->isClosed(0ms); }));
}

TEST_F(ServerOverHttp, RegistrationsOfOneNameThatRaceMakeOneAccount)
{
    ASSERT_NO_FATAL_FAILURE(start());
    constexpr int Racers = 6;
    std::atomic<int> accepted = 0;
    std::atomic<int> taken = 0;
    std::vector<std::thread> racers;
    for (int racer = 0; racer < Racers; ++racer) {
        // The number is captured by value, since the loop changes it while the threads run. It
        // gives each racer its own password, so these are rival registrations and not repeats of
        // one request.
        racers.emplace_back([&, racer] {
            Loginclientloginregisterrequest request;
            request.set_userid("ann");
            request.set_pwd("password" + std::to_string(racer));
            WireClient client([this](const std::string& body) { return post(body); });
            const int state =
                client.ask<Clientclientloginregisterresponse>(MessageId::RegisterRequest, request).state();
            // Every state but 0 counts as taken, so the two counters add up to the number of
            // racers.
            ++(state == 0 ? accepted : taken);
        });
    }
    for (auto& racer : racers) {
        racer.join();
    }
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(taken, Racers - 1);
}

TEST_F(ServerOverHttp, AStopAnswersEveryRequestThatItHasReadAndWaitsOnlyForTheHashesUnderWay)
{
    // Long enough that the silent connection does not run out by itself during the test; its
    // closing at the end is then the work of the stop.
    ASSERT_NO_FATAL_FAILURE(start({"--deadline", "30"}));
    // Each needs a password hashed, and they are many more than the hashes that run at once.
    constexpr int Logins = 48;
    std::vector<std::unique_ptr<RawConnection>> logins;
    for (int login = 0; login < Logins; ++login) {
        logins.push_back(std::make_unique<RawConnection>(m_port));
        logins.back()->send(postRequest(storeLogin(identityOf(login))));
    }
    RawConnection silent(m_port);
    // The server reads its connections in the order that they came, so once a request that came after all of the
    // logins is answered, every login has been read whole.
    RawConnection last(m_port);
    last.send(postRequest(guestLogin()));
    ASSERT_TRUE(last.receiveAll(30s).starts_with("HTTP/1.1 200 OK\r\n"));

    const auto stopping = std::chrono::steady_clock::now();
    // Returns only once the program has exited, so the answers read below were all sent before
    // that.
    EXPECT_EQ(stop(SIGTERM), 0);
    // Not the 30 s that a client which keeps its connection open could hold it up, nor the time for all the hashes.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 10s);
    int unavailable = 0;
    for (int login = 0; login < Logins; ++login) {
        const std::string answer = logins[login]->receiveAll(1s);
        const bool isAccepted = answer.starts_with("HTTP/1.1 200 OK\r\n");
        const bool isUnavailable = answer.starts_with("HTTP/1.1 503 Service Unavailable\r\n");
        EXPECT_TRUE(isAccepted || isUnavailable) << answer.substr(0, 100);
        unavailable += isUnavailable;
        // A login that was not taken up wrote nothing.
        EXPECT_EQ(m_server.findPlayer(identityOf(login)).has_value(), isAccepted) << login;
    }
    // Shows that the stop came while logins were still waiting. Had all 48 been hashed by then,
    // the test would say nothing about those that are turned away.
    EXPECT_GT(unavailable, 0);
    EXPECT_TRUE(silent.isClosed(1s));
}

} // namespace
