// The home buildings and their workers, and the speed-ups of all waits.
#include "proto/client_stage_castle_response.pb.h"
#include "proto/client_upgrade_buyfinish_response.pb.h"
#include "proto/client_upgrade_castle_response.pb.h"
#include "proto/client_upgrade_castlefinish_response.pb.h"
#include "proto/client_upgrade_farmer_response.pb.h"
#include "proto/logic_stage_castle_request.pb.h"
#include "proto/logic_upgrade_buyfinish_request.pb.h"
#include "proto/logic_upgrade_castle_request.pb.h"
#include "proto/logic_upgrade_castlefinish_request.pb.h"
#include "proto/logic_upgrade_farmer_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

namespace server {
namespace {

// Runs the upgrades of the home buildings, sells the end of waits for diamonds and places workers.
// A wait is stored as its end time, with 0 for none, and no timer watches it: an upgrade that is
// over takes effect when a request comes across it. The server may therefore raise a building
// before the game reports it finished, and expectsReport remembers this so that confirmUpgrade
// accepts the report without raising the building again. Building, tower and search waits all pass
// through buyOut.
constexpr int SecondsPerDiamond = 300;
// Sent in place of the seconds left when the listing itself raises the building.
constexpr int FinishedUnseen = -1;

namespace SpeedUp {
enum : int { Building = 1, Tower, Search };
}

/// 0 beyond the top level.
int priceToReach(const Tables& tables, int building, int level)
{
    const BuildingRow* row = find(tables.buildings, {building, level});
    return row ? row->priceToReach : 0;
}

Clientstagecastleresponse listBuildings(Context& context, const Logicstagecastlerequest&)
{
    Clientstagecastleresponse reply;
    for (auto& [id, building] : context.player.buildings) {
        auto* entry = reply.add_castledata();
        // The listing tells the game the current level, so a report still expected from before is
        // no longer accepted.
        building.expectsReport = false;
        if (building.upgradeEnd != 0 && building.upgradeEnd <= context.now) {
            raiseBuilding(context.player, context.tables, id);
            entry->set_upgradetime(FinishedUnseen);
        } else {
            entry->set_upgradetime(secondsUntil(building.upgradeEnd, context.now));
        }
        const bool isUpgrading = building.upgradeEnd != 0;
        entry->set_castleid(id);
        entry->set_level(building.level);
        // The price is for the next upgrade that can be started. At level 3 that is level 4, but
        // while level 4 is under way it is already paid for, so the price of level 5 is sent.
        entry->set_upgradegold(priceToReach(context.tables, id, building.level + (isUpgrading ? 2 : 1)));
    }
    return reply;
}

// For upgrades completed without word from the game, whether paid for or found to be over; the
// game's own report may still follow.
void finishUnreported(Context& context, int id)
{
    raiseBuilding(context.player, context.tables, id);
    context.player.buildings.at(id).expectsReport = true;
}

/// An upgrade whose time is up does not stand in the way: the game's report of it may have been lost.
bool freeTheBuilders(Context& context)
{
    // One upgrade still running blocks a new one, whatever the number of builders placed. Finished
    // buildings met before it in the loop are raised even when the answer is false.
    for (const auto& [id, building] : context.player.buildings) {
        if (building.upgradeEnd == 0) {
            continue;
        }
        if (building.upgradeEnd > context.now) {
            return false;
        }
        finishUnreported(context, id);
    }
    return true;
}

// A level missing from the table cannot be reached, which also ends upgrades at the top. The
// castle depends on the main hero's level, and every other building on the castle's: with the
// castle at 4, others can go to 4 but not to 5.
bool mayReach(const Context& context, int building, int level)
{
    if (!context.tables.buildings.contains({building, level})) {
        return false;
    }
    if (building == BuildingId::Castle) {
        return context.player.mainHeroLevel() >= context.tables.castles.at(level).heroLevel;
    }
    return level <= context.player.levelOf(BuildingId::Castle);
}

Clientupgradecastleresponse startUpgrade(Context& context, const Logicupgradecastlerequest& request)
{
    const int id = request.castleid();
    Building* building = find(context.player.buildings, id);
    // The order matters. freeTheBuilders may raise this very building, so its level is read only
    // afterwards: one at level 3 whose upgrade is over becomes 4 and now aims for 5. Payment comes
    // last so that a refusal for another reason costs no gold.
    const bool isAccepted = building && freeTheBuilders(context) && mayReach(context, id, building->level + 1) &&
                            pay(context.player.gold, priceToReach(context.tables, id, building->level + 1));
    Clientupgradecastleresponse reply;
    reply.set_castleid(id);
    reply.set_state(resultOf(isAccepted));
    if (isAccepted) {
        // After a login the game measures its progress bar against the row of the current level.
        reply.set_needtime(context.tables.buildings.at({id, building->level}).secondsToNext);
        reply.set_nextlevel(building->level + 1);
        building->upgradeEnd = context.now + seconds(reply.needtime());
    }
    return reply;
}

bool confirmUpgrade(Context& context, int id)
{
    Building* building = find(context.player.buildings, id);
    if (!building) {
        return false;
    }
    // The mark is cleared whatever follows, so it vouches for one report only. A report that comes
    // too early, with no mark set, is refused and leaves the upgrade running.
    const bool wasExpected = std::exchange(building->expectsReport, false);
    if (building->upgradeEnd != 0 && isAboutOver(building->upgradeEnd, context.now)) {
        raiseBuilding(context.player, context.tables, id);
        return true;
    }
    return wasExpected;
}

Clientupgradecastlefinishresponse finishUpgrade(Context& context, const Logicupgradecastlefinishrequest& request)
{
    Clientupgradecastlefinishresponse reply;
    reply.set_castleid(request.castleid());
    reply.set_state(resultOf(confirmUpgrade(context, request.castleid())));
    return reply;
}

/// Ends a wait for diamonds. `end` is 0 when nothing runs.
bool buyOut(Context& context, Millis& end)
{
    // Whole blocks of 300 seconds plus one: 299 seconds cost 1 diamond, 300 cost 2 and 650 cost 3.
    // The end is cleared only once the diamonds are paid.
    if (end == 0 || !pay(context.player.diamonds, secondsUntil(end, context.now) / SecondsPerDiamond + 1)) {
        return false;
    }
    end = 0;
    return true;
}

bool speedUpBuilding(Context& context, int id)
{
    Building* building = find(context.player.buildings, id);
    if (!building || !buyOut(context, building->upgradeEnd)) {
        return false;
    }
    // buyOut has only cleared the wait, so the level is still to be raised.
    finishUnreported(context, id);
    return true;
}

bool speedUpTower(Context& context, std::string_view key)
{
    // Towers are found by a text key, not a number. Clearing the end is all that happens to the
    // tower here, besides counting the task.
    Tower* tower = findTower(context.player.defence, key);
    if (!tower || !buyOut(context, tower->upgradeEnd)) {
        return false;
    }
    countTask(context.player, context.tables, TaskId::FinishDefenceTower);
    return true;
}

Clientupgradebuyfinishresponse speedUp(Context& context, const Logicupgradebuyfinishrequest& request)
{
    bool isAccepted = false;
    if (request.type() == SpeedUp::Building) {
        // The id arrives as text for every type; one that is not a number is looked up as 0. An
        // unknown type falls through all branches and is refused.
        isAccepted = speedUpBuilding(context, parseNumber(request.id()).value_or(0));
    } else if (request.type() == SpeedUp::Tower) {
        isAccepted = speedUpTower(context, request.id());
    } else if (request.type() == SpeedUp::Search) {
        Millis& end = context.player.arena.cooldownEnd;
        // A cooldown that has passed can still hold its old end, and buyOut turns down only 0, so
        // the time is checked first to avoid charging for it.
        isAccepted = end > context.now && buyOut(context, end);
    }
    Clientupgradebuyfinishresponse reply;
    reply.set_result(resultOf(isAccepted));
    reply.set_type(request.type());
    reply.set_id(request.id());
    return reply;
}

Clientupgradefarmerresponse placeWorker(Context& context, const Logicupgradefarmerrequest& request)
{
    Player& player = context.player;
    int& placed = request.isforgold() ? player.goldWorkers : player.builders;
    int& tokens = player.items[request.isforgold() ? ItemId::GoldWorkerToken : ItemId::BuilderToken];
    // The lodge's level limits each kind of worker separately: at level 3 there can be 3 builders
    // and 3 gold workers. The limit is tested first so that no token is spent when there is no
    // room.
    const bool isAccepted = placed < player.levelOf(BuildingId::WorkersLodge) && pay(tokens, 1);
    if (isAccepted) {
        ++placed;
    }
    Clientupgradefarmerresponse reply;
    reply.set_result(resultOf(isAccepted));
    reply.set_isforgold(request.isforgold());
    return reply;
}

} // namespace

void addBuildingRoutes(Routes& routes)
{
    routes.add(20908, 10908, listBuildings);
    routes.add(21101, 11101, startUpgrade);
    routes.add(21104, 11104, finishUpgrade);
    routes.add(21105, 11105, speedUp);
    routes.add(21109, 11109, placeWorker);
}

} // namespace server
