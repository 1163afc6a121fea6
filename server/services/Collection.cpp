// Heroes, monsters and bosses: their lists, potions, skills, weapons and stars, the recruit and the sale of pieces.
#include "proto/client_stage_herodata_response.pb.h"
#include "proto/client_stage_monsterdata_response.pb.h"
#include "proto/client_store_buymonster_response.pb.h"
#include "proto/client_store_sellpiece_response.pb.h"
#include "proto/client_upgrade_drug_response.pb.h"
#include "proto/client_upgrade_heroequip_response.pb.h"
#include "proto/client_upgrade_monsterstar_response.pb.h"
#include "proto/client_upgrade_skill_response.pb.h"
#include "proto/logic_stage_herodata_request.pb.h"
#include "proto/logic_stage_monsterdata_request.pb.h"
#include "proto/logic_store_buymonster_request.pb.h"
#include "proto/logic_store_sellpiece_request.pb.h"
#include "proto/logic_upgrade_drug_request.pb.h"
#include "proto/logic_upgrade_heroequip_request.pb.h"
#include "proto/logic_upgrade_monsterstar_request.pb.h"
#include "proto/logic_upgrade_skill_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

// Potion types run from 1 to this number. The item ids of one family are consecutive, so its third
// type has the family's first id plus 2.
constexpr int PotionKinds = 3;
// Multiplied by the weapon level that is asked for: level 3 needs 3 * 12 = 36 campaign stars.
constexpr int StarsPerMainWeaponLevel = 12;

namespace StarResult {
// upgradeStars sends these numbers to the game as they are, so they are part of the protocol and
// cannot be renumbered here alone.
enum : int { Raised = 0, Refused = 1, LevelTooLow = 3, TooFewStones = 4, TooFewPieces = 5 };
}

// A unit can be in the player's list before it is obtained, because its pieces are gathered there
// first. Being found is therefore not enough, and an unknown id and a unit still to be recruited
// both give null.
Unit* obtainedUnit(Player& player, int id)
{
    Unit* unit = find(player.units, id);
    return unit && unit->isObtained ? unit : nullptr;
}

// Potions and skill points are for bosses only, so an ordinary monster's id gives null here even
// if the player has it. drink and learn take that null as a refusal.
Unit* obtainedBoss(Player& player, int id)
{
    return isBoss(id) ? obtainedUnit(player, id) : nullptr;
}

/// The price table ends at each kind's top level, so this refuses to go beyond it.
bool payFor(Context& context, int priceKind, int level)
{
    // The level is the one to be reached, not the present one. Without a row the second half is
    // not evaluated, so no gold is touched.
    const int* price = find(context.tables.prices, {priceKind, level});
    return price && pay(context.player.gold, *price);
}

Clientstageherodataresponse listHeroes(Context& context, const Logicstageherodatarequest&)
{
    Clientstageherodataresponse reply;
    for (const auto& [id, owned] : context.player.heroes) {
        auto* entry = reply.add_hero();
        entry->set_heroid(id);
        entry->set_level(owned.level);
        entry->set_exp(owned.exp);
        entry->set_equip(owned.weapon);
        entry->set_skill1(owned.skills[0]);
        entry->set_skill2(owned.skills[1]);
        entry->set_skill3(owned.skills[2]);
    }
    return reply;
}

Clientstagemonsterdataresponse listUnits(Context& context, const Logicstagemonsterdatarequest&)
{
    Clientstagemonsterdataresponse reply;
    // Units that are not obtained yet are listed too, with their pieces; isobtain tells the game
    // which is which.
    for (const auto& [id, unit] : context.player.units) {
        auto* entry = reply.add_monsterdata();
        entry->set_monsterid(id);
        entry->set_kill(unit.kills);
        entry->set_piece(unit.pieces);
        entry->set_isobtain(unit.isObtained);
        entry->set_starlevel(unit.stars);
        entry->set_level(unit.level);
        entry->set_exp(unit.exp);
        entry->set_skill1(unit.skills[0]);
        entry->set_skill2(unit.skills[1]);
    }
    return reply;
}

/// Gives the experience gained, 0 when refused.
template <class HeroOrBoss>
int drink(Context& context, HeroOrBoss* unit, int firstPotion, int type)
{
    // The level is tested before the potion is taken, so a unit at the top level does not use one
    // up for nothing.
    if (!unit || unit->level >= TopUnitLevel || type < 1 || type > PotionKinds) {
        return 0;
    }
    // Type 1 is the first potion itself, and type 3 is firstPotion + 2.
    const int potion = firstPotion + type - 1;
    // The potion count serves as the purse: one is paid, and a failure ends the call before any
    // experience is given.
    if (!pay(context.player.items[potion], 1)) {
        return 0;
    }
    const int experience = context.tables.itemValues.at(potion);
    gainExperience(*unit, experience);
    return experience;
}

Clientupgradedrugresponse usePotion(Context& context, const Logicupgradedrugrequest& request)
{
    Player& player = context.player;
    Clientupgradedrugresponse reply;
    // A main hero's request matches neither branch, so exp stays at its default of 0 and the reply
    // says that it failed.
    if (!request.ishero()) {
        reply.set_exp(drink(context, obtainedBoss(player, request.id()), ItemId::FirstBossPotion, request.type()));
    } else if (request.id() != MainHero) {
        reply.set_exp(drink(context, find(player.heroes, request.id()), ItemId::FirstHeroPotion, request.type()));
    }
    // Success is read back from the experience, so this must come after the branches above. A
    // refusal by drink shows as exp 0.
    reply.set_success(reply.exp() > 0);
    reply.set_ishero(request.ishero());
    reply.set_id(request.id());
    reply.set_type(request.type());
    return reply;
}

/// Each level of the unit gives one skill point.
template <class HeroOrBoss>
bool learn(Context& context, HeroOrBoss* unit, int skill, int priceKind)
{
    // The request counts skills from 1. The upper bound is the size of the unit's own list, which
    // lets heroes and bosses have different numbers of skills.
    if (!unit || skill < 1 || skill > std::ssize(unit->skills)) {
        return false;
    }
    // Points are not stored but worked out: a hero of level 10 with skills at 4, 3 and 2 has 10 -
    // 9 = 1 point left.
    int freePoints = unit->level;
    for (const int level : unit->skills) {
        freePoints -= level;
    }
    int& level = unit->skills.at(skill - 1);
    // The free point is tested first, so gold is taken only for a skill that will rise. The price
    // is that of the next level.
    if (freePoints <= 0 || !payFor(context, priceKind, level + 1)) {
        return false;
    }
    // level is a reference into the unit's skills, so this raises the stored value.
    ++level;
    countTask(context.player, context.tables, TaskId::UpgradeSkill);
    return true;
}

Clientupgradeskillresponse upgradeSkill(Context& context, const Logicupgradeskillrequest& request)
{
    Player& player = context.player;
    const int id = request.heroid();
    // Heroes and bosses are different types, so each branch calls its own instance of learn.
    // Unlike potions, skills make no exception for the main hero, and a monster that is no boss is
    // refused as null.
    const bool isAccepted = request.ishero()
                                ? learn(context, find(player.heroes, id), request.skillid(), PriceKind::HeroSkill)
                                : learn(context, obtainedBoss(player, id), request.skillid(), PriceKind::BossSkill);
    Clientupgradeskillresponse reply;
    reply.set_result(resultOf(isAccepted));
    reply.set_heroid(id);
    reply.set_skillid(request.skillid());
    reply.set_ishero(request.ishero());
    return reply;
}

/// The main hero's weapon asks for campaign stars, which are not spent; the others' take pieces.
bool forge(Context& context, int id, int level)
{
    Player& player = context.player;
    if (id == MainHero) {
        // The stars are only compared. Gold is paid last, so too few stars cost nothing.
        return player.stars >= StarsPerMainWeaponLevel * level && payFor(context, PriceKind::HeroWeapon, level);
    }
    // One weapon level can ask for several kinds of pieces. A missing row means that this hero has
    // no such level, and refuses it.
    const auto* pieces = find(context.tables.weaponPieces, {id, level});
    const auto isHeld = [&](const auto& need) { return player.countOf(need.first) >= need.second; };
    // All tests that take nothing come first and the payment comes last. A refusal for any reason
    // therefore leaves gold and pieces as they were.
    if (!pieces || !std::ranges::all_of(*pieces, isHeld) || !payFor(context, PriceKind::HeroWeapon, level)) {
        return false;
    }
    // Reached only after the counts were compared and the gold was paid, so nothing can refuse
    // from here on.
    for (const auto& [piece, count] : *pieces) {
        player.items[piece] -= count;
    }
    return true;
}

Clientupgradeheroequipresponse upgradeWeapon(Context& context, const Logicupgradeheroequiprequest& request)
{
    Hero* owner = find(context.player.heroes, request.heroid());
    // A weapon may reach the hero's level but not pass it: at hero level 5 a weapon of level 4 can
    // rise to 5, and then waits for hero level 6. forge takes the costs but leaves the weapon
    // itself to the caller.
    const bool isAccepted =
        owner && owner->weapon < owner->level && forge(context, request.heroid(), owner->weapon + 1);
    if (isAccepted) {
        ++owner->weapon;
        countTask(context.player, context.tables, TaskId::UpgradeWeapon);
    }
    Clientupgradeheroequipresponse reply;
    reply.set_result(resultOf(isAccepted));
    reply.set_heroid(request.heroid());
    return reply;
}

// Takes pieces and gold for one more star. The row is keyed by the star to be reached, so a
// monster with 2 stars looks up 3; row 0 is the price of recruiting it.
int raiseMonster(Context& context, int id, Unit& monster)
{
    const int* pieces = find(context.tables.starPieces, {id, monster.stars + 1});
    // A shortage can be reported only if there is a row to compare with. A monster at its last
    // star has none and falls through to the plain refusal.
    if (pieces && monster.pieces < *pieces) {
        return StarResult::TooFewPieces;
    }
    // Too little gold gives the same answer as a missing row. The pieces are taken only after
    // this, so they survive a failed payment.
    if (!pieces || !payFor(context, PriceKind::MonsterStar, monster.stars + 1)) {
        return StarResult::Refused;
    }
    monster.pieces -= *pieces;
    ++monster.stars;
    return StarResult::Raised;
}

// The order of the tests decides which reason the player sees when several apply: level, then
// pieces, then stones, then gold. The gold comes last because its test also takes it.
int raiseBoss(Context& context, Unit& boss)
{
    // The table is keyed by the new star alone, so all bosses share the same costs. No row means
    // that there is no higher grade.
    const GradeRow* grade = find(context.tables.bossGrades, boss.stars + 1);
    if (!grade) {
        return StarResult::Refused;
    }
    // A boss needs a level above its present stars: with 4 stars, level 4 is too low and level 5
    // is enough.
    if (boss.stars >= boss.level) {
        return StarResult::LevelTooLow;
    }
    if (boss.pieces < grade->pieces) {
        return StarResult::TooFewPieces;
    }
    if (context.player.countOf(grade->stone) < grade->stones) {
        return StarResult::TooFewStones;
    }
    if (!payFor(context, PriceKind::BossGrade, boss.stars + 1)) {
        return StarResult::Refused;
    }
    // A grade may need no stones. Its stone id is then not used, and the player's items are left
    // untouched.
    if (grade->stones > 0) {
        context.player.items[grade->stone] -= grade->stones;
    }
    boss.pieces -= grade->pieces;
    ++boss.stars;
    // Only bosses count for this task; raiseMonster counts nothing.
    countTask(context.player, context.tables, TaskId::UpgradeBossGrade);
    return StarResult::Raised;
}

Clientupgrademonsterstarresponse upgradeStars(Context& context, const Logicupgrademonsterstarrequest& request)
{
    const int id = request.monsterid();
    Clientupgrademonsterstarresponse reply;
    reply.set_monsterid(id);
    if (Unit* unit = obtainedUnit(context.player, id)) {
        reply.set_result(isBoss(id) ? raiseBoss(context, *unit) : raiseMonster(context, id, *unit));
    } else {
        reply.set_result(StarResult::Refused);
    }
    return reply;
}

Clientstorebuymonsterresponse recruit(Context& context, const Logicstorebuymonsterrequest& request)
{
    const int id = request.monsterid();
    // Bosses cannot be recruited with pieces, so their ids are treated like unknown ones.
    Unit* monster = isBoss(id) ? nullptr : find(context.player.units, id);
    const int* pieces = find(context.tables.starPieces, {id, 0});
    // The payment stands last, so a monster that is already obtained keeps its pieces. Pieces
    // beyond the price stay with the monster and count towards its next stars.
    const bool isAccepted = monster && !monster->isObtained && pieces && pay(monster->pieces, *pieces);
    if (isAccepted) {
        monster->isObtained = true;
    }
    Clientstorebuymonsterresponse reply;
    reply.set_success(isAccepted);
    reply.set_monsterid(id);
    return reply;
}

Clientstoresellpieceresponse sellPieces(Context& context, const Logicstoresellpiecerequest& request)
{
    const int id = request.monsterid();
    Clientstoresellpieceresponse reply;
    reply.set_monsterid(id);
    // All pieces of the unit are sold at once, whether it is obtained or not. An unknown id leaves
    // the reply's gold at 0.
    if (Unit* unit = find(context.player.units, id)) {
        const int price = isBoss(id) ? context.rules().bossPieceGold : context.rules().monsterPieceGold;
        // The exchange empties the count while reading it, so a repeated request sells nothing: 12
        // pieces at 50 gold give 600 the first time and 0 the next.
        reply.set_gold(std::exchange(unit->pieces, 0) * price);
        changeGold(context.player, context.tables, reply.gold());
    }
    return reply;
}

} // namespace

// The first number is the request's and the second the reply's. The second cannot be worked out
// from the first: the sale arrives as 21401 and is answered with 11407.
void addCollectionRoutes(Routes& routes)
{
    routes.add(20904, 10904, listUnits);
    routes.add(20905, 10905, listHeroes);
    routes.add(21102, 11102, usePotion);
    routes.add(21106, 11106, upgradeSkill);
    routes.add(21107, 11107, upgradeWeapon);
    routes.add(21108, 11108, upgradeStars);
    routes.add(21401, 11407, sellPieces);
    routes.add(21405, 11405, recruit);
}

} // namespace server
