// Password logins in an address space that has room for about two password hashes beyond what the server already maps:
// whether a hash that cannot get its memory fails alone, and the server runs on and serves the next login.
#include "Figures.h"
#include "LoginCrowd.h"
#include "ServerCases.h"
#include "ServerProcess.h"
#include "WireSession.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int Logins = 16;
constexpr rlim_t Mebibyte = rlim_t{1} << 20;
/// What one password hash needs, at the cost that the server's logins pay.
constexpr rlim_t HashBytes = 64 * Mebibyte;
/// Room for about two and a half hashes.
constexpr rlim_t RoomBytes = 5 * HashBytes / 2;
/// A server that has closed its connections on its way out may not have ended yet.
constexpr auto EndingPatience = 500ms;
constexpr auto EndingPoll = 10ms;

std::string mebibytes(rlim_t bytes)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f MiB", static_cast<double>(bytes) / static_cast<double>(Mebibyte));
    return text.data();
}

/// Limits the server to what it maps now and the room; says what was done.
std::string limitServer(const ServerProcess& server)
{
    const auto mapped = server.addressSpace();
    if (!mapped) {
        return "not set, as its size cannot be read";
    }
    if (!server.limitAddressSpace(*mapped + RoomBytes)) {
        return std::string("not set: ") + std::strerror(errno);
    }
    return mebibytes(*mapped + RoomBytes) + ", for " + mebibytes(*mapped) + " mapped";
}

std::string runningText(ServerProcess& server)
{
    const auto until = Clock::now() + EndingPatience;
    while (server.isRunning() && Clock::now() < until) {
        std::this_thread::sleep_for(EndingPoll);
    }
    return server.isRunning() ? "yes" : "no, it " + server.stop().text();
}

} // namespace

void measureTightMemory(ServerProcess& server)
{
    printTitle("tight memory: the address space limited to what the server maps after a guest login, plus " +
               mebibytes(RoomBytes) + "; then " + std::to_string(Logins) + " password logins at once");
    const auto start = Clock::now();
    const auto capAt = start + CaseCap;
    const bool isWarm = WireSession::open(post(server.port(), WireSession::guestLogin(), capAt)).has_value();
    printFigure("guest login before the limit", isWarm ? "accepted" : "refused or not answered");
    printFigure("address space limit", limitServer(server));

    LoginCrowd logins(server.port(), Logins, "tight");
    logins.start();
    if (!logins.driveUntil(capAt)) {
        logins.giveUp();
    }
    const LoginCrowd::Tally tally = logins.tally();
    printFigure("logins answered 200", countOf(tally.accepted, logins.size()));
    printFigure("logins answered 500", std::to_string(tally.failed));
    printFigure("logins answered otherwise", std::to_string(tally.busy + tally.otherwise));
    printFigure("logins that got no answer", tally.unansweredText());
    printFigure("server running afterwards", runningText(server));

    LoginCrowd after(server.port(), 1, "after");
    after.start();
    if (!after.driveUntil(capAt)) {
        after.giveUp();
    }
    printFigure("password login afterwards, same limit", after.describe(0));
    printFigure("case time",
                seconds(secondsBetween(start, Clock::now())) + (Clock::now() >= capAt ? ", ended by its cap" : ""));
}
