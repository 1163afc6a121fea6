// The player's own defence map. The editor pays first and never rolls back, so nothing that it allows is refused.
#include "proto/client_defencemap_change_response.pb.h"
#include "proto/client_defencemap_delete_response.pb.h"
#include "proto/client_defencemap_finishupgrade_response.pb.h"
#include "proto/client_defencemap_getmap_response.pb.h"
#include "proto/client_defencemap_upgradetower_response.pb.h"
#include "proto/client_stage_statuedata_response.pb.h"
#include "proto/logic_defencemap_change_request.pb.h"
#include "proto/logic_defencemap_delete_request.pb.h"
#include "proto/logic_defencemap_finishupgrade_request.pb.h"
#include "proto/logic_defencemap_getmap_request.pb.h"
#include "proto/logic_defencemap_upgradetower_request.pb.h"
#include "proto/logic_stage_statuedata_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

/// Levels 4 and 5 are two branches from level 3, and a statue of level 4 opens both.
constexpr int FirstBranchLevel = 4;
// Heroes stand at the points HeroPointBase + 1 to HeroPointBase + 99; the map keeps only the
// number after the base.
constexpr int LastStand = 99;
// Limit for both rally coordinates, in either direction from zero.
constexpr int MaxCoordinate = 10000;

namespace PointType {
// Tells rearrange how to read the request. For Towers only changeinfo counts; for
// HeroesAndSoldiers changeinfo lists the heroes and soldierinfo the rally points.
enum : int { Towers = 0, HeroesAndSoldiers };
}

// The pointer leads into the defence's own list, so do not keep it while towers are added or
// deleted.
Tower* towerOn(Defence& defence, int site)
{
    const auto tower = std::ranges::find(defence.towers, site, &Tower::site);
    return tower == defence.towers.end() ? nullptr : &*tower;
}

// Statues have sites of their own, equal to their kind, and hero stands begin one above
// HeroPointBase. A tower may take neither.
bool isTowerSite(int site)
{
    return site >= 0 && site <= HeroPointBase && !isStatue(site);
}

// Reads the form "x,y", which describeMap writes with commaList.
void setRallyPoint(Tower& tower, std::string_view position)
{
    const auto fields = fieldsOf(position, ',', 2);
    tower.rallyX = numberWithin(fields[0], -MaxCoordinate, MaxCoordinate);
    tower.rallyY = numberWithin(fields[1], -MaxCoordinate, MaxCoordinate);
}

Clientstagestatuedataresponse listStatues(Context& context, const Logicstagestatuedatarequest&)
{
    Clientstagestatuedataresponse reply;
    for (const Tower& tower : context.player.defence.towers) {
        // Statues are kept in the same list as towers and are told apart by their kind. One that
        // was never lit has no entry and is not sent.
        if (isStatue(tower.kind)) {
            auto* entry = reply.add_statueinfos();
            entry->set_statueid(tower.kind);
            entry->set_statuelevel(tower.shownLevel(context.now));
        }
    }
    return reply;
}

Clientdefencemapgetmapresponse describeMap(Context& context, const Logicdefencemapgetmaprequest&)
{
    Clientdefencemapgetmapresponse reply;
    for (Tower& tower : context.player.defence.towers) {
        // Work whose time is up is closed here as well, so a tower does not depend on the game's
        // own finish request. This is why the loop needs towers that it can change.
        if (tower.upgradeEnd <= context.now) {
            tower.upgradeEnd = 0;
        }
        auto* point = reply.add_pointinfo();
        point->set_pointid(tower.site);
        point->set_towerid(tower.kind);
        point->set_towerlevel(tower.shownLevel(context.now));
        point->set_position(commaList({tower.rallyX, tower.rallyY}));
        point->set_upgradetime(secondsUntil(tower.upgradeEnd, context.now));
        point->set_towerkey(tower.key);
    }
    // Heroes travel in the same list as towers, with the hero's id in the key field. Hero 7 on
    // stand 2 becomes point HeroPointBase + 2 with the key "7".
    for (const auto& [stand, heroId] : context.player.defence.heroes) {
        auto* point = reply.add_pointinfo();
        point->set_pointid(HeroPointBase + stand);
        point->set_towerkey(std::to_string(heroId));
    }
    return reply;
}

// Keys come from a counter that only goes up, so the key of a deleted tower is not given out
// again: after "t5" comes "t6" even if "t5" is gone. A key set by the caller is overwritten.
Tower& addTower(Defence& defence, Tower tower)
{
    tower.key = "t" + std::to_string(++defence.lastKey);
    return defence.towers.emplace_back(std::move(tower));
}

/// Pays for the tower's new level and starts the work.
bool startWork(Context& context, Tower& tower, int level)
{
    const TowerRow* row = find(context.tables.towers, {tower.kind, level});
    // Nothing in the tower changes before the payment succeeds, so a refused upgrade leaves it as
    // it was.
    if (!row || !pay(context.player.gold, row->price)) {
        return false;
    }
    // The new level is stored when the work starts, not when it ends. Until upgradeEnd the tower
    // is under work with its coming level already in this field.
    tower.level = level;
    tower.upgradeEnd = context.now + seconds(row->seconds);
    return true;
}

/// Free and instant. The game may ask again for a statue that is lit already.
Tower* lightStatue(Defence& defence, int site, int kind)
{
    // A statue's site is its kind, which is how mayReach finds it later.
    if (site != kind) {
        return nullptr;
    }
    // A repeated request gets the statue that is there, so it succeeds without adding a second
    // one.
    Tower* statue = towerOn(defence, site);
    return statue ? statue : &addTower(defence, {.site = site, .kind = kind});
}

Tower* build(Context& context, int site, int kind)
{
    Defence& defence = context.player.defence;
    // Statues do not use up the castle's tower limit.
    const auto standing =
        std::ranges::count_if(defence.towers, [](const Tower& tower) { return !isStatue(tower.kind); });
    // The comparison is strict because the new tower is not counted yet: with a limit of 6, five
    // standing towers allow one more and six do not.
    const bool isAllowed = kind >= TowerKind::Arrow && kind <= TowerKind::Shell && isTowerSite(site) &&
                           !towerOn(defence, site) && standing < castleOf(context.player, context.tables).towerLimit;
    // The tower is prepared outside the list and added only when startWork has been paid, so a
    // refusal leaves nothing behind. startWork also fills in the level and the end time, so it
    // must run before the copy is made.
    Tower tower{.site = site, .kind = kind};
    return isAllowed && startWork(context, tower, 1) ? &addTower(defence, tower) : nullptr;
}

bool mayReach(Defence& defence, const Tower& tower, int level)
{
    // Statues have no branches and rise one level at a time, with no other condition.
    if (isStatue(tower.kind)) {
        return level == tower.level + 1;
    }
    // Level 5 counts as step 4, so a tower of level 3 may go to either 4 or 5. From level 4 the
    // step is still 4 and not 5, so a tower cannot change over to the other branch.
    const int step = std::min(level, FirstBranchLevel);
    // Tower kinds and statue kinds run in the same order: the kind 2 after Arrow belongs to the
    // statue 2 after ArrowStatue. The search is by site, which works because a statue's site is
    // its kind.
    const Tower* statue = towerOn(defence, tower.kind - TowerKind::Arrow + TowerKind::ArrowStatue);
    return step == tower.level + 1 && statue && statue->level >= step;
}

Tower* upgrade(Context& context, const Logicdefencemapupgradetowerrequest& request)
{
    // The game has no key for a tower if the reply to its build was lost.
    Defence& defence = context.player.defence;
    Tower* tower =
        request.towerkey().empty() ? towerOn(defence, request.pointid()) : findTower(defence, request.towerkey());
    // startWork overwrites upgradeEnd, so earlier work has to be about over first. The kind must
    // match as well, or a request that found its tower by site could upgrade a different one from
    // the one meant.
    const bool isAllowed = tower && tower->kind == request.towerid() && isAboutOver(tower->upgradeEnd, context.now) &&
                           mayReach(defence, *tower, request.level());
    return isAllowed && startWork(context, *tower, request.level()) ? tower : nullptr;
}

// One request serves three purposes. Level 1 asks for something new, a statue or a tower according
// to its kind, and any other level is an upgrade. Null from the chosen method means refused.
Clientdefencemapupgradetowerresponse buildOrUpgrade(Context& context, const Logicdefencemapupgradetowerrequest& request)
{
    Tower* tower = nullptr;
    if (request.level() != 1) {
        tower = upgrade(context, request);
    } else if (isStatue(request.towerid())) {
        tower = lightStatue(context.player.defence, request.pointid(), request.towerid());
    } else {
        tower = build(context, request.pointid(), request.towerid());
    }

    Clientdefencemapupgradetowerresponse reply;
    reply.set_result(resultOf(tower != nullptr));
    reply.set_pointid(request.pointid());
    reply.set_towerid(request.towerid());
    if (tower) {
        // Only soldier towers have a rally point. It is set after both building and upgrading, so
        // an upgrade also takes over the position sent with it.
        if (tower->kind == TowerKind::Soldier) {
            setRallyPoint(*tower, request.position());
        }
        // Sent only on success. The key is how the game learns the name of a tower just built.
        reply.set_nextlevel(tower->level);
        reply.set_towerkey(tower->key);
    }
    return reply;
}

Clientdefencemapfinishupgraderesponse finishWork(Context& context, const Logicdefencemapfinishupgraderequest& request)
{
    Tower* tower = findTower(context.player.defence, request.towerkey());
    const bool isFinished = tower && isAboutOver(tower->upgradeEnd, context.now);
    // startWork has stored the new level already, so clearing the end time is all that finishing
    // needs.
    if (isFinished) {
        tower->upgradeEnd = 0;
    }
    // The game counts the task on every reply, whatever it says.
    countTask(context.player, context.tables, TaskId::FinishDefenceTower);
    Clientdefencemapfinishupgraderesponse reply;
    reply.set_state(resultOf(isFinished));
    reply.set_towerkey(request.towerkey());
    return reply;
}

// Entries have the form "site,key". On failure some towers may have moved already, so this must
// work on a copy that the caller can drop.
bool moveTowers(Defence& defence, std::string_view list)
{
    for (const auto entry : entriesOf(list)) {
        const auto fields = fieldsOf(entry, ',', 2);
        const int site = numberWithin(fields[0], 0, HeroPointBase);
        // An entry with an unknown key is passed over, while a statue or a forbidden site refuses
        // the whole list.
        if (Tower* tower = findTower(defence, fields[1])) {
            if (isStatue(tower->kind) || !isTowerSite(site)) {
                return false;
            }
            tower->site = site;
        }
    }
    // Sites are compared only after all the moves, so two towers can change places: when the first
    // has moved, both share a site until the second entry is applied. insert reports false for a
    // site already taken.
    std::set<int> taken;
    return std::ranges::all_of(defence.towers, [&](const Tower& tower) { return taken.insert(tower.site).second; });
}

// The list replaces all stands rather than adding to them, so an empty list takes every hero off
// the map. Like moveTowers, it needs a copy to work on.
bool placeHeroes(const Context& context, Defence& defence, std::string_view list)
{
    defence.heroes.clear();
    std::set<int> placed;
    for (const auto entry : entriesOf(list)) {
        const auto fields = fieldsOf(entry, ',', 2);
        // Turns the point's number into the stand: HeroPointBase + 4 is stored as 4.
        const int stand = numberWithin(fields[0], HeroPointBase + 1, HeroPointBase + LastStand) - HeroPointBase;
        const int heroId = parseNumber(fields[1]).value_or(0);
        // Refuses a hero whom the player does not have, or one named twice. Text that is no number
        // becomes id 0 and is looked up like any other.
        if (!context.player.heroes.contains(heroId) || !placed.insert(heroId).second) {
            return false;
        }
        // If a stand is named twice, the first hero keeps it.
        defence.heroes.try_emplace(stand, heroId);
    }
    return std::ssize(defence.heroes) <= castleOf(context.player, context.tables).heroLimit;
}

// Entries have the form "key:x,y". Unknown keys and towers of other kinds are passed over, so this
// part has no result to report.
void moveRallyPoints(Defence& defence, std::string_view list)
{
    for (const auto entry : entriesOf(list)) {
        const auto fields = fieldsOf(entry, ':', 2);
        if (Tower* tower = findTower(defence, fields[0]); tower && tower->kind == TowerKind::Soldier) {
            setRallyPoint(*tower, fields[1]);
        }
    }
}

Clientdefencemapchangeresponse rearrange(Context& context, const Logicdefencemapchangerequest& request)
{
    // Changes are tried on a copy that replaces the real map only when everything is accepted. A
    // refused request thus leaves no half-moved map.
    Defence changed = context.player.defence;
    bool isAccepted = false;
    if (request.pointtype() == PointType::Towers) {
        isAccepted = moveTowers(changed, request.changeinfo());
    } else if (request.pointtype() == PointType::HeroesAndSoldiers) {
        // With both texts empty, the request can only mean that the last hero was taken off.
        const bool keepsHeroes = request.changeinfo().empty() && !request.soldierinfo().empty();
        // placeHeroes begins by clearing the stands, so it must not run when only soldiers were
        // moved.
        isAccepted = keepsHeroes || placeHeroes(context, changed, request.changeinfo());
        moveRallyPoints(changed, request.soldierinfo());
    }
    if (isAccepted) {
        context.player.defence = std::move(changed);
    }
    Clientdefencemapchangeresponse reply;
    reply.set_success(isAccepted);
    return reply;
}

Clientdefencemapdeleteresponse deleteTower(Context& context, const Logicdefencemapdeleterequest& request)
{
    // A statue stays even if its key is given, since the towers of its kind depend on it. Nothing
    // is paid back for a deleted tower.
    const auto isMeant = [&](const Tower& tower) { return tower.key == request.towerkey() && !isStatue(tower.kind); };
    Clientdefencemapdeleteresponse reply;
    reply.set_success(std::erase_if(context.player.defence.towers, isMeant) > 0);
    return reply;
}

} // namespace

// Outside the unnamed namespace, unlike towerOn, so that other sources can use it too.
Tower* findTower(Defence& defence, std::string_view key)
{
    const auto tower = std::ranges::find(defence.towers, key, &Tower::key);
    return tower == defence.towers.end() ? nullptr : &*tower;
}

void addDefenceRoutes(Routes& routes)
{
    routes.add(20903, 10903, listStatues);
    routes.add(22201, 12201, describeMap);
    routes.add(22202, 12202, finishWork);
    routes.add(22203, 12203, buildOrUpgrade);
    routes.add(22204, 12204, rearrange);
    routes.add(22205, 12205, deleteTower);
}

} // namespace server
