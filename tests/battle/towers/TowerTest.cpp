/*
 * Tests targeting, shots, skills, freezing and stationed units of the towers in a staged battle
 * with the hero out of the way. Several tests write their own numbers into the shared tower and
 * skill tables, set the statue level, place dummies around the middle site and then build, so the
 * tower is loaded with those numbers. Time then runs until a shot, a hit or a deadline, and damage
 * is read from the monsters. watchShots() looks at the bullets themselves, before they land.
 */
#include "battle/roles/InterceptRole.h"
#include "battle/towers/Base.h"
#include "battle/towers/Bullet.h"
#include "battle/towers/InterceptTower.h"
#include "support/StagedBattle.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

class Towers : public StagedBattle {
protected:
    void SetUp() override
    {
        StagedBattle::SetUp();
        stage();
        parkHero();
    }

    // Returns the live table entry, keyed type * 10 + level, so writing through it changes what a
    // later load reads.
    static TowerInfo& row(int type, int level) { return Global::getInstance()->m_towerMap.at(type * 10 + level); }
    static TowerSkillInfo& skill(int type, int number)
    {
        return Global::getInstance()->m_towerSkillMap.at(type * 10 + number);
    }
    static Vec2 beside(Vec2 offset) { return site(kMidSite)->position() + offset; }

    /// The damage and the starting x of the next shots that are fired.
    std::vector<std::pair<int, float>> watchShots(std::size_t count)
    {
        std::vector<std::pair<int, float>> shots;
        // Strong handles keep the counted bullets in memory; otherwise a new bullet could get the
        // address of a dead one and be skipped.
        std::vector<engine::Strong<Bullet>> seen;
        runUntil([&] {
            for (Bullet* bullet : findAll<Bullet>()) {
                if (std::count(seen.begin(), seen.end(), bullet) == 0) {
                    seen.emplace_back(bullet);
                    shots.emplace_back(bullet->m_attack, bullet->x() - beside({}).x);
                }
            }
            return shots.size() >= count;
        });
        return shots;
    }

    void sell()
    {
        battle().removeTower(site(kMidSite)->m_baseIndex);
        runFor(1);
    }
};

TEST_F(Towers, TheTargetChoiceFollowsEachTypesRules)
{
    Tower* tower = build(TowerType::Arrow);
    // The tower must not shoot while its choice is queried directly.
    tower->m_isDisabled = true;
    tower->m_attackRange = 100;
    Monster* first = dummy(beside({50, 0}));
    Monster* second = dummy(beside({40, 0}));
    Monster* third = dummy(beside({-40, 0}));
    EXPECT_EQ(tower->getClosestTarget(TowerType::Arrow), second) << "of two equally near, the earlier";

    first->m_flying = 1;
    // Met at 50 while nothing nearer was known, the flier keeps its place although the next
    // monster stands at 40.
    EXPECT_EQ(tower->getClosestTarget(TowerType::Arrow), first) << "a flier that was the nearest when it was met";
    first->m_flying = 0;
    third->m_flying = 1;
    // At 40 it merely ties with `second`, so it was at no point the nearest.
    EXPECT_EQ(tower->getClosestTarget(TowerType::Arrow), second) << "a flier that never was";

    first->m_priorityTarget = true;
    // For a turret the priority mark outweighs the distance, 50 against 40.
    EXPECT_EQ(tower->getClosestTarget(TowerType::Turret), first);
    first->setPosition(beside({100, 0}));
    second->m_stealth = true;
    EXPECT_FALSE(tower->getClosestTarget(TowerType::Turret)) << "at the range's end, hidden, and flying";
    // The deceleration type picks a hidden monster without help; the turret needs the first skill
    // flag for it.
    EXPECT_EQ(tower->getClosestTarget(TowerType::Deceleration), second);
    tower->m_skillFlags[0] = true;
    EXPECT_EQ(tower->getClosestTarget(TowerType::Turret), second);

    tower->setPosition({20, 300});
    first->setPosition({5, 300});
    // The distance is 15, well in range; it is x 5 that rules the monster out, and x 10 is enough.
    EXPECT_FALSE(tower->getClosestTarget(TowerType::Arrow));
    first->setX(10);
    EXPECT_EQ(tower->getClosestTarget(TowerType::Arrow), first);
}

TEST_F(Towers, EveryLevelOfEveryLineHurtsAWalkingMonster)
{
    for (const int type : {TowerType::Arrow, TowerType::Engineer, TowerType::Turret}) {
        for (int level = 1; level <= TowerLevel::SecondBranch; ++level) {
            build(type, kMidSite, level);
            runFor(4);
            Monster* monster = spawn(1, kMidWay - 2);
            monster->m_hp = monster->m_maxHp = kDummyLife;
            EXPECT_TRUE(runUntil([&] { return damageTo(monster) > 0; }, 6)) << type << " at level " << level;
            // Killed before the tower is sold, so that it cannot become a target for the next one.
            monster->onDamage(kDummyLife, AttackKind::Plain);
            sell();
            EXPECT_TRUE(registry().m_towers.empty());
        }
    }
    // Shots still in the air get 6 s to end on their own.
    runFor(6);
    EXPECT_TRUE(registry().m_projectiles.empty());
}

TEST_F(Towers, ABurstComesFromOneArcherWithTheStatuesDamage)
{
    setStatue(TowerType::Arrow, 4);
    row(1, 4).attack = 20;
    row(1, 4).attackPerStatueLevel = 3;
    skill(1, 1).value = 10;
    skill(1, 4).value = 50;
    skill(1, 4).count = 2;
    // For the burst a roll must reach the chance, so 101 keeps it off here, whereas in
    // ArrowSkillsNeedTheirTowerLevelAndTheirStatue the 101 makes the bonus certain.
    skill(1, 4).chance = 101;
    dummy(beside({100, -50}));
    Tower* tower = build(TowerType::Arrow, kMidSite, 4);
    // Attack 20 + 4 statue levels * 3 = 32, and 10 percent on top gives 35.2, cut to 35. The shots
    // start 15 to either side in turn.
    EXPECT_THAT(watchShots(2), ElementsAre(std::pair(35, 15), std::pair(35, -15)));

    // Every roll reaches a chance of 1.
    skill(1, 4).chance = 1;
    tower->loadTowerData(4);
    // watchShots() also counts arrows already in the air, so the tower rests for a second and the
    // old ones land first.
    tower->m_isDisabled = true;
    runFor(1);
    tower->m_isDisabled = false;
    const auto shots = watchShots(3);
    // Half as much again turns 35 into 52, and the shared x shows a single archer.
    EXPECT_THAT(shots, testing::Each(std::pair(52, shots.front().second)));

    tower->m_weakenRatio = 0.3f;
    tower->m_weakenTime = 10;
    runFor(1);
    // 52 less 30 percent is 36.4, cut to 36.
    EXPECT_EQ(watchShots(1).front().first, 36);
}

TEST_F(Towers, ArrowSkillsNeedTheirTowerLevelAndTheirStatue)
{
    skill(1, 2).chance = skill(1, 3).chance = 100;
    skill(1, 5).chance = 101;
    struct Case {
        int statue, level;
        bool poison, silence, bonus;
    };
    // Neither level 5 without a statue nor statue 5 at level 1 brings anything; the tower level
    // and the statue must both be high enough.
    for (const Case& each :
         {Case{0, 5, false, false, false}, Case{5, 1, false, false, false}, Case{2, 3, true, false, false},
          Case{5, 3, true, true, false}, Case{5, 5, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "statue " << each.statue << ", level " << each.level);
        setStatue(TowerType::Arrow, each.statue);
        Monster* monster = dummy(beside({100, -50}));
        const Tower* tower = build(TowerType::Arrow, kMidSite, each.level);
        EXPECT_EQ(watchShots(1).front().first, tower->m_attack + (each.bonus ? skill(1, 5).value : 0));
        EXPECT_EQ(monster->m_dotApplied != 0, each.poison);
        EXPECT_EQ(monster->m_silenced, each.silence);
        monster->onDamage(kDummyLife, AttackKind::Plain);
        sell();
        runFor(6);
    }
}

TEST_F(Towers, AFrozenTowerResumesInTimeAndCanBeSold)
{
    Monster* monster = dummy(beside({100, -50}));
    const auto freeze = [](Tower* tower) {
        tower->setState(TowerState::Frozen);
        tower->m_frozenTime = 3;
        tower->m_attackTimer = 0;
        // With no target kept, the shot after the thaw needs a new choice of target.
        tower->m_targetMonster = nullptr;
    };
    for (const int type : {TowerType::Arrow, TowerType::Turret}) {
        Tower* tower = build(type);
        tower->clearTargetMonster();
        freeze(tower);
        monster->m_hp = kDummyLife;
        // At 2.9 of the 3 s nothing may have been hit; by 4.4 s the tower must have fired and hit.
        runFor(2.9f);
        EXPECT_EQ(damageTo(monster), 0);
        runFor(1.5f);
        EXPECT_GT(damageTo(monster), 0);

        freeze(tower);
        battle().removeTower(tower->m_baseIndex);
        tower->clearTargetMonster();
        runFrame();
        EXPECT_TRUE(registry().m_towers.empty());
        runFor(2);
    }
}

TEST_F(Towers, AShellBurstsOnTheGroundAndItsBurnIsAPercentage)
{
    setStatue(TowerType::Turret, 5);
    skill(3, 3).count = 10;
    skill(3, 5) = {.chance = 100, .duration = 2, .value = 4};
    Monster* target = dummy(beside({0, -100}));
    target->m_facing = Facing::Down;
    // The distance from the target decides: 69 is hit and 70 is not.
    Monster* near = dummy(beside({0, -169}));
    Monster* atTheEdge = dummy(beside({0, -170}));
    Monster* flier = dummy(beside({0, -110}));
    flier->m_flying = 1;
    const Tower* tower = build(TowerType::Turret, kMidSite, 5);

    runUntil([&] { return damageTo(target) > 0; });
    EXPECT_EQ(damageTo(near), tower->m_attack);
    EXPECT_EQ(damageTo(atTheEdge), 0);
    EXPECT_EQ(damageTo(flier), 0);
    const int life = target->m_hp;
    runFor(1.2f);
    // The value 4 is a percentage of the life at hand: with 1000 left, about 40 goes. The
    // tolerance of 1 takes up rounding.
    EXPECT_NEAR(life - target->m_hp, life * 0.04, 1);
}

TEST_F(Towers, TheQuakeHammerStrikesAndSlowsAllAroundItOnce)
{
    setStatue(TowerType::Turret, 4);
    skill(3, 4) = {.chance = 100, .duration = 30, .value = 25};
    Monster* fresh = dummy(beside({0, -60}));
    Monster* slowed = dummy(beside({0, 60}));
    slowed->m_slowAmount = 7;
    slowed->m_slowDuration = 30;
    fresh->m_speed = 8;
    const Tower* tower = build(TowerType::Turret, kMidSite, 4);

    runUntil([&] { return damageTo(slowed) == 2 * tower->m_attack; });
    EXPECT_EQ(damageTo(fresh), damageTo(slowed));
    // A quarter off 8 gives 6; a second cut on top would have left less.
    EXPECT_EQ(fresh->m_speed, 6);
    // A slow that is already running is not replaced.
    EXPECT_EQ(slowed->m_slowAmount, 7);
}

TEST_F(Towers, ShotsLeadAWalkerAndOutliveTheirTarget)
{
    const auto fire = [](int type, Monster* target) {
        Bullet* shot = Bullet::create(type);
        shot->setPosition(target->position() + Vec2{-250, 0});
        shot->m_shooterLevel = 1;
        shot->m_attack = 50;
        shot->m_targetMonster = target;
        shot->setTargetPoint(target->position());
        registry().addOjectToScene(shot);
        // A weak handle lets the test see when the shot is gone.
        return engine::Weak<Bullet>(shot);
    };
    Monster* monster = dummy({600, 300});
    monster->m_segmentLength = 0;
    fire(BulletType::Arrow, monster);
    runFor(0.5f);
    EXPECT_EQ(damageTo(monster), 50) << "a segment without length gives no lead";

    monster->m_speed = 80;
    monster->m_from = monster->m_to = monster->position();
    monster->setState(MonsterState::Hold);
    fire(BulletType::Slowing, monster)->m_debuffDuration = 5;
    fire(BulletType::Slowing, monster)->m_debuffDuration = 5;
    runFor(1);
    // The first slow halves 80 to 40; a second one on top would give 20.
    EXPECT_EQ(monster->m_speed, 40) << "the second slow has no effect";

    const auto arrow = fire(BulletType::Arrow, monster);
    const auto fireball = fire(BulletType::Fireball, monster);
    monster->onDamage(kDummyLife, AttackKind::Plain);
    runFor(5);
    // The arrow outlives its target by more than 5 s and is gone by 6 s, while the fireball has
    // ended before this check.
    EXPECT_TRUE(arrow);
    EXPECT_FALSE(fireball);
    runFor(1);
    EXPECT_FALSE(arrow);

    Monster* walker = spawn(1, kMidWay);
    walker->m_to = walker->position() + Vec2{0, 300};
    walker->m_from = walker->position();
    walker->m_segmentLength = 300;
    walker->m_speed = 100;
    // A splash of 45 cannot reach a walker that is 50 away from where it stood at the shot, so the
    // shell must lead it.
    fire(BulletType::Shell, walker)->m_splashRadius = 45;
    runFor(0.6f);
    EXPECT_LT(walker->m_hp, walker->m_maxHp) << "it has walked 50 meanwhile";
}

TEST_F(Towers, TheFrostShrineNeedsItsOperatorAndGoesOnWhenATargetDies)
{
    Monster* first = dummy(beside({0, -100}));
    Monster* second = dummy(beside({0, -110}));
    Monster* third = dummy(beside({0, -120}));
    second->m_speed = third->m_speed = 2;
    Tower* tower = build(TowerType::Deceleration);
    runFor(2);
    // Building alone does not start the shrine, even with three dummies near it; the Created state
    // does.
    EXPECT_FALSE(tower->m_targetMonster);

    tower->setState(TowerState::Created);
    watchShots(1);
    first->onDamage(kDummyLife, AttackKind::Plain);
    runUntil([&] { return second->m_slowAmount > 0; }, 3);
    // The slow has passed to the next monster alone; the third has to wait for its own turn.
    EXPECT_EQ(third->m_slowAmount, 0);
    runUntil([&] { return third->m_slowAmount > 0; }, 3);
}

TEST_F(Towers, TheGolemCaveStationsItsUnitsAndLosesThemForGood)
{
    auto* tower = static_cast<InterceptTower*>(build(TowerType::Intercept));
    for (int i = 0; i < 3; ++i) {
        // Each pass through the attacking state brings out one unit.
        tower->setState(TowerState::Attacking);
        runFor(1);
    }
    runFor(5);
    const Vec2 rally = site(kMidSite)->m_rallyPoint;
    ASSERT_EQ(tower->m_units.size(), 3u);
    EXPECT_EQ(tower->m_units[0]->position(), rally + Vec2(-20, -10));
    EXPECT_EQ(tower->m_units[1]->position(), rally + Vec2(20, -10));
    EXPECT_EQ(tower->m_units[2]->position(), rally + Vec2(0, 10));

    Monster* hidden = dummy(rally + Vec2{40, 0});
    // It stands nearer the flag than the walker, 40 against 50, and is left alone.
    hidden->m_stealth = true;
    Monster* walker = dummy(rally + Vec2{-50, 0});
    runFor(3);
    EXPECT_EQ(damageTo(hidden), 0);
    EXPECT_GT(damageTo(walker), 0);

    ASSERT_EQ(walker->m_blocker.get(), tower->m_units[0].get());
    tower->m_units[0]->onDamage(kDummyLife, AttackKind::Plain);
    // In 20 s the lost unit is not replaced; the next one has moved up to index 0 and taken over
    // the walker.
    runFor(20);
    ASSERT_EQ(tower->m_units.size(), 2u);
    EXPECT_EQ(walker->m_blocker.get(), tower->m_units[0].get());
}

} // namespace
