/*
 * Sends monsters along the staged road and checks how they fight, take damage, carry effects and
 * leave. The tests write a monster's fields directly, then let the battle run, because the effects
 * unfold in its updates. toughen gives a monster enough life to outlast a scene, and poison
 * attaches a running effect to it. A monster leaves the map some time after its death or on its
 * escape, so tests that go on past that point hold it through engine::Weak. EveryKind repeats one
 * encounter for sixteen kinds.
 */
#include "app/TowerType.h"
#include "battle/monsters/HandleMonsterBuff.h"
#include "battle/monsters/MonsterBullet.h"
#include "battle/monsters/MonsterKinds.h"
#include "battle/roles/Role.h"
#include "battle/roles/SectionHero.h"
#include "battle/towers/Tower.h"
#include "support/StagedBattle.h"

namespace {

class Monsters : public StagedBattle {
protected:
    static Monster* toughen(Monster* monster)
    {
        // Both values are set, so that the monster counts as unhurt and its loss can be measured
        // from the maximum.
        monster->m_hp = monster->m_maxHp = 100000;
        return monster;
    }

    static void poison(Monster* monster, float seconds)
    {
        HandleMonsterBuff* poison = HandleMonsterBuff::create();
        poison->m_target = monster;
        poison->m_duration = seconds;
        // A share of the life left: each tick takes 5 percent.
        poison->m_value = 0.05f;
        // The mark on the monster is set by hand along with the effect, whose end has to clear it.
        monster->m_dotApplied = 1;
        registry().addOjectToScene(poison);
    }
};

class EveryKind : public Monsters, public testing::WithParamInterface<int> {};

TEST_P(EveryKind, HurtsADefenderDiesAndLeaves)
{
    stage();
    Role* hero = postHero(kMidWay);
    hero->m_hp = hero->m_maxHp = 100000;
    const engine::Weak<Monster> monster = toughen(spawn(GetParam(), kMidWay - 4));
    // A kind that starts out hidden has to be revealed to join the fight.
    monster->setStealth(false);
    runUntil([&] { return hero->m_hp < hero->m_maxHp; }, 20);

    // Twice its life, so that even a kind that halves damage dies: half of 200000 is still 100000.
    monster->onDamage(monster->m_maxHp * 2, AttackKind::Soldier);
    // A late change of state must not bring the dead back.
    monster->setState(MonsterState::Walk);
    EXPECT_TRUE(monster->isDead());
    runUntil([&] { return !monster; }, 5);
}

INSTANTIATE_TEST_SUITE_P(Monsters, EveryKind,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 90, 101, 102, 103, 104));

TEST_F(Monsters, AnEscapeCostsItsLivesAndLeavesNoLinkBehind)
{
    stage();
    parkHero();
    const int lives = model().m_castleLife;
    const Tower* tower = build(TowerType::Arrow, 9);
    const engine::Weak<Monster> brute = toughen(spawn(6, 29));
    // Read now, since the weak pointer will be empty once the brute has escaped.
    const int cost = brute->m_lives;
    // Lasts well beyond the escape, so it is the leaving that must end it and not its own time.
    poison(brute, 100);
    tapAt(brute->position() + engine::Vec2{0, 30});
    // From here on the poison, the player's mark and the tower's target all refer to the brute.
    runUntil([&] { return tower->m_targetMonster == brute; }, 5);

    runUntil([&] { return !brute; });
    runFor(1);
    EXPECT_EQ(model().m_castleLife, lives - cost);
    EXPECT_FALSE(battle().m_markedMonster);
    EXPECT_TRUE(findAll<HandleMonsterBuff>().empty());
}

TEST_F(Monsters, AFlierThatFellsAHeroFliesOnPastTheNext)
{
    stage({}, {.heroes = {{2, {}}}, .secondHero = 2});
    Role* first = postHero(kMidWay);
    first->m_hp = 1;
    Monster* flier = toughen(spawn(9, kMidWay - 3));
    ASSERT_TRUE(runUntil([&] { return first->isDead(); }, 20));

    // The other hero, who cannot strike a flier either, stands in its way and is passed by.
    runUntil([&] { return battle().activeHero() != first; }, 5);
    Role* second = battle().activeHero();
    ASSERT_NE(second, first);
    runFor(3);
    // The station moves with the hero, who would otherwise walk back to the old one.
    second->m_stationPoint = flier->position();
    second->setPosition(second->m_stationPoint);
    runFor(4);
    EXPECT_EQ(second->m_hp, second->m_maxHp);
    EXPECT_GT(engine::distance(flier->position(), second->position()), static_cast<float>(flier->m_range));
}

TEST_F(Monsters, HitsAreHalvedDoubledAndReduced)
{
    stage();
    // Each monster takes a blow of 7. Halved and rounded down that is 3, doubled it is 14. A flat
    // reduction of 9 exceeds the blow and leaves 0, not a gain in life. An invisible monster loses
    // nothing.
    const struct {
        int kind;
        std::function<void(Monster&)> prepare;
        int attackKind;
        int loss;
    } cases[] = {
        {MonsterId::Burrower, [](Monster&) {}, AttackKind::Plain, 3},
        {1, [](Monster& m) { m.m_shrinkAmount = 1; }, AttackKind::OverTime, 14},
        {1, [](Monster& m) { m.m_damageRatio = 0.5f, m.m_damageFlat = 1; }, AttackKind::Plain, 3},
        {1, [](Monster& m) { m.m_damageFlat = 9; }, AttackKind::Plain, 0},
        {1, [](Monster& m) { m.setVisible(false); }, AttackKind::Plain, 0},
    };
    for (const auto& each : cases) {
        Monster* monster = spawn(each.kind);
        each.prepare(*monster);
        monster->onDamage(7, each.attackKind);
        // The difference of the two pointers is the index of the case.
        EXPECT_EQ(monster->m_maxHp - monster->m_hp, each.loss) << "case " << &each - cases;
    }
}

TEST_F(Monsters, PoisonTakesAShareOfTheLifeThatIsLeft)
{
    stage();
    Monster* monster = spawn(1);
    monster->m_hp = monster->m_maxHp = 1000;
    poison(monster, 2.5f);
    runFor(4);

    // Two ticks fit into 2.5 seconds: 5 percent of 1000 is 50, then 5 percent of 950 is 47.5, of
    // which 47 are taken.
    EXPECT_EQ(monster->m_hp, 1000 - 50 - 47);
    EXPECT_EQ(monster->m_dotApplied, 0);
}

TEST_F(Monsters, ASlowWearsOffOnShadesAndBossesAlike)
{
    stage();
    for (const int kind : {MonsterId::Stealthy, MonsterId::Hexer}) {
        Monster* monster = spawn(kind);
        const int speed = monster->m_speed;
        monster->setStealth(false);
        // Stores the 10 and takes it off the speed in one step. The stored amount is needed to
        // restore the speed later.
        monster->m_speed -= monster->m_slowAmount = 10;
        monster->m_slowDuration = 1;
        runFor(1.1f);

        EXPECT_EQ(monster->m_speed, speed);
        // The slow's end must also find the shade hidden again, while the boss has no stealth to
        // return to.
        EXPECT_EQ(monster->m_stealth, kind == MonsterId::Stealthy);
    }
}

TEST_F(Monsters, WhenItsTaunterLeavesABossWalksOnAndACorpseStaysDown)
{
    stage();
    Role* hero = postHero(kMidWay + 8);
    Monster* boss = spawn(MonsterId::Hexer, kMidWay);
    const engine::Weak<Monster> grunt = spawn(1, kMidWay);
    for (Monster* monster : {boss, grunt.get()}) {
        // Sets up by hand what a taunt would: the mark, the blocker and the walk towards him.
        monster->m_taunted = true;
        monster->m_blocker = hero;
        monster->walkTo(hero->position());
    }
    // Killed while still taunted, so that the hero's leaving reaches a corpse and a living boss
    // alike.
    grunt->onDamage(9999, AttackKind::Plain);
    parkHero();
    runFor(8);

    EXPECT_FALSE(grunt);
    EXPECT_GT(boss->m_waypointIndex, kMidWay + 2);
}

TEST_F(Monsters, TheHealerTendsOnlyOtherKinds)
{
    stage();
    Monster* healer = spawn(MonsterId::Healer);
    Monster* colleague = spawn(MonsterId::Healer);
    // For the first stretch she is the only wounded monster, so a healer that tended its own kind
    // would stop walking.
    colleague->m_hp = 1;
    runFor(1.5f);
    EXPECT_EQ(healer->m_state, MonsterState::Walk);

    // Toughened first, then cut to 1, which leaves ample room for healing to show.
    Monster* patient = toughen(spawn(1, 2));
    patient->m_hp = 1;
    runUntil([&] { return patient->m_hp > 1; }, 3);
    EXPECT_EQ(colleague->m_hp, 1);
}

TEST_F(Monsters, ATunnelHidesThoseInside)
{
    stage();
    Way* way = model().getWayMapData(Way::key(1, Lane::Middle));
    // The way is altered before the troll is spawned, which then meets the entry and the exit as
    // it walks.
    way->m_points[2].m_pointType = WayPointType::TunnelEntry;
    way->m_points[3].m_pointType = WayPointType::TunnelExit;
    Monster* troll = spawn(4);

    runUntil([&] { return !troll->isVisible(); }, 5);
    runUntil([&] { return troll->isVisible(); }, 5);
    // The stealth outlasts the tunnel: it is still on when the troll reappears and gone 1.1
    // seconds later.
    EXPECT_TRUE(troll->m_stealth);
    runFor(1.1f);
    EXPECT_FALSE(troll->m_stealth);
}

TEST_F(Monsters, AShotReboundsOnItsShooterUnlessThatHasLeft)
{
    stage();
    Role* hero = postHero(kMidWay);
    hero->m_rebound = 30;
    Monster* shooter = spawn(6);
    const auto shoot = [&](MonsterBulletKind kind) {
        MonsterBullet* bullet = MonsterBullet::create(kind);
        bullet->setPosition(hero->position() + engine::Vec2{-100, 30});
        bullet->m_shooter = shooter;
        bullet->m_target = hero;
        bullet->m_damage = 40;
        registry().addOjectToScene(bullet);
    };

    shoot(MonsterBulletKind::Orb);
    runFor(0.6f);
    // Of the 40 points the shooter loses 28, which is 40 less 30 percent.
    EXPECT_EQ(shooter->m_maxHp - shooter->m_hp, 28);

    shoot(MonsterBulletKind::Arrow);
    // Dies while the arrow is in flight. The arrow must still land and be removed without a
    // shooter to rebound on.
    shooter->onDead();
    runFor(0.6f);
    EXPECT_TRUE(registry().m_projectiles.empty());
}

} // namespace
