// The seven-day sign-in. The week moves on with each claim, so a day away loses nothing.
#include "proto/client_dailylogin_loginlog_response.pb.h"
#include "proto/client_dailylogin_obtainreward_response.pb.h"
#include "proto/logic_dailylogin_loginlog_request.pb.h"
#include "proto/logic_dailylogin_obtainreward_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

namespace server {
namespace {

// Pays one reward a day, and derives the day of the week from the number of claims instead of the
// calendar. listWeek shows the rewards and the current day, and claimDay accepts only that day.
// Both rest on lastSignInDay and signIns, which must change together.
constexpr int DaysInWeek = 7;

bool hasSignedToday(const Context& context)
{
    return context.player.lastSignInDay >= dayOf(context.now);
}

int weekDayOf(const Context& context)
{
    // Today's claim is taken out so that the day shown stays put until tomorrow. With 7 claims and
    // none today, the result is day 1; after claiming, 8 - 1 gives day 1 again.
    const int earlierClaims = context.player.signIns - (hasSignedToday(context) ? 1 : 0);
    return earlierClaims % DaysInWeek + 1;
}

Clientdailyloginloginlogresponse listWeek(Context& context, const Logicdailyloginloginlogrequest&)
{
    Clientdailyloginloginlogresponse reply;
    for (const auto& [day, reward] : context.tables.signIn) {
        auto* entry = reply.add_dailylog();
        entry->set_weekday(day);
        entry->set_rewardtype(reward.type);
        entry->set_rewardcount(reward.amount);
    }
    reply.set_isobtain(hasSignedToday(context));
    reply.set_obtainday(weekDayOf(context));
    return reply;
}

Clientdailyloginobtainrewardresponse claimDay(Context& context, const Logicdailyloginobtainrewardrequest& request)
{
    // Decided before anything changes, since the claim itself alters both answers. Any other
    // weekday is refused, so a reward cannot be skipped to.
    const bool isDue = !hasSignedToday(context) && request.weekday() == weekDayOf(context);
    if (isDue) {
        // The table needs a row for each of days 1 to 7, since at throws if one is absent.
        grantReward(context.player, context.tables, context.tables.signIn.at(request.weekday()));
        context.player.lastSignInDay = dayOf(context.now);
        ++context.player.signIns;
    }
    Clientdailyloginobtainrewardresponse reply;
    reply.set_result(resultOf(isDue));
    reply.set_weekday(request.weekday());
    return reply;
}

} // namespace

void addSignInRoutes(Routes& routes)
{
    routes.add(22001, 12001, listWeek);
    routes.add(22002, 12002, claimDay);
}

} // namespace server
