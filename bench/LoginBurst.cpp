// A burst of password logins against a player who is already in. The logins are driven by one poll loop on this
// thread; the player sends its requests on a thread of its own. The login rate is set beside libsodium's own.
#include "Figures.h"
#include "HashRate.h"
#include "LoginCrowd.h"
#include "ServerCases.h"
#include "ServerProcess.h"
#include "WireSession.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto PlayPace = 20ms;
/// The answers that the player gets before the burst, so that its session is in full swing.
constexpr int WarmUpAnswers = 10;
constexpr auto WarmUpPatience = 10s;

/// The kernel's count, for the whole machine, of connections that found a listening socket's queue full; none if it
/// cannot be read.
std::optional<long> listenOverflows()
{
    std::ifstream netstat("/proc/net/netstat");
    std::string names;
    std::string values;
    while (std::getline(netstat, names) && std::getline(netstat, values)) {
        std::istringstream name(names);
        std::istringstream value(values);
        // Each pair of lines starts with the group's name, as "TcpExt:".
        std::string field;
        name >> field;
        value >> field;
        long number = 0;
        while (name >> field && value >> number) {
            if (field == "ListenOverflows") {
                return number;
            }
        }
    }
    return std::nullopt;
}

/// A session's requests, each sent a pace after the one before or on its answer, whichever is later.
class PlayingClient {
public:
    PlayingClient(int port, WireSession session, Clock::time_point capAt)
        : m_port(port), m_session(session), m_capAt(capAt), m_thread([this] { play(); })
    {
    }
    ~PlayingClient() { stop(); }
    PlayingClient(const PlayingClient&) = delete;
    PlayingClient& operator=(const PlayingClient&) = delete;

    void stop()
    {
        m_isStopping = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    int answerCount()
    {
        const std::scoped_lock lock(m_mutex);
        return static_cast<int>(m_answers.size());
    }
    /// Once stopped.
    const std::vector<Answer>& answers() const { return m_answers; }

private:
    void play()
    {
        auto next = Clock::now();
        while (!m_isStopping && Clock::now() < m_capAt) {
            std::this_thread::sleep_until(next);
            next = Clock::now() + PlayPace;
            Answer answer = post(m_port, m_session.nextRequest(), m_capAt);
            const std::scoped_lock lock(m_mutex);
            m_answers.push_back(std::move(answer));
        }
    }

    int m_port;
    WireSession m_session;
    Clock::time_point m_capAt;
    std::atomic<bool> m_isStopping = false;
    std::mutex m_mutex;
    std::vector<Answer> m_answers;
    std::jthread m_thread;
};

std::string decimal(double value, int places)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", places, value);
    return text.data();
}

void reportLogins(const LoginCrowd& logins)
{
    const LoginCrowd::Tally tally = logins.tally();
    const double taken = secondsBetween(logins.startedAt(), tally.lastAcceptedAt);
    const double perSecond = taken > 0 ? tally.accepted / taken : 0.0;
    printFigure("logins accepted", countOf(tally.accepted, logins.size()));
    printFigure("logins answered 503",
                std::to_string(tally.busy) + (tally.busy > 0 ? ", the slowest in " + seconds(tally.slowestBusy) : ""));
    printFigure("logins refused otherwise",
                std::to_string(tally.failed + tally.otherwise) + " (a state or another HTTP status)");
    printFigure("logins cut or unreachable", std::to_string(tally.cut));
    printFigure("logins reset", std::to_string(tally.reset));
    printFigure("logins not answered within the cap", std::to_string(tally.late));
    printFigure("time to the last acceptance", seconds(taken) + " from the first connect");
    printFigure("logins per second", decimal(perSecond, 1));
    const HashRate& yardstick = libsodiumRate();
    printFigure("libsodium's crypto_pwhash_str, this run", yardstick.text());
    printFigure("login rate against libsodium's",
                yardstick.perSecond > 0 ? decimal(perSecond / yardstick.perSecond, 2) + " times libsodium's"
                                        : "unknown");
}

/// The player's answers to the requests that were in flight at any time during the burst.
void reportPlayer(const std::vector<Answer>& answers, Clock::time_point start, Clock::time_point end)
{
    const auto tally = WireSession::tally(
        answers, [&](const Answer& answer) { return answer.endedAt >= start && answer.sentAt <= end; });
    const auto& [answered, failed, late] = tally;
    const auto figure = [&tally](double share) {
        return tally.replySeconds.empty() ? "none" : seconds(percentile(tally.replySeconds, share));
    };
    printFigure("player's answers during the burst",
                std::to_string(answered.size()) + ", " + std::to_string(failed) + " failed or refused");
    printFigure("player's answer, 50th percentile", figure(0.5));
    printFigure("player's answer, 99th percentile", figure(0.99));
    printFigure("player's worst answer", late ? "no answer within " + seconds(late->seconds()) : figure(1));
}

} // namespace

void measureLoginBurst(ServerProcess& server, int count)
{
    printTitle("login burst: " + std::to_string(count) +
               " password logins for new accounts at once, a player asks every " +
               std::to_string(std::chrono::milliseconds(PlayPace).count()) + " ms meanwhile");
    const int port = server.port();
    const auto start = Clock::now();
    const auto capAt = start + CaseCap;
    const auto session = WireSession::open(post(port, WireSession::guestLogin(), capAt));
    if (!session) {
        printFigure("player's login", "refused or not answered");
        return;
    }
    PlayingClient player(port, *session, capAt);
    while (player.answerCount() < WarmUpAnswers && Clock::now() - start < WarmUpPatience) {
        std::this_thread::sleep_for(PlayPace);
    }

    const auto overflowsBefore = listenOverflows();
    LoginCrowd logins(port, count, "burst");
    logins.start();
    if (!logins.driveUntil(capAt)) {
        logins.giveUp();
    }
    const auto burstEnd = Clock::now();
    const auto overflowsAfter = listenOverflows();
    player.stop();

    reportLogins(logins);
    printFigure("full listen queue, by the kernel's count",
                overflowsBefore && overflowsAfter ? std::to_string(*overflowsAfter - *overflowsBefore) + " connections"
                                                  : "unknown");
    reportPlayer(player.answers(), logins.startedAt(), burstEnd);
    printFigure("case time",
                seconds(secondsBetween(start, Clock::now())) + (burstEnd >= capAt ? ", ended by its cap" : ""));
}
