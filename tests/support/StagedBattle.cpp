/*
 * Leads the game from a login or from home into a battle and then places heroes, monsters and
 * towers on the running map. The entry methods come first, because the placing ones reach straight
 * into the battle and the registry. Spawning and building each run a frame before they return, so
 * a test can use the result at once.
 */
#include "support/StagedBattle.h"

#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/LevelId.h"
#include "app/MonsterId.h"
#include "battle/monsters/BasicsMonster.h"
#include "battle/monsters/BossMonster.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/Parking.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"

#include <algorithm>

void StagedBattle::stage(const std::string& waveRows, const Account& account)
{
    const char* neverComing = "[1, 1, 0, 1, 1, 2, 1, 9999, 0, 0, 0, 0]";
    // The rows are pasted in as text behind an empty first entry, so several rows must already be
    // parted by commas.
    addContent("wave_level_0.json", "[[], " + (waveRows.empty() ? neverComing : waveRows) + "]");
    loginAs(account);
    startLevel(0);
}

void StagedBattle::openEditor()
{
    choosePvpMap(GameMode::Defence);
    PVPSystem::getInstance()->sendRequestDefenseDataMessage(LevelId::PvpMap);
    runIntoBattle();
}

void StagedBattle::enterAttack(std::array<int, DataModel::ArmySlots> army, const std::function<void()>& prepare)
{
    PVPSystem* service = PVPSystem::getInstance();
    service->m_searchCost = service->m_searchCostPerLevel;
    service->sendMatchingAttackUserMessage(MatchMode::NewScene);
    runIntoScene(SceneTag::Search);
    // Emptied only once the match has led to the search scene, and before `prepare`, so that what
    // the test adds there stays.
    service->m_defencePoints.clear();
    service->m_defenderHeroes.clear();
    model().m_armySlots = army;
    if (prepare) {
        prepare();
    }
    PVPHeartSystem::getInstance()->sendUsePVPHeartRequest();
    runIntoBattle();
}

void StagedBattle::parkHero()
{
    battle().activeHero()->setPosition(kParkingPoint);
    battle().activeHero()->m_stationPoint = kParkingPoint;
}

Role* StagedBattle::postHero(int waypoint)
{
    SectionHero* hero = battle().activeHero();
    // An index past the lane's last point throws in at().
    hero->m_stationPoint = model().getWayMapData(Way::key(1, Lane::Middle))->m_points.at(waypoint).m_position;
    hero->setPosition(hero->m_stationPoint);
    return hero;
}

Monster* StagedBattle::spawn(int kind, int waypoint, int starLevel)
{
    // The cast gives both branches one type; BossMonster* and BasicsMonster* alone have none in
    // common for the conditional.
    Monster* monster = MonsterId::isBoss(kind) ? static_cast<Monster*>(BossMonster::create()) : BasicsMonster::create();
    monster->m_monsterId = kind;
    monster->m_starLevel = starLevel;
    monster->m_wayId = 1;
    // initAwake takes no arguments, so kind, stars and way must already be set on the monster.
    monster->initAwake();
    registry().addOjectToScene(monster);
    monster->placeAtWaypoint(waypoint);
    runFrame();
    return monster;
}

Monster* StagedBattle::dummy(engine::Vec2 place)
{
    // It enters far from every fight, so that nothing is aimed at it before it stands in its place.
    Monster* monster = spawn(MonsterId::FirstAttacker, 0);
    monster->placeAtWaypoint(kMidWay);
    monster->setPosition(place);
    // It is sent 300 units down from its place, but the zero speed set next keeps it there.
    monster->walkTo(place + engine::Vec2{0, -300});
    monster->m_speed = 0;
    monster->m_attack = 0;
    // damageTo subtracts the life that is left from kDummyLife: 9700 left reads as 300 damage.
    monster->m_hp = monster->m_maxHp = kDummyLife;
    return monster;
}

void StagedBattle::setStatue(int towerType, int level)
{
    const int statue = TowerType::statueOf(towerType);
    SingleSystem::getInstance()->m_statueMap[statue] = {statue, level};
}

Base* StagedBattle::site(int siteId)
{
    // The id must belong to a site of this map, since the result of the search is dereferenced at
    // once.
    return *std::ranges::find_if(battle().m_bases, [siteId](const Base* each) { return each->m_siteId == siteId; });
}

Tower* StagedBattle::build(int type, int siteId, int level)
{
    Base* base = site(siteId);
    battle().addNeutralTower(type, level, base->position(), base->m_baseIndex, siteId, 0, "", 0, 0);
    runFrame();
    return base->m_tower;
}

int StagedBattle::countMonsters(int kind)
{
    // The registry can still list monsters that are dead, so these are left out of the count.
    return static_cast<int>(std::ranges::count_if(
        registry().m_monsters, [kind](const Monster* each) { return each->m_monsterId == kind && !each->isDead(); }));
}
