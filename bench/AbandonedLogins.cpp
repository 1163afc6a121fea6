// A crowd of password logins whose clients go a second after sending them, as players who gave up would, and one honest
// login right after: whether the server spends its time on logins that nobody waits for any more.
#include "Figures.h"
#include "LoginCrowd.h"
#include "ServerCases.h"
#include "ServerProcess.h"
#include "StoredAccounts.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int Logins = 1000;
constexpr auto Patience = 1s;

void reportAbandoned(const LoginCrowd& logins)
{
    const LoginCrowd::Tally tally = logins.tally();
    printFigure("logins answered before their clients went",
                std::to_string(tally.answered()) + ", " + std::to_string(tally.busy) + " of them 503");
    printFigure("logins their clients closed unanswered", countOf(tally.abandoned, logins.size()));
    printFigure("logins cut or reset before that", std::to_string(tally.cut + tally.reset));
}

/// Read once the server has ended.
void reportStored(const ServerProcess& server, const LoginCrowd& abandoned, const LoginCrowd& honest)
{
    const auto stored = storedAccounts(server.dataFolder(), abandoned);
    const auto honestStored = storedAccounts(server.dataFolder(), honest);
    if (!stored || !honestStored) {
        printFigure("accounts stored in all", "the store cannot be read");
        return;
    }
    const auto count = std::ranges::count(*stored, true);
    printFigure("accounts stored in all", std::to_string(count + std::ranges::count(*honestStored, true)) + ", " +
                                              std::to_string(count) + " of them for abandoned logins");
}

} // namespace

void measureAbandonedLogins(ServerProcess& server)
{
    printTitle("abandoned logins: " + std::to_string(Logins) +
               " password logins for new accounts at once, closed by their clients after " +
               std::to_string(std::chrono::seconds(Patience).count()) + " s, then one honest login");
    const auto start = Clock::now();
    const auto capAt = start + CaseCap;
    LoginCrowd abandoned(server.port(), Logins, "abandoned");
    abandoned.start();
    abandoned.driveUntil(abandoned.startedAt() + Patience);
    abandoned.abandon();
    reportAbandoned(abandoned);

    LoginCrowd honest(server.port(), 1, "honest");
    honest.start();
    if (!honest.driveUntil(capAt)) {
        honest.giveUp();
    }
    printFigure("honest login sent next", honest.describe(0));
    server.stop();
    reportStored(server, abandoned, honest);
    printFigure("case time",
                seconds(secondsBetween(start, Clock::now())) + (Clock::now() >= capAt ? ", ended by its cap" : ""));
}
