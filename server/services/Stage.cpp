// The report of a campaign battle or sweep, and the list of items.
#include "proto/client_stage_itemdata_response.pb.h"
#include "proto/client_stage_victory_response.pb.h"
#include "proto/logic_stage_itemdata_request.pb.h"
#include "proto/logic_stage_victory_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

// Turns the report of a battle or sweep into stars, gold, items and experience. The report must
// match player.spend, the record of what was paid to start, and reportBattle takes that record
// away so it counts once. A victory goes through rewardVictory, where recordStars has to run
// before the gold and the drop, as both depend on the new stars. A defeat only gives the stamina
// back.
constexpr int GoldPerStarAndLevel = 100;
constexpr int LastCountedKind = 20;
constexpr int MaxKillsOfKind = 2000;

int starsFor(int livesLeft, int lives)
{
    // Whole-number forms of 90 and 50 percent, with no rounding. Of 20 lives, 18 left earn 3
    // stars, 17 earn 2 and 9 earn 1.
    if (livesLeft * 10 >= lives * 9) {
        return 3;
    }
    return livesLeft * 2 >= lives ? 2 : 1;
}

void addKills(Player& player, std::string_view list)
{
    int previousKind = 0;
    for (const auto entry : entriesOf(list)) {
        const auto fields = fieldsOf(entry, ':', 2);
        // The lower bound rises with each entry, so kinds must come in ascending order and none
        // can be counted twice.
        const int kind = numberWithin(fields[0], previousKind + 1, LastCountedKind);
        const int kills = numberWithin(fields[1], 1, MaxKillsOfKind);
        // Higher kinds up to LastCountedKind are valid in the list but have no kill count to
        // raise.
        if (kind <= LastAttackMonster) {
            player.units[kind].kills += kills;
        }
        previousKind = kind;
    }
}

struct Training {
    int experience = 0;
    bool hasRisen = false;
};

/// The reply can announce only one new level, so a hero who is far behind gets no more than that.
Training train(Hero* hero, int experience)
{
    // A missing hero trains for nothing, so callers can pass the result of find directly.
    if (!hero) {
        return {};
    }
    const int level = hero->level;
    if (level + 2 <= TopUnitLevel) {
        // Stops one point short of the second level up. If level + 2 needs 500 and the hero has
        // 120, at most 379 is given, and the reply reports that reduced amount.
        experience = std::min(experience, experienceFor(level + 2) - 1 - hero->exp);
    }
    gainExperience(*hero, experience);
    return {experience, hero->level > level};
}

/// Records the result and gives the stars that are new.
int recordStars(Player& player, int level, int stars)
{
    // Only the level right after the last recorded one opens a new entry; at throws for one
    // further on. A best of 2 and a result of 3 give 1 new star, and a worse result gives 0.
    if (level == std::ssize(player.levelStars)) {
        player.levelStars.push_back(0);
    }
    int& best = player.levelStars.at(level);
    const int newStars = std::max(stars - best, 0);
    best += newStars;
    return newStars;
}

void rewardVictory(Context& context, const Spend& spend, int livesLeft, Clientstagevictoryresponse& reply)
{
    Player& player = context.player;
    const LevelRow& row = context.tables.levels.at(spend.level);
    rejectUnless(livesLeft >= 1 && livesLeft <= row.lives);
    // Only a sweep reaches pay and uses up a ticket.
    rejectUnless(!spend.isSweep || pay(player.items[ItemId::SweepTicket], 1), Status::Conflict);
    countVictoryTasks(player, context.tables, spend.level);

    const int stars = starsFor(livesLeft, row.lives);
    const int newStars = recordStars(player, spend.level, stars);
    if (row.countsStars) {
        // A sweep adds its full stars every time, while a battle adds only those beyond the best
        // result.
        player.stars += spend.isSweep ? stars : newStars;
    }
    reply.set_level(stars);
    // Levels count from 0, hence the + 1: two new stars on level 4 pay 100 * 5 * 2 = 1000. A
    // repeat without new stars pays nothing.
    reply.set_gold(GoldPerStarAndLevel * (spend.level + 1) * newStars);
    changeGold(player, context.tables, reply.gold());

    // New stars make a drop certain; otherwise dropPercent decides. A level without drops skips
    // the roll.
    if (!row.drops.empty() && (newStars > 0 || context.roll(100) < context.rules().dropPercent)) {
        reply.set_itemtype(context.pickFrom(row.drops));
        reply.set_itemcount(1);
        grantItem(player, reply.itemtype(), 1);
    }

    const Training main = train(find(player.heroes, MainHero), row.experience);
    reply.set_mainheroexp(main.experience);
    reply.set_mainheroupgrade(main.hasRisen);
    const Training second = train(find(player.heroes, player.secondHero), row.experience);
    reply.set_sectionheroexp(second.experience);
    reply.set_sectionheroupgrade(second.hasRisen);
}

Clientstagevictoryresponse reportBattle(Context& context, const Logicstagevictoryrequest& request)
{
    Player& player = context.player;
    // Taking the record out means a second report of the same battle finds none and is refused.
    const auto spend = std::exchange(player.spend, std::nullopt);
    if (!spend || spend->isSweep != request.iswipe()) {
        throw Rejection{Status::Conflict};
    }
    addKills(player, request.monsterkill());

    Clientstagevictoryresponse reply;
    reply.set_succuss(true);
    reply.set_iswipe(request.iswipe());
    reply.set_isvictory(request.isvectory());
    if (request.isvectory()) {
        rejectUnless(request.stage() == spend->level, Status::Conflict);
        rewardVictory(context, *spend, request.life(), reply);
    } else {
        player.stamina.points += spend->cost;
    }
    return reply;
}

/// Empty stacks are listed too: the game keeps the count of any item that is left out.
Clientstageitemdataresponse listItems(Context& context, const Logicstageitemdatarequest&)
{
    Clientstageitemdataresponse reply;
    for (const auto& [id, count] : context.player.items) {
        auto* entry = reply.add_item();
        entry->set_type(id);
        entry->set_count(count);
    }
    return reply;
}

} // namespace

void addStageRoutes(Routes& routes)
{
    // Battles and sweeps share this route and are told apart by the request's iswipe flag.
    routes.add(20901, 10901, reportBattle);
    routes.add(20907, 10907, listItems);
}

} // namespace server
