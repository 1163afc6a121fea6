// The search for an opponent, and the count of attacks that the player may start.
#include "proto/client_fight_fight_response.pb.h"
#include "proto/client_pvpheart_buyheart_response.pb.h"
#include "proto/client_pvpheart_pvpheart_response.pb.h"
#include "proto/client_pvpheart_use_response.pb.h"
#include "proto/logic_fight_fight_request.pb.h"
#include "proto/logic_pvpheart_buyheart_request.pb.h"
#include "proto/logic_pvpheart_pvpheart_request.pb.h"
#include "proto/logic_pvpheart_use_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

namespace PurchaseResult {
// The game receives these numbers as the purchase's type.
enum : int { Bought = 0, TooFewDiamonds = 2, NoneLeft = 3, AlreadyFull = 4 };
}

/// As many as the search screen has pips.
int maxAttacks(const Player& player)
{
    // The division drops the remainder: level 1 gives 5 attacks, level 9 gives 8, and from level
    // 15 on it stays at 10.
    return std::min(5 + player.mainHeroLevel() / 3, 10);
}

/// Another player if there is one, but never the same opponent twice running.
int chooseOpponent(Context& context)
{
    const int previous = context.player.arena.lastOpponent;
    // Real players come first. The table's opponents are used only if no rival is left once the
    // previous one is removed.
    std::vector<int> ids = context.store.rivalsOf(context.player, context.now);
    std::erase(ids, previous);
    if (!ids.empty()) {
        return context.pickFrom(ids);
    }

    // The map is sorted by the difference in castle level, so its first entry holds the closest
    // opponents. For castle 6 and opponents of 5, 7 and 9, the groups are 1 with the first two and
    // 3 with the last, and the pick is from the first group.
    std::map<int, std::vector<int>> byDistance;
    for (const auto& [id, opponent] : context.tables.opponents) {
        if (id != previous) {
            byDistance[std::abs(opponent.castleLevel - context.player.levelOf(BuildingId::Castle))].push_back(id);
        }
    }
    // The previous opponent returns only when the table offers nobody else.
    return byDistance.empty() ? previous : context.pickFrom(byDistance.begin()->second);
}

Opponent viewOf(const Player& rival, const Rules& rules)
{
    // Attacks that the rival has not logged in to suffer yet count already, or the same gold could be taken twice.
    int gold = rival.gold;
    int honour = rival.honour;
    for (const Raid& raid : rival.arena.raids) {
        // Each raid is held at zero on its own, as the order matters: honour 5 with raids of -10
        // and +4 goes to 0 and then to 4, while a single sum would end at 0.
        gold = std::max(gold - raid.loot, 0);
        honour = std::max(honour + raid.honour, 0);
    }
    const int castleLevel = rival.levelOf(BuildingId::Castle);
    // The loot is the smaller of a share of the gold and a limit set by the castle. With 10000
    // gold, 20 percent, castle level 3 and 500 per level, the share is 2000 but the limit gives
    // 1500.
    return {.name = rival.name,
            .icon = rival.icon,
            .castleLevel = castleLevel,
            .honour = honour,
            .heroLevel = rival.mainHeroLevel(),
            .loot = std::min(gold * rules.lootPercent / 100, castleLevel * rules.lootPerCastleLevel),
            .towers = rival.defence.towers,
            .stands = rival.defence.heroes,
            .heroes = rival.heroes};
}

void describeDefence(const Opponent& opponent, Millis now, Clientfightfightresponse& reply)
{
    for (const Tower& tower : opponent.towers) {
        auto* point = reply.add_pointinfo();
        point->set_pointid(tower.site);
        point->set_towerid(tower.kind);
        point->set_towerlevel(tower.shownLevel(now));
        point->set_position(commaList({tower.rallyX, tower.rallyY}));
        point->set_isbuilding(tower.upgradeEnd > now);
    }
    // Each hero is sent twice: as a point that tells where the hero stands, with the hero's id in
    // place of a tower's kind, and as an entry with level, weapon and skills.
    for (const auto& [stand, id] : opponent.stands) {
        auto* point = reply.add_pointinfo();
        point->set_pointid(HeroPointBase + stand);
        point->set_towerid(id);

        // at throws for a hero who is missing, so each stand must name a hero in the opponent's
        // own list. placeHeroes keeps this true for players, and the table's opponents must keep
        // it too.
        const Hero& defender = opponent.heroes.at(id);
        auto* entry = reply.add_heroinfo();
        entry->set_heroid(id);
        entry->set_herolevel(defender.level);
        entry->set_equip(defender.weapon);
        entry->set_skill1(defender.skills[0]);
        entry->set_skill2(defender.skills[1]);
        entry->set_skill3(defender.skills[2]);
    }
}

Match matchWith(int id, const Opponent& opponent, const Rules& rules)
{
    // The castle's share is rounded down and the mine gets the rest, so the two always add up to
    // the loot: 101 at 50 percent is split into 50 and 51.
    const int castleGold = opponent.loot * rules.castleLootPercent / 100;
    Match match{id, opponent.name, opponent.honour, castleGold, opponent.loot - castleGold};
    for (const auto& [stand, heroId] : opponent.stands) {
        // Builds "id,level&" for each hero, with the separator after the last one as well.
        match.heroes += commaList({heroId, opponent.heroes.at(heroId).level}) + '&';
    }
    return match;
}

/// The reply cannot refuse, so a player who is short of gold pays what there is.
Clientfightfightresponse search(Context& context, const Logicfightfightrequest&)
{
    Player& player = context.player;
    const Rules& rules = context.rules();
    changeGold(player, context.tables, -player.levelOf(BuildingId::GoldMine) * rules.searchGoldPerMineLevel);

    // Must run before lastOpponent is overwritten below, or the rule against meeting the same
    // opponent twice would compare with the wrong one.
    const int id = chooseOpponent(context);
    // The sign of the id tells the two sources apart: positive ids are stored players, all others
    // are keys of the opponent table.
    const Opponent opponent = id > 0 ? viewOf(context.store.loadPlayer(id), rules) : context.tables.opponents.at(id);
    const Match match = matchWith(id, opponent, rules);
    // Replaces any match found earlier, so only the latest opponent can be attacked. Its loot is
    // fixed as of this moment.
    player.arena.match = match;
    player.arena.lastOpponent = id;

    Clientfightfightresponse reply;
    reply.set_attackerid(player.id);
    reply.set_defencerid(id);
    reply.set_serverid(ServerId);
    reply.set_name(opponent.name);
    reply.set_iconid(opponent.icon);
    reply.set_medal(opponent.honour);
    reply.set_basecitylevel(opponent.castleLevel);
    reply.set_basecitygold(match.castleGold);
    reply.set_goldboxgold(match.mineGold);
    describeDefence(opponent, context.now, reply);
    return reply;
}

/// The game does not count attacks up by itself, so they come back only here, where it is told.
Clientpvpheartpvpheartresponse describeAttacks(Context& context, const Logicpvpheartpvpheartrequest&)
{
    Arena& arena = context.player.arena;
    refill(arena.attacks, maxAttacks(context.player), context.rules().attackSeconds, context.now);
    Clientpvpheartpvpheartresponse reply;
    reply.set_count(arena.attacks.points);
    reply.set_time(millisUntil(arena.cooldownEnd, context.now));
    // This is the base price; buyAttack multiplies it by the day's purchases plus one, which the
    // game can work out from the count sent next.
    reply.set_price(context.rules().attackDiamonds);
    reply.set_buytime(arena.attacks.purchasesToday);
    return reply;
}

Clientpvpheartuseresponse startAttack(Context& context, const Logicpvpheartuserequest& request)
{
    Arena& arena = context.player.arena;
    // An attack needs a match from search against the same opponent. The points are tested before
    // the refill, so an attack that has come back but was not yet told to the game does not count.
    const bool isAccepted = arena.match && arena.match->opponent == request.defencerid() && arena.attacks.points > 0;
    if (isAccepted) {
        // Brings the gauge up to date before the point is taken, so the time gone by is credited
        // to the count as it was before this attack.
        refill(arena.attacks, maxAttacks(context.player), context.rules().attackSeconds, context.now);
        --arena.attacks.points;
        // Moves the match out of its slot, so a repeated request finds none and cannot spend a
        // second point on it.
        arena.openAttack = std::exchange(arena.match, std::nullopt);
        // Starting an attack ends the player's own shield, however long it had left.
        arena.shieldEnd = 0;
        arena.cooldownEnd = context.now + seconds(context.rules().searchCooldownSeconds);
    }
    Clientpvpheartuseresponse reply;
    reply.set_success(isAccepted);
    return reply;
}

Clientpvpheartbuyheartresponse buyAttack(Context& context, const Logicpvpheartbuyheartrequest&)
{
    Gauge& attacks = context.player.arena.attacks;
    Clientpvpheartbuyheartresponse reply;
    // The payment is the last of the tests, so a full gauge or a used-up day costs nothing. The
    // price grows with each purchase of the day: at a base of 10 diamonds the first costs 10, the
    // second 20 and the third 30.
    if (attacks.points >= maxAttacks(context.player)) {
        reply.set_type(PurchaseResult::AlreadyFull);
    } else if (attacks.purchasesToday >= context.rules().attackPurchasesPerDay) {
        reply.set_type(PurchaseResult::NoneLeft);
    } else if (!pay(context.player.diamonds, context.rules().attackDiamonds * (attacks.purchasesToday + 1))) {
        reply.set_type(PurchaseResult::TooFewDiamonds);
    } else {
        ++attacks.points;
        // Counts towards the daily limit and also raises the price of the next purchase.
        ++attacks.purchasesToday;
        reply.set_type(PurchaseResult::Bought);
        reply.set_count(1);
    }
    return reply;
}

} // namespace

void addMatchRoutes(Routes& routes)
{
    routes.add(20803, 10803, search);
    routes.add(21901, 11901, describeAttacks);
    routes.add(21902, 11902, startAttack);
    routes.add(21903, 11903, buyAttack);
}

} // namespace server
