// The report of an attack, and what it means for both sides.
#include "proto/client_fight_fightend_response.pb.h"
#include "proto/client_fight_obtainkillgold_response.pb.h"
#include "proto/logic_fight_fightend_request.pb.h"
#include "proto/logic_fight_obtainkillgold_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

// Settles a reported attack for both sides. reportAttack closes the match held in the attacker's
// arena, books gold and honour for the attacker at once, and leaves a Raid in the stored data of a
// defender who is a player. settleRaids later applies those raids to the defender and adds up the
// defence earnings, which collectDefenceGold then pays out. Figures sent by the game are clamped
// to what the match allows or rejected when out of range.
constexpr std::size_t ArmySlots = 5;
constexpr std::size_t BossSlots = 2;
constexpr int MaxUnitId = 999;
constexpr int MaxSentOfKind = 500;
constexpr int MaxDamagePoint = 99;

namespace BuildingState {
enum : int { Destroyed = 0, Damaged, Whole };
}

// One destroyed building gives 1 star and both give 3, so a result of 2 never occurs. Any star
// makes the attack a win; a building that is only damaged counts for nothing.
int starsFor(const Logicfightfightendrequest& request)
{
    int destroyed = 0;
    for (const int state : {request.basecitytype(), request.goldboxtype()}) {
        rejectUnless(state >= BuildingState::Destroyed && state <= BuildingState::Whole);
        destroyed += state == BuildingState::Destroyed ? 1 : 0;
    }
    return destroyed == 2 ? 3 : destroyed;
}

/// The honour that the game shows as at stake, by the attacker's lead.
int stakeFor(int lead)
{
    // The rows must stay in falling order of lead, as the first one reached wins: a lead of 12
    // misses 20, meets 10 and stakes 27, while a lead of -11 meets none and stakes 36.
    constexpr std::pair<int, int> LeadsAndStakes[] = {{20, 24}, {10, 27}, {0, 30}, {-10, 33}};
    constexpr int UnderdogStake = 36;
    for (const auto& [least, stake] : LeadsAndStakes) {
        if (lead >= least) {
            return stake;
        }
    }
    return UnderdogStake;
}

/// The army's losses. This also vets the text, which is passed on to the defender's game.
int lossesOf(std::string_view army)
{
    const auto entries = entriesOf(army);
    rejectUnless(entries.size() <= ArmySlots);
    int losses = 0;
    for (const auto entry : entries) {
        const auto fields = fieldsOf(entry, ',', 4);
        const int kind = numberWithin(fields[0], 1, MaxUnitId);
        const int sent = numberWithin(fields[1], 0, MaxSentOfKind);
        // Losses cannot exceed what was sent: 10 sent and 15 lost counts as 10.
        losses += std::min(numberWithin(fields[2], 0, MaxSentOfKind), sent);
        // Called only for its range check; the level itself does not affect the losses.
        numberWithin(fields[3], 0, TopUnitLevel);
        rejectUnless(kind <= LastAttackMonster || isBoss(kind));
    }
    return losses;
}

// Each boss gets the full amount, not a share, and gets the base part even at 0 stars. Comparing
// with the previous slot is enough to train a boss named twice only once, because there are just
// two slots.
void trainBosses(Context& context, std::string_view slots, int stars, Clientfightfightendresponse& reply)
{
    const int experience = context.rules().bossExp + stars * context.rules().bossExpPerStar;
    int previous = 0;
    for (const auto slot : fieldsOf(slots, '&', BossSlots)) {
        const int id = numberWithin(slot, 0, MaxUnitId);
        Unit* boss = find(context.player.units, id);
        if (isBoss(id) && id != previous && boss && boss->isObtained) {
            gainExperience(*boss, experience);
            auto* entry = reply.add_bossexp();
            entry->set_bossid(id);
            entry->set_exp(experience);
        }
        previous = id;
    }
}

void leaveForDefender(Context& context, int defenderId, const Raid& raid)
{
    // The defender is loaded and saved here because the context holds the attacker's player.
    Player defender = context.store.loadPlayer(defenderId);
    auto& raids = defender.arena.raids;
    raids.push_back(raid);
    // For a player who stays away, raids whose reports the mailbox would drop anyway are only added up.
    if (raids.size() > Mailbox::MaxReports) {
        // The oldest raid is folded into the next before it is erased: loot of 100 and 50 becomes
        // 150. Its report and damage point are lost, but the totals that settleRaids applies stay
        // whole.
        raids[1].loot += raids[0].loot;
        raids[1].honour += raids[0].honour;
        raids[1].kills += raids[0].kills;
        raids.erase(raids.begin());
    }
    context.store.savePlayer(defender);
}

Clientfightfightendresponse reportAttack(Context& context, const Logicfightfightendrequest& request)
{
    Player& player = context.player;
    // Taking the match out of the player lets it be reported once; a second report finds none and
    // ends in a conflict.
    const auto match = std::exchange(player.arena.openAttack, std::nullopt);
    if (!match || match->opponent != request.defenceid()) {
        throw Rejection{Status::Conflict};
    }
    rejectUnless(request.damagepoint() >= 0 && request.damagepoint() <= MaxDamagePoint);
    const int stars = starsFor(request);
    const bool isWon = stars > 0;
    const int losses = lossesOf(request.monster());
    const int stake = stakeFor(player.honour - match->honour);
    const int loot = std::clamp(request.basecitygold(), 0, match->castleGold) +
                     std::clamp(request.goldboxgold(), 0, match->mineGold);
    const RankRow* rank = find(context.tables.ranks, rankLevelFor(context.tables, player.honour));

    // The game adds these to its own figures without a lower bound, and has not yet paid for the army.
    Clientfightfightendresponse reply;
    reply.set_resultstar(stars);
    // Only a negative usedgold counts, as a cost, and the sum cannot take more than the player
    // has: loot of 300 with usedgold of -500 is -200, which becomes -150 for a player with 150
    // gold.
    reply.set_gold(std::max(loot + std::min(request.usedgold(), 0), -player.gold));
    reply.set_rankgold(isWon && rank ? rank->victoryGold : 0);
    // A defeat costs at most the honour held: a stake of 30 against 12 honour gives -12. The
    // defender's side below uses the full stake.
    reply.set_medal(isWon ? stake : -std::min(stake, player.honour));
    changeGold(player, context.tables, reply.gold() + reply.rankgold());
    changeHonour(player, reply.medal());
    trainBosses(context, request.bossid(), stars, reply);
    if (isWon) {
        countTask(player, context.tables, TaskId::WinAttack);
    }
    postReport(player, {.time = context.now,
                        .opponent = match->name,
                        .result = isWon ? FightResult::AttackWon : FightResult::AttackLost,
                        .units = match->heroes,
                        .gold = loot,
                        .honour = reply.medal()});

    // Only opponents with a positive id have a stored player to leave a raid for.
    if (match->opponent > 0) {
        // The mailbox shows a report's gold as lost when the defence fell, and as gained when it held.
        const FightReport report{.time = context.now,
                                 .opponent = player.name,
                                 .result = isWon ? FightResult::DefenceFell : FightResult::DefenceHeld,
                                 .units = request.monster(),
                                 .gold = isWon ? loot : losses * context.rules().defenceGoldPerKill,
                                 .honour = isWon ? -stake : stake};
        leaveForDefender(context, match->opponent, {report, loot, report.honour, losses, request.damagepoint()});
    }
    return reply;
}

/// The earnings change only at login, so they are still what the game was told then.
Clientfightobtainkillgoldresponse collectDefenceGold(Context& context, const Logicfightobtainkillgoldrequest&)
{
    Defence& defence = context.player.defence;
    Clientfightobtainkillgoldresponse reply;
    // Must be read before the kills are reset below. Gold and kills are both cleared, so a
    // repeated request pays nothing.
    reply.set_success(defence.kills > 0);
    changeGold(context.player, context.tables, std::exchange(defence.gold, 0));
    defence.kills = 0;
    return reply;
}

} // namespace

void settleRaids(Context& context)
{
    Player& player = context.player;
    // The list is emptied as it is taken, so no raid is settled twice. Raids run from oldest to
    // newest.
    for (Raid& raid : std::exchange(player.arena.raids, {})) {
        // Must come before changeHonour, as it limits the shown loss to the honour still held at
        // this raid's turn: with 6 left, a loss of 24 is shown as 6.
        raid.report.honour = std::max(raid.report.honour, -player.honour);
        changeHonour(player, raid.honour);
        changeGold(player, context.tables, -raid.loot);
        // Kills earn gold even when the defence fell, though the report then shows only the loot.
        // Kills and gold add up over the raids, while the damage point is that of the latest one.
        player.defence.kills += raid.kills;
        player.defence.gold += raid.kills * context.rules().defenceGoldPerKill;
        player.defence.damagePoint = raid.damagePoint;
        postReport(player, raid.report);
        player.mailbox.hasNewReport = true;
    }
}

void addAttackRoutes(Routes& routes)
{
    routes.add(20805, 10801, collectDefenceGold);
    routes.add(20806, 10806, reportAttack);
}

} // namespace server
