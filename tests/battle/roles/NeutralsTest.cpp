/*
 * Stages fights around a neutral boss posted beside a teleport point, and around an attacked
 * castle. The boss fixture puts one boss into a staged level by hand and ties two building sites
 * to boss indices; its tests then send the hero or a monster at the boss and compare the battle
 * gold before and after. The castle fixture enters an attack with a known amount of loot, and its
 * tests damage the building directly or crowd it with dummies.
 */
#include "battle/props/Teleport.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/roles/SectionHero.h"
#include "battle/towers/Base.h"
#include "support/StagedBattle.h"

using engine::Vec2;

namespace {

class NeutralBosses : public StagedBattle {
protected:
    static constexpr int kSealedSite = 4;

    void SetUp() override
    {
        StagedBattle::SetUp();
        stage();
        // The payout the tests measure: a hero's kill earns all 150, a monster's kill half of it,
        // 75.
        model().m_coinValues[2] = 150;
        // The last argument ties a site to a boss index. This boss gets index 1, so its death may
        // open kSealedSite but must leave kMidSite, tied to index 2, sealed.
        site(kSealedSite)->initButton(0, -1, 1);
        site(kMidSite)->initButton(0, -1, 2);
        m_post = battle().m_teleportPoints[2]->position();
        NeutralBoss* boss = NeutralBoss::create();
        boss->m_stationPoint = m_post + Vec2{15, 0};
        boss->setPosition(boss->m_stationPoint);
        boss->m_neutralIndex = 1;
        registry().addOjectToScene(boss);
        m_boss = boss;
        runFrame();
    }

    Vec2 m_post;
    // Weak, so it turns false once the boss is gone, which the tests use as the sign that its end
    // has played out.
    engine::Weak<NeutralBoss> m_boss;
};

TEST_F(NeutralBosses, AHeroWinsTheGoldAndOpensOnlyItsSites)
{
    const int gold = model().m_battleGold;
    SectionHero* hero = battle().activeHero();
    m_boss->m_hp = 20 * hero->m_attack;
    tapAt(site(kSealedSite)->position());
    EXPECT_EQ(site(kSealedSite)->m_touchState, BaseTouchState::Sealed);

    tapAt(m_post);
    runUntil([&] { return m_boss->isDead(); }, 20);
    EXPECT_LT(hero->m_hp, hero->m_maxHp);
    // Death alone pays nothing yet; the gold arrives while the boss's end plays out in the next
    // five seconds.
    EXPECT_EQ(model().m_battleGold, gold);
    runFor(5);

    EXPECT_FALSE(m_boss);
    EXPECT_EQ(model().m_battleGold, gold + 150);
    EXPECT_EQ(site(kSealedSite)->m_touchState, BaseTouchState::Idle);
    EXPECT_EQ(site(kMidSite)->m_touchState, BaseTouchState::Sealed);
    EXPECT_EQ(hero->position(), m_post);
}

TEST_F(NeutralBosses, MonstersAreDrawnInAndTheirKillPaysHalf)
{
    const int gold = model().m_battleGold;
    Monster* monster = spawn(1, kMidWay - 3);
    monster->m_hp = monster->m_maxHp = kDummyLife;
    runUntil([&] { return damageTo(monster) > 0; }, 15);
    EXPECT_TRUE(monster->m_engaged);

    // Raised only after the boss has hurt the monster, since a monster this strong from the start
    // could win before being hit.
    monster->m_attack = kDummyLife;
    runUntil([&] { return !m_boss; }, 10);
    EXPECT_EQ(model().m_battleGold, gold + 75);
    EXPECT_EQ(monster->m_state, MonsterState::Walk);
}

TEST_F(NeutralBosses, ItsEndDoesNotRaiseAHeroThatFellWithIt)
{
    SectionHero* hero = battle().activeHero();
    tapAt(m_post);
    runUntil([&] { return hero->m_hp < hero->m_maxHp; }, 10);
    m_boss->onDamage(kDummyLife, AttackKind::Area);
    hero->onDamage(kDummyLife, AttackKind::Plain);
    runFor(5);
    EXPECT_TRUE(hero->isDead());
}

class Castles : public StagedBattle {
protected:
    void SetUp() override
    {
        StagedBattle::SetUp();
        loginAs({.gold = 2000, .buildings = {{1, 3}}});
        enterAttack({1}, [] { model().m_defenderCastleGold = 1000; });
    }
};

TEST_F(Castles, LootFollowsTheDamageUpToTheGoldLimit)
{
    AttackBuilding* castle = battle().m_leftBuilding;
    ASSERT_EQ(castle->m_hp, 4500);
    Global::getInstance()->m_goldLimit = 5000;
    model().m_battleGold = 4600;

    // 1125 of 4500 life is a quarter, so a quarter of the 1000 loot moves: 4600 + 250 = 4850. The
    // second blow costs the defender another 250, but only 150 fit under the limit of 5000.
    castle->onDamage(1125, AttackKind::Plain);
    EXPECT_EQ(model().m_battleGold, 4850);
    EXPECT_EQ(model().m_defenderCastleGold, 750);
    castle->onDamage(1125, AttackKind::Plain);
    EXPECT_EQ(model().m_battleGold, 5000);
    EXPECT_EQ(model().m_defenderCastleGold, 500);

    castle->onDamage(9999, AttackKind::Plain);
    runFor(2);
    EXPECT_TRUE(castle->isDead());
    EXPECT_EQ(castle->m_lootTaken, 1000);
    EXPECT_EQ(model().m_defenderCastleGold, 0);
}

TEST_F(Castles, TheEighthBesiegerSharesTheFirstPlace)
{
    const Vec2 castle = battle().m_leftBuilding->position();
    const Monster* tooFar = dummy(castle + Vec2{-80, 0});
    std::vector<Monster*> monsters;
    for (int i = 0; i < 8; ++i) {
        monsters.push_back(dummy(castle + Vec2{-79, 0}));
    }
    runFrame();

    EXPECT_FALSE(tooFar->m_engaged);
    // The one at 80 points was added first yet takes no place, so monsters[6] is the seventh
    // besieger and monsters[7] the eighth.
    EXPECT_EQ(monsters[6]->m_to - castle, Vec2(25, -48));
    EXPECT_EQ(monsters[7]->m_to - castle, Vec2(-49, -34));
}

} // namespace
