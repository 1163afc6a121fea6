// A SIGTERM that comes while a crowd of password logins waits: how long the server takes to end, and whether what it
// stored agrees with what it answered. The logins are driven on this thread; the stop is sent and timed on another.
#include "Figures.h"
#include "LoginCrowd.h"
#include "ServerCases.h"
#include "ServerProcess.h"
#include "StoredAccounts.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int Logins = 1000;
constexpr auto StopAfter = 2s;
/// A stop that waits for every queued hash takes tens of seconds; it is timed to its end rather than cut short.
constexpr auto ExitPatience = 60s;

void reportAnswers(const LoginCrowd& logins)
{
    const LoginCrowd::Tally tally = logins.tally();
    printFigure("logins answered 200", countOf(tally.accepted, logins.size()));
    printFigure("logins answered 503", std::to_string(tally.busy));
    printFigure("logins answered otherwise", std::to_string(tally.failed + tally.otherwise));
    printFigure("logins that got no answer", tally.unansweredText());
}

/// Read once the server has ended.
void reportStored(const ServerProcess& server, const LoginCrowd& logins)
{
    const auto stored = storedAccounts(server.dataFolder(), logins);
    int count = 0;
    int storedUnanswered = 0;
    int answeredUnstored = 0;
    for (int i = 0; stored && i < logins.size(); ++i) {
        const bool isStored = (*stored)[static_cast<std::size_t>(i)];
        count += isStored;
        storedUnanswered += isStored && !logins.isAccepted(i);
        answeredUnstored += !isStored && logins.isAccepted(i);
    }
    const auto figure = [&stored](int value) { return stored ? std::to_string(value) : "the store cannot be read"; };
    printFigure("accounts stored", figure(count));
    printFigure("accounts stored without a 200", figure(storedUnanswered));
    printFigure("logins answered 200 but not stored", figure(answeredUnstored));
}

} // namespace

void measureStopDuringBurst(ServerProcess& server)
{
    printTitle("stop during a burst: SIGTERM " + std::to_string(std::chrono::seconds(StopAfter).count()) + " s after " +
               std::to_string(Logins) + " password logins for new accounts were sent at once");
    const auto start = Clock::now();
    const auto capAt = start + CaseCap;
    LoginCrowd logins(server.port(), Logins, "stopped");
    logins.start();
    // The server is left to the stopping thread until it has ended.
    std::jthread stopping([&server, stopAt = logins.startedAt() + StopAfter] {
        std::this_thread::sleep_until(stopAt);
        server.stop(ExitPatience);
    });
    if (!logins.driveUntil(capAt)) {
        logins.giveUp();
    }
    stopping.join();

    printFigure("exit after the SIGTERM", server.stop().text());
    reportAnswers(logins);
    reportStored(server, logins);
    printFigure("case time",
                seconds(secondsBetween(start, Clock::now())) + (Clock::now() >= capAt ? ", ended by its cap" : ""));
}
