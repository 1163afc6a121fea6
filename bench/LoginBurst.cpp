// A burst of password logins against a player who is already in. The logins are driven by one poll loop on this
// thread; the player sends its requests on a thread of its own.
#include "Figures.h"
#include "ServerCases.h"
#include "WireSession.h"

#include <poll.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int Logins = 256;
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

/// Sends all the logins at once and waits for their answers, or for the cap.
std::vector<std::unique_ptr<Exchange>> burst(int port, Clock::time_point capAt)
{
    std::vector<std::unique_ptr<Exchange>> logins;
    for (int i = 0; i < Logins; ++i) {
        const std::string number = std::to_string(i + 1);
        logins.push_back(
            std::make_unique<Exchange>(port, WireSession::passwordLogin("burst" + number, "pass" + number)));
    }
    for (auto& login : logins) {
        login->start();
    }
    std::vector<pollfd> waiting;
    std::vector<Exchange*> owners;
    for (;;) {
        waiting.clear();
        owners.clear();
        for (auto& login : logins) {
            if (!login->isDone()) {
                waiting.push_back({.fd = login->socket(), .events = login->events(), .revents = 0});
                owners.push_back(login.get());
            }
        }
        if (waiting.empty()) {
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(capAt - Clock::now()).count();
        if (left <= 0) {
            for (Exchange* login : owners) {
                login->giveUp();
            }
            break;
        }
        poll(waiting.data(), waiting.size(), static_cast<int>(left) + 1);
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            owners[i]->onReady(waiting[i].revents);
        }
    }
    return logins;
}

void reportLogins(const std::vector<std::unique_ptr<Exchange>>& logins, Clock::time_point start)
{
    int accepted = 0;
    int refused = 0;
    int reset = 0;
    int failed = 0;
    int late = 0;
    Clock::time_point lastAccepted = start;
    for (const auto& login : logins) {
        const Answer& answer = login->answer();
        switch (answer.outcome) {
        case Answer::Outcome::Answered:
            if (WireSession::loginState(answer) == 0) {
                ++accepted;
                lastAccepted = std::max(lastAccepted, answer.endedAt);
            } else {
                ++refused;
            }
            break;
        case Answer::Outcome::Reset: ++reset; break;
        case Answer::Outcome::Late: ++late; break;
        default: ++failed; break;
        }
    }
    const double taken = secondsBetween(start, lastAccepted);
    printFigure("logins accepted", countOf(accepted, Logins));
    printFigure("logins refused", std::to_string(refused) + " (a state or HTTP status other than acceptance)");
    printFigure("logins reset", std::to_string(reset));
    printFigure("logins cut or unreachable", std::to_string(failed));
    printFigure("logins not answered within the cap", std::to_string(late));
    printFigure("time to the last acceptance", seconds(taken) + " from the first connect");
    std::array<char, 32> rate{};
    std::snprintf(rate.data(), rate.size(), "%.1f", taken > 0 ? accepted / taken : 0.0);
    printFigure("logins per second", rate.data());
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

void measureLoginBurst(int port)
{
    printTitle("login burst: " + std::to_string(Logins) +
               " password logins for new accounts at once, a player asks every " +
               std::to_string(std::chrono::milliseconds(PlayPace).count()) + " ms meanwhile");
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
    const auto burstStart = Clock::now();
    const auto logins = burst(port, capAt);
    const auto burstEnd = Clock::now();
    const auto overflowsAfter = listenOverflows();
    player.stop();

    reportLogins(logins, burstStart);
    printFigure("full listen queue, by the kernel's count",
                overflowsBefore && overflowsAfter ? std::to_string(*overflowsAfter - *overflowsBefore) + " connections"
                                                  : "unknown");
    reportPlayer(player.answers(), burstStart, burstEnd);
    printFigure("case time",
                seconds(secondsBetween(start, Clock::now())) + (burstEnd >= capAt ? ", ended by its cap" : ""));
}
