/*
 * Checks how an engineer tower's squad forms up, blocks walking monsters, dies, returns and
 * changes with an upgrade. muster() fills in the data tables and the rally point before it builds
 * the tower, then gives the soldiers time to take their places, so the tests can state positions
 * relative to kRally. They hurt soldiers or place dummies directly and let game time run.
 */
#include "battle/roles/EngineerRole.h"
#include "battle/towers/Base.h"
#include "battle/towers/EngineerTower.h"
#include "support/StagedBattle.h"

using engine::Vec2;

namespace {

constexpr Vec2 kRally{600, 370};

class Squads : public StagedBattle {
protected:
    void muster(int level = 1, int statue = 0)
    {
        stage();
        parkHero();
        setStatue(TowerType::Engineer, statue);
        Global::getInstance()->m_towerSkillMap.at(24).count = 2;
        // Role rows are keyed 10 + level, so an upgrade reads another row; a test that upgrades
        // and counts on the revive time sets that one too.
        Global::getInstance()->m_roleMap.at(10 + level).reviveTime = 10;
        site(kMidSite)->m_rallyPoint = kRally;
        m_tower = static_cast<EngineerTower*>(build(TowerType::Engineer, kMidSite, level));
        runFor(5);
    }

    EngineerRole* soldier(int index) const { return m_tower->m_soldiers.at(index); }

    EngineerTower* m_tower = nullptr;
};

TEST_F(Squads, TheRoyalHallsLargerSquadStandsInFormation)
{
    muster(4, 4);
    std::vector<Vec2> offsets;
    for (const EngineerRole* each : m_tower->m_soldiers) {
        offsets.push_back(each->position() - kRally);
    }
    // Three soldiers and the skill row's 2 extra ones make five, the last on the rally point
    // itself.
    EXPECT_THAT(offsets, testing::ElementsAre(Vec2(-15, 10), Vec2(15, 10), Vec2(-15, -12), Vec2(15, -12), Vec2()));
}

TEST_F(Squads, WalkersGetOneSoldierEachAndTheRestHelp)
{
    muster();
    Monster* flier = dummy(kRally + Vec2{0, 20});
    // It hovers 20 from the flag, nearer than the walkers at 40, and still must not be hit.
    flier->m_flying = 1;
    Monster* first = dummy(kRally + Vec2{-40, 0});
    Monster* second = dummy(kRally + Vec2{40, 0});
    runFor(3);

    EXPECT_EQ(first->m_blocker.get(), soldier(0));
    EXPECT_EQ(second->m_blocker.get(), soldier(1));
    EXPECT_TRUE(soldier(2)->m_targetMonster);
    EXPECT_EQ(first->m_state, MonsterState::Melee);
    EXPECT_EQ(damageTo(flier), 0);

    m_tower->setDamageState(TowerDamage::Captured);
    runFor(10);
    EXPECT_TRUE(m_tower->m_soldiers.empty());
    EXPECT_FALSE(first->m_blocker);
    EXPECT_EQ(first->m_state, MonsterState::Walk);
}

TEST_F(Squads, TheFallenReturnInTheirOwnTimeWhereverTheFlagGoes)
{
    muster();
    soldier(0)->onDamage(kDummyLife, AttackKind::Plain);
    runUntil([&] { return !soldier(0)->isVisible(); });
    const Vec2 moved = kRally + Vec2{-60, 0};
    // The wait has begun when the body vanishes; moving the flag must neither restart nor shorten
    // it.
    m_tower->setRoleStartPoint(moved);
    runFor(9.8f);
    EXPECT_TRUE(soldier(0)->isDead());

    runFor(4);
    EXPECT_EQ(soldier(0)->m_hp, soldier(0)->m_maxHp);
    EXPECT_EQ(soldier(0)->position(), moved + Vec2(0, 10));
}

TEST_F(Squads, AnUpgradeReplaysAFallButNeverHidesARisenSoldier)
{
    muster();
    Global::getInstance()->m_roleMap.at(12).reviveTime = 10;
    // A fall takes 1 s, and the body lies 3 s longer before the 10 s of waiting begin.
    EngineerRole* gone = soldier(2);
    EngineerRole* lying = soldier(1);
    gone->onDamage(kDummyLife, AttackKind::Plain);
    runFor(11);
    lying->onDamage(kDummyLife, AttackKind::Plain);
    runFor(1.5f);
    m_tower->loadTowerData(2);
    m_tower->setState(TowerState::Upgrading);

    // `gone` was hit at 0 s, so it is due at 1 + 3 + 10 = 14 s; the upgrade came at 12.5 s and the
    // check follows at 14.5 s.
    runFor(2);
    EXPECT_FALSE(gone->isDead()) << "rises on time";
    runFor(4);
    EXPECT_TRUE(gone->isVisible());
    EXPECT_EQ(gone->m_state, RoleState::Stand);

    // `lying` was hit at 11 s and would be due at 25 s. The upgrade replays its fall from 12.5 s,
    // which moves that to 26.5 s, between the checks at 26 s and 27 s.
    runFor(7.5f);
    EXPECT_TRUE(lying->isDead()) << "falls again at the new level, and waits from the end of that fall";
    runFor(1);
    EXPECT_FALSE(lying->isDead());
}

TEST_F(Squads, SoldiersBlockAgainAfterASleepOrTheSameRallyPoint)
{
    muster();
    m_tower->setRoleStartPoint(kRally);
    Monster* monster = dummy(kRally + Vec2{-40, 0});
    runFor(2);
    ASSERT_EQ(monster->m_blocker.get(), soldier(0));

    for (EngineerRole* each : m_tower->m_soldiers) {
        each->setState(RoleState::Asleep);
        each->m_disableTime = 2;
        each->m_stateTime = 0;
        // Both ends of the link are cut, so the block seen later must be a new one.
        each->m_targetMonster = nullptr;
    }
    monster->m_blocker = nullptr;
    runFor(1.5f);
    EXPECT_FALSE(monster->m_blocker);
    runFor(1);
    EXPECT_EQ(monster->m_blocker.get(), soldier(0));
}

TEST_F(Squads, AnUpgradeHealsAndBringsTheStatuesBonuses)
{
    muster(1, 5);
    Global& tables = *Global::getInstance();
    tables.m_roleMap.at(15).hp = 200;
    tables.m_towerMap.at(25).attackPerStatueLevel = 10;
    tables.m_towerSkillMap.at(21).count = 20;
    tables.m_towerSkillMap.at(22).value = 2;
    tables.m_towerSkillMap.at(23).value = 60;
    tables.m_towerSkillMap.at(25).chance = 101;
    soldier(0)->onDamage(10, AttackKind::Plain);
    EXPECT_EQ(soldier(0)->m_hp, soldier(0)->m_maxHp - 10);

    m_tower->loadTowerData(5);
    m_tower->setState(TowerState::Upgrading);
    soldier(0)->onDamage(10, AttackKind::Plain);
    // The dodge chance of 101 lets the first hit miss, so 330 is the full health. Without it, a
    // hit of 10 is cut by the 2 of row 22 and takes 8.
    EXPECT_EQ(soldier(0)->m_hp, 330);
    soldier(0)->m_dodgeChance = 0;
    soldier(0)->onDamage(10, AttackKind::Plain);
    EXPECT_EQ(soldier(0)->m_hp, 322);
}

} // namespace
