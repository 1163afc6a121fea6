// Slow and silent connections against an honest player. The connections are driven by one poll loop on this thread; the
// honest player waits for its answers on a thread of its own.
#include "Figures.h"
#include "ServerCases.h"
#include "ServerProcess.h"
#include "WireSession.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int SlowCount = 1000;
constexpr int SilentCount = 1000;
constexpr int HonestRequests = 10;
constexpr auto HonestPace = 1s;
constexpr auto LinePace = 500ms;
constexpr auto Tick = 20ms;
/// How long the connections may take to be made before the honest player starts anyway.
constexpr auto OpeningPatience = 10s;
/// How long the connections are watched once the honest player starts: enough to see them closed at a deadline of
/// 10 s or so. The case ends sooner when all are closed, but not before the honest player is done.
constexpr auto Watch = 30s;

/// A line of a valid request's header; after the real ones come made-up fields, so that the header never ends.
std::string headerLine(int index, int port)
{
    switch (index) {
    case 0: return "POST / HTTP/1.1\r\n";
    case 1: return "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    case 2: return "Content-Type: application/octet-stream\r\n";
    case 3: return "Content-Length: 32\r\n";
    default: return "X-Line-" + std::to_string(index) + ": " + std::to_string(index) + "\r\n";
    }
}

/// A connection that sends a request's header a line at a time and never ends it, or one that says nothing.
struct Lingering {
    enum class State { Connecting, Open, Closed, Unreachable };

    bool isSlow = false;
    int socket = -1;
    State state = State::Connecting;
    Clock::time_point connectedAt;
    Clock::time_point closedAt;
    Clock::time_point nextLineAt;
    int linesSent = 0;
    /// Closed by a reset rather than in order.
    bool wasReset = false;

    void close()
    {
        if (socket >= 0) {
            ::close(socket);
            socket = -1;
        }
    }
    void end(State ending, Clock::time_point now)
    {
        state = ending;
        closedAt = now;
        close();
    }

    void onReady(short revents, Clock::time_point now)
    {
        if (state == State::Connecting) {
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) {
                end(State::Unreachable, now);
                return;
            }
            state = State::Open;
            connectedAt = now;
            nextLineAt = now;
            return;
        }
        // Whatever the server says, only its closing matters here.
        std::array<char, 4096> scratch{};
        const ssize_t got = recv(socket, scratch.data(), scratch.size(), 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR) || (revents & (POLLHUP | POLLERR)) != 0) {
            wasReset = got < 0 && errno == ECONNRESET;
            end(State::Closed, now);
        }
    }

    void sendDueLine(int port, Clock::time_point now)
    {
        if (!isSlow || state != State::Open || now < nextLineAt) {
            return;
        }
        const std::string line = headerLine(linesSent, port);
        const ssize_t sent = send(socket, line.data(), line.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            wasReset = errno == ECONNRESET || errno == EPIPE;
            end(State::Closed, now);
            return;
        }
        // A line that did not fit is not resent: on loopback that never happens with a few bytes a second.
        ++linesSent;
        nextLineAt += LinePace;
    }
};

/// All the connections, closed with it.
class Crowd {
public:
    explicit Crowd(int port) : m_port(port)
    {
        m_connections.resize(SlowCount + SilentCount);
        for (std::size_t i = 0; i < m_connections.size(); ++i) {
            Lingering& connection = m_connections[i];
            connection.isSlow = i < SlowCount;
            connection.socket = connectToLoopback(port);
            if (connection.socket < 0) {
                connection.end(Lingering::State::Unreachable, Clock::now());
            }
        }
    }
    ~Crowd()
    {
        for (Lingering& connection : m_connections) {
            connection.close();
        }
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Waits a tick for what the sockets have to say and sends the lines that are due.
    void drive()
    {
        m_waiting.clear();
        m_owners.clear();
        for (Lingering& connection : m_connections) {
            if (connection.state == Lingering::State::Connecting || connection.state == Lingering::State::Open) {
                const short events = connection.state == Lingering::State::Connecting ? POLLOUT : POLLIN;
                m_waiting.push_back({.fd = connection.socket, .events = events, .revents = 0});
                m_owners.push_back(&connection);
            }
        }
        poll(m_waiting.data(), m_waiting.size(), static_cast<int>(std::chrono::milliseconds(Tick).count()));
        const auto now = Clock::now();
        for (std::size_t i = 0; i < m_waiting.size(); ++i) {
            if (m_waiting[i].revents != 0) {
                m_owners[i]->onReady(m_waiting[i].revents, now);
            }
        }
        for (Lingering& connection : m_connections) {
            connection.sendDueLine(m_port, now);
        }
    }

    int count(Lingering::State state) const
    {
        return static_cast<int>(
            std::ranges::count_if(m_connections, [state](const Lingering& c) { return c.state == state; }));
    }
    bool isSettled() const { return count(Lingering::State::Connecting) + count(Lingering::State::Open) == 0; }

    /// The figures of the slow or the silent ones.
    void report(bool isSlow, const std::string& name, Clock::time_point end) const
    {
        std::vector<double> closedAfter;
        std::vector<double> openFor;
        int made = 0;
        int connecting = 0;
        int reset = 0;
        for (const Lingering& connection : m_connections) {
            if (connection.isSlow != isSlow) {
                continue;
            }
            made += connection.state == Lingering::State::Open || connection.state == Lingering::State::Closed;
            connecting += connection.state == Lingering::State::Connecting;
            if (connection.state == Lingering::State::Closed) {
                reset += connection.wasReset;
                closedAfter.push_back(secondsBetween(connection.connectedAt, connection.closedAt));
            } else if (connection.state == Lingering::State::Open) {
                openFor.push_back(secondsBetween(connection.connectedAt, end));
            }
        }
        const int total = isSlow ? SlowCount : SilentCount;
        printFigure(name + " made",
                    countOf(made, total) + ", " + std::to_string(connecting) + " still connecting at the end");
        printFigure(name + " closed by the server",
                    countOf(closedAfter.size(), made) + ", " + std::to_string(reset) + " of them by a reset");
        printFigure(name + " open, connect to close", closedAfter.empty()
                                                          ? "none closed"
                                                          : "min " + seconds(percentile(closedAfter, 0)) + ", median " +
                                                                seconds(percentile(closedAfter, 0.5)) + ", max " +
                                                                seconds(percentile(closedAfter, 1)));
        printFigure(name + " still open at the end",
                    std::to_string(openFor.size()) +
                        (openFor.empty() ? "" : ", open for " + seconds(percentile(openFor, 0)) + " or more"));
    }

private:
    int m_port;
    std::vector<Lingering> m_connections;
    std::vector<pollfd> m_waiting;
    std::vector<Lingering*> m_owners;
};

void reportHonest(const std::vector<Answer>& answers)
{
    const auto tally = WireSession::tally(answers);
    const auto& [answered, failed, late] = tally;
    printFigure("honest requests sent", countOf(answers.size(), HonestRequests));
    printFigure("honest requests answered",
                countOf(answered.size(), answers.size()) + ", " + std::to_string(failed) + " failed or refused");
    printFigure("worst honest answer", late               ? "no answer within " + seconds(late->seconds())
                                       : answered.empty() ? "none"
                                                          : seconds(percentile(answered, 1)));
    printFigure("median honest answer", answered.empty() ? "none" : seconds(percentile(answered, 0.5)));
}

} // namespace

void measureSlowClients(ServerProcess& server)
{
    const int port = server.port();
    printTitle("slow clients: " + std::to_string(SlowCount) + " send a header line every " +
               std::to_string(std::chrono::milliseconds(LinePace).count()) + " ms, " + std::to_string(SilentCount) +
               " send nothing, an honest player asks " + std::to_string(HonestRequests) + " times");
    const auto start = Clock::now();
    const auto capAt = start + CaseCap;
    auto session = WireSession::open(post(port, WireSession::guestLogin(), capAt));
    if (!session) {
        printFigure("honest login", "refused or not answered");
        return;
    }

    Crowd crowd(port);
    std::vector<Answer> answers;
    std::atomic<bool> isHonestDone = false;
    Clock::time_point honestStart;
    std::jthread honest;
    Clock::time_point now = Clock::now();
    while (now < capAt) {
        crowd.drive();
        now = Clock::now();
        const bool isOpened = crowd.count(Lingering::State::Connecting) == 0 || now - start > OpeningPatience;
        if (isOpened && !honest.joinable()) {
            honestStart = now;
            honest = std::jthread([&, port] {
                for (int i = 0; i < HonestRequests; ++i) {
                    std::this_thread::sleep_until(std::min(honestStart + i * HonestPace, capAt));
                    if (Clock::now() >= capAt) {
                        break;
                    }
                    answers.push_back(post(port, session->nextRequest(), capAt));
                    if (answers.back().outcome == Answer::Outcome::Late) {
                        break;
                    }
                }
                isHonestDone = true;
            });
        }
        if (isHonestDone && (crowd.isSettled() || now - honestStart > Watch)) {
            break;
        }
    }
    if (honest.joinable()) {
        honest.join();
    }
    const auto end = Clock::now();

    reportHonest(answers);
    crowd.report(true, "slow connections", end);
    crowd.report(false, "silent connections", end);
    printFigure("case time", seconds(secondsBetween(start, end)) + (end >= capAt ? ", ended by its cap" : ""));
}
