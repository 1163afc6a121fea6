/*
 * Checks the smaller things on the battlefield: gold piles, the life flag, tips, deploy points and
 * farmers. Apart from the gold scatter, which is sampled directly, a test changes the battle or a
 * position, lets it run and reads the result. At least one frame has to pass between the change
 * and the check.
 */
#include "battle/props/Citizen.h"
#include "battle/props/GoldPVP.h"
#include "battle/props/Shelter.h"
#include "battle/props/Teleport.h"
#include "battle/props/Tip.h"
#include "support/StagedBattle.h"

using engine::Vec2;

namespace {

using Props = StagedBattle;

TEST_F(Props, AGoldPileLiesUpToNinePointsFromItsWaypointAndMostOftenInLine)
{
    // Each axis takes a distance of 0 to 9 and then a side, so that 0 comes twice as often as any other offset.
    constexpr int kDraws = 40000;
    // Counts by offset; an offset that was not drawn has no entry, so the size shows whether all
    // 19 from -9 to 9 came up.
    std::map<int, int> xs;
    std::map<int, int> ys;
    for (int draw = 0; draw < kDraws; ++draw) {
        const Vec2 offset = GoldPVP::scatter();
        ++xs[static_cast<int>(offset.x)];
        ++ys[static_cast<int>(offset.y)];
    }
    for (const auto* axis : {&xs, &ys}) {
        ASSERT_EQ(axis->size(), 19u);
        for (const auto& [offset, count] : *axis) {
            // Zero has a chance of 1/10, any other offset 1/10 * 1/2 = 1/20. For zero the
            // tolerance is four standard deviations at 40000 draws.
            EXPECT_NEAR(static_cast<double>(count) / kDraws, offset == 0 ? 0.1 : 0.05, 0.006) << offset;
        }
    }
}

TEST_F(Props, TheLifeFlagSinksWithTheLives)
{
    stage();
    model().m_castleLife = 10;
    Shelter* flag = Shelter::create();
    flag->m_shelterId = Shelter::kLifeFlagId;
    registry().addOjectToScene(flag);

    // The pairs sit on both sides of a step, such as 8 and 7 lives or 6 and 5.
    for (const auto& [lives, state] : {std::pair{8, 5}, {7, 4}, {6, 4}, {5, 3}, {3, 3}, {2, 2}, {0, 1}}) {
        model().m_castleLife = lives;
        runFrame();
        EXPECT_EQ(flag->m_shelterState, state) << lives;
    }
}

TEST_F(Props, ClosingTheMiddleTipMovesOnlyTheOlderOneUp)
{
    stage();
    for (const int kind : {1, 2, 3}) {
        battle().displayTip(kind);
        runFor(1);
    }
    // A copy, since closing a tip shortens the battle's own list and the indices below are those
    // from before.
    const auto tips = battle().m_tips;
    tapAt(tips[1]->position());
    runFor(1);

    EXPECT_TRUE(model().m_battlePaused);
    EXPECT_EQ(battle().m_tips.size(), 2u);
    EXPECT_NEAR(tips[0]->y(), 450, 0.01);
    EXPECT_NEAR(tips[2]->y(), 550, 0.01);
    EXPECT_EQ(tips[2]->m_tipSlot, 1);
}

TEST_F(Props, ADeployPointOpensForAMonsterWellPastItOnItsWay)
{
    loginAs({.gold = 2000});
    enterAttack({1});
    Teleport* point = battle().getTeleport(2);
    Monster* monster = dummy(point->position() + Vec2{60, 0});
    runFrame();
    EXPECT_FALSE(point->m_isOpen);

    // The limit is exclusive: 60 points past leaves it shut, 61 opens it.
    monster->setX(point->x() + 61);
    runFrame();
    EXPECT_TRUE(point->m_isOpen);
    EXPECT_FALSE(battle().getTeleport(5)->m_isOpen);
}

TEST_F(Props, AFarmerRunsToAndFro)
{
    loginAs();
    openEditor();
    const Citizen* farmer = findAll<Citizen>().at(0);
    // The third leg shows that he turns round at both ends.
    for (const Vec2 end : {farmer->m_pointB, farmer->m_pointA, farmer->m_pointB}) {
        runUntil([&] { return farmer->position() == end; }, 30);
    }
}

} // namespace
