#include "support/StagedBattle.h"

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
    addContent("wave_level_0.json", "[[], " + (waveRows.empty() ? neverComing : waveRows) + "]");
    loginAs(account);
    startLevel(0);
}

void StagedBattle::parkHero()
{
    battle().activeHero()->setPosition(kParkingPoint);
    battle().activeHero()->m_stationPoint = kParkingPoint;
}

Role* StagedBattle::postHero(int waypoint)
{
    SectionHero* hero = battle().activeHero();
    hero->m_stationPoint = model().getWayMapData(Way::key(1, Lane::Middle))->m_points.at(waypoint).m_position;
    hero->setPosition(hero->m_stationPoint);
    return hero;
}

Monster* StagedBattle::spawn(int kind, int waypoint, int starLevel)
{
    Monster* monster = MonsterId::isBoss(kind) ? static_cast<Monster*>(BossMonster::create()) : BasicsMonster::create();
    monster->m_monsterId = kind;
    monster->m_starLevel = starLevel;
    monster->m_wayId = 1;
    monster->initAwake();
    registry().addOjectToScene(monster);
    monster->placeAtWaypoint(waypoint);
    runFrame();
    return monster;
}

Base* StagedBattle::site(int siteId)
{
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
    return static_cast<int>(std::ranges::count_if(
        registry().m_monsters, [kind](const Monster* each) { return each->m_monsterId == kind && !each->isDead(); }));
}
