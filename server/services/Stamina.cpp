// Campaign stamina: its state, the spend that opens a battle or sweep, the free gift and the refill.
#include "proto/client_heart_buyheart_response.pb.h"
#include "proto/client_heart_heart_response.pb.h"
#include "proto/client_heart_isobtain_response.pb.h"
#include "proto/client_heart_obtainheart_response.pb.h"
#include "proto/client_heart_use_response.pb.h"
#include "proto/logic_heart_buyheart_request.pb.h"
#include "proto/logic_heart_heart_request.pb.h"
#include "proto/logic_heart_isobtain_request.pb.h"
#include "proto/logic_heart_obtainheart_request.pb.h"
#include "proto/logic_heart_use_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

namespace server {
namespace {

constexpr int StarsForSweep = 3;

namespace PurchaseResult {
enum : int { Bought = 0, AlreadyFull = 1, TooFewDiamonds = 2, NoneLeft = 3 };
}

// Counts down from `stamina.since`, the start of the interval now running, and adds no points
// itself. A gauge at or above the maximum gives 0. The excess is possible because claimGift adds
// points without a cap.
int millisToNextPoint(const Context& context)
{
    const Gauge& stamina = context.player.stamina;
    if (stamina.points >= context.rules().staminaMax) {
        return 0;
    }
    return millisUntil(stamina.since + seconds(context.rules().staminaSeconds), context.now);
}

Clientheartheartresponse describeStamina(Context& context, const Logicheartheartrequest&)
{
    const Rules& rules = context.rules();
    Clientheartheartresponse reply;
    reply.set_count(context.player.stamina.points);
    reply.set_time(millisToNextPoint(context));
    reply.set_restoretime(static_cast<int>(seconds(rules.staminaSeconds)));
    reply.set_restorecount(rules.staminaMax);
    reply.set_price(rules.staminaPointDiamonds);
    // Uses the same counter that buyRefill raises, so the number drops by one after each refill
    // that was paid for.
    reply.set_remainbuytime(rules.staminaPurchasesPerDay - context.player.stamina.purchasesToday);
    return reply;
}

/// A sweep is checked in full here, because the reply to its report cannot refuse.
bool mayEnter(const Player& player, int level, bool isSweep)
{
    // Levels index `levelStars` from 0, so its length is also the number of the first level not
    // yet won. With 5 entries, levels 0 to 4 can be replayed and level 5 can be tried, but level 6
    // is refused.
    const auto levelsWon = std::ssize(player.levelStars);
    if (!isSweep) {
        return level <= levelsWon;
    }
    // The length test must come first, because `at` throws for a level past the end. The ticket is
    // only looked for here, not taken.
    return level < levelsWon && player.levelStars.at(level) >= StarsForSweep && player.countOf(ItemId::SweepTicket) > 0;
}

Clientheartuseresponse spendStamina(Context& context, const Logicheartuserequest& request)
{
    Player& player = context.player;
    // The game names a newly chosen hero only once, so it is stored even if the spend is refused.
    if (request.heroid() != MainHero && player.heroes.contains(request.heroid())) {
        player.secondHero = request.heroid();
    }
    const LevelRow* level = find(context.tables.levels, request.stageid());
    // The order matters: the row must exist before its cost is read, and `pay` works on the
    // player's own points, so it runs only when nothing else refuses the entry.
    const bool isAccepted =
        level && mayEnter(player, request.stageid(), request.iswipe()) && pay(player.stamina.points, level->stamina);
    if (isAccepted) {
        // Keeps the cost that was charged along with the level, and replaces the record of an
        // earlier spend. A refused request leaves the earlier record as it was.
        player.spend = Spend{request.stageid(), level->stamina, request.iswipe()};
    }
    Clientheartuseresponse reply;
    reply.set_success(isAccepted);
    reply.set_iswipe(request.iswipe());
    reply.set_heart(player.stamina.points);
    reply.set_time(millisToNextPoint(context));
    return reply;
}

/// There is one gift per period of the clock, and the period's number is its id.
Clientheartisobtainresponse offerGift(Context& context, const Logicheartisobtainrequest&)
{
    Player& player = context.player;
    // Whole periods since the clock's zero: with a period of 4 hours (14,400,000 ms), a time of
    // 30,000,000 ms gives gift 2. Periods that pass without a claim don't add up, since just the
    // latest number is kept.
    player.offeredGift = static_cast<int>(context.now / seconds(context.rules().giftSeconds));
    Clientheartisobtainresponse reply;
    reply.set_isobtain(player.offeredGift > player.claimedGift);
    reply.set_obtainid(player.offeredGift);
    reply.set_count(context.rules().giftStamina);
    return reply;
}

Clientheartobtainheartresponse claimGift(Context& context, const Logicheartobtainheartrequest& request)
{
    Player& player = context.player;
    // Compares with the number stored by offerGift, not with the clock, so a gift offered just
    // before its period ended can still be claimed until the next offer. Repeating a claim fails
    // because `claimedGift` has caught up.
    const bool isWaiting = request.obtainid() == player.offeredGift && player.offeredGift > player.claimedGift;
    Clientheartobtainheartresponse reply;
    if (isWaiting) {
        player.claimedGift = player.offeredGift;
        // The sum may exceed `staminaMax`. The countdown then reads 0 and buyRefill answers
        // AlreadyFull.
        player.stamina.points += context.rules().giftStamina;
        reply.set_count(context.rules().giftStamina);
    }
    reply.set_state(resultOf(isWaiting));
    reply.set_obtainid(request.obtainid());
    return reply;
}

Clientheartbuyheartresponse buyRefill(Context& context, const Logicheartbuyheartrequest&)
{
    const Rules& rules = context.rules();
    Gauge& stamina = context.player.stamina;
    // A refill is priced by the missing points: with a maximum of 60, 45 points and a price of 2
    // each, 15 are missing and the cost is 30 diamonds. Zero or less means that there is nothing
    // to sell.
    const int missing = rules.staminaMax - stamina.points;
    Clientheartbuyheartresponse reply;
    if (missing <= 0) {
        reply.set_result(PurchaseResult::AlreadyFull);
    } else if (stamina.purchasesToday >= rules.staminaPurchasesPerDay) {
        reply.set_result(PurchaseResult::NoneLeft);
    } else if (!pay(context.player.diamonds, missing * rules.staminaPointDiamonds)) {
        reply.set_result(PurchaseResult::TooFewDiamonds);
    } else {
        // Sets the gauge to the maximum instead of adding to it, and leaves `since` alone. This
        // branch is reached only after `pay` has accepted the price.
        stamina.points = rules.staminaMax;
        ++stamina.purchasesToday;
        reply.set_result(PurchaseResult::Bought);
    }
    return reply;
}

} // namespace

void addStaminaRoutes(Routes& routes)
{
    routes.add(21201, 11201, describeStamina);
    routes.add(21202, 11202, spendStamina);
    // claimGift depends on the number that offerGift stores in the player, so 21204 has to be
    // handled before 21203 can succeed for a new gift.
    routes.add(21203, 11203, claimGift);
    routes.add(21204, 11204, offerGift);
    routes.add(21205, 11205, buyRefill);
}

} // namespace server
