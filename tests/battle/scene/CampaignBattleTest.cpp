/*
 * Plays campaign battles through the interface, from taps and drags to the victory request that is
 * sent at the end. Most tests stage a level, some with their own wave rows, then run frames until
 * a condition holds and compare the battle, the player's record and the sent messages. Others call
 * the battle's methods directly to reach states such as a reply that comes after the battle was
 * cleared.
 */
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/SettingsKey.h"
#include "app/TowerType.h"
#include "app/UserInfo.h"
#include "battle/props/Teleport.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/Parking.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/BuildButton.h"
#include "proto/logic_stage_victory_request.pb.h"
#include "support/StagedBattle.h"

using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class CampaignBattle : public StagedBattle {
protected:
    static bool hasResult() { return battle().childByTag(PopupTag::BattleResult); }
    Logicstagevictoryrequest report()
    {
        return m_network.lastSent<Logicstagevictoryrequest>(MessageId::VictoryRequest);
    }
};

TEST_F(CampaignBattle, ANewPlayerIsTaughtAndWinsTheFirstLevel)
{
    loginAs({.levelsWon = 0, .tutorialsDone = false});
    runIntoBattle();
    saveScreen("battle_tutorial_0");
    // The taps follow the tutorial's steps in order, with pauses for the next step to appear; the
    // flag asserted below is set only if the whole chain was followed.
    tapAt({565, 470});
    runFor(1);
    tapAt({200, 300});
    tapAt({540, 70});
    runFor(1.5f);
    tapAt({490, 80});
    runFor(1);
    tapAt({640, 635});
    ASSERT_TRUE(Global::getBoolForKey(SettingsKey::TeachCampaign));

    runUntil([] { return model().m_currentWave == 4; }, 200);
    runFor(18);
    saveScreen("battle_level_0");
    runUntil(hasResult, 300);

    EXPECT_TRUE(report().isvectory());
    EXPECT_GE(LoginSystem::getInstance()->m_stages.at(0).stars, 1);
    expectClientMatchesServer();
}

TEST_F(CampaignBattle, WavesKeepTheirTimesAndTheWinIsReportedOnceTheLastMonsterHasGone)
{
    // The first row brings monsters at 0, 2 and 4 seconds, the second at 5 and 6, and the second
    // wave's single monster comes 4 seconds after that, at 10.
    stage("[1, 1, 0, 3, 1, 0, 2, 0, 0, 0, 0, 0], [1, 2, 0, 2, 1, 0, 1, 5, 0, 0, 0, 0],"
          "[2, 90, 0, 1, 1, 0, 1, 0, 4, 0, 0, 0]");
    runFor(3);
    // The waves wait for the fight button, so the clock below starts at the tap.
    ASSERT_TRUE(registry().m_monsters.empty());

    tap("Button_fight");
    const auto start = elapsedMs();
    std::vector<long> seconds;
    for (std::size_t count = 1; count <= 6; ++count) {
        runUntil([&] { return registry().m_monsters.size() == count; });
        // Rounding to whole seconds absorbs the frame or so between an arrival and its being
        // noticed.
        seconds.push_back(std::lround((elapsedMs() - start) / 1000.0));
    }
    EXPECT_THAT(seconds, ElementsAre(0, 2, 4, 5, 6, 10));

    const int gold = model().m_battleGold;
    for (Monster* monster : registry().m_monsters) {
        monster->onDamage(9999, AttackKind::Plain);
    }
    runUntil([] { return registry().m_monsters.empty(); });
    // Half of the level's gold is shared among the six monsters: with 120 gold, each kill would
    // pay 10 and all of them 60.
    EXPECT_EQ(model().m_battleGold - gold, 6 * (battle().m_levelInfo->gold / 2 / 6));
    // The report must not go out within 1.9 seconds of the last monster's going. The second count,
    // five seconds later, shows that it went out, and only once.
    runFor(1.9f);
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 0);
    runFor(5);
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 1);
    EXPECT_EQ(report().life(), battle().m_levelInfo->lives);
    EXPECT_EQ(report().monsterkill(), "1:3&2:2&");
}

TEST_F(CampaignBattle, IsLostWithTheLastLife)
{
    stage("[1, 2, 0, 30, 1, 0, 0.2, 0, 0, 0, 0, 0]");
    // With the hero out of the way, the monsters can get through to the castle.
    parkHero();
    tap("Button_fight");
    runUntil(hasResult);

    EXPECT_EQ(model().m_castleLife, 0);
    EXPECT_FALSE(report().isvectory());
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 1);
    expectClientMatchesServer();
}

TEST_F(CampaignBattle, OnlyBetterStarsAreRecordedAndALateReplyIsIgnored)
{
    stage({}, {.starsPerLevel = 1});
    const mapLevelInfo& record = LoginSystem::getInstance()->m_stages.at(0);
    // The better result comes first, so the second call must leave the record at 3. One star was
    // held before, so the gain is 3 - 1 = 2.
    battle().upgradeWolrdMapLevel(3);
    battle().upgradeWolrdMapLevel(2);
    EXPECT_EQ(record.stars, 3);
    EXPECT_EQ(record.starsGained, 2);
    EXPECT_EQ(UserInfo::getInstance()->m_star, 3);

    // The end-of-game reply arrives after the battle was cleared, and must not open a result
    // popup.
    battle().clearData();
    battle().onEndGame(0, 0, 0, 0, 0);
    runFrame();
    EXPECT_FALSE(hasResult());
}

TEST_F(CampaignBattle, TheZoomedMapKeepsCoveringTheScreenAndItsSitesCanBeTapped)
{
    stage();
    const engine::Node& map = *battle().m_map;
    // At scale 1 the map has no room to move, so the drag leaves it centred.
    drag({700, 600}, {900, 650});
    EXPECT_EQ(map.position(), engine::kScreenCenter);

    // Spreading the fingers from 100 to 300 asks for three times the size, but the scale stops at
    // 2.
    pinch({700, 600}, 100, 300);
    EXPECT_EQ(map.scaleX(), 2);
    drag({300, 300}, {1200, 350});
    // The drag asks for 900 points to the right; x stops where the map would begin to bare the
    // screen's edge.
    EXPECT_EQ(map.x(), 1280);
    EXPECT_NEAR(map.y(), 410, 5);

    // Sites are placed in the map's own coordinates, so on a scaled and shifted map the tap needs
    // the converted point.
    tapAt(map.toWorld(site(2)->position()));
    EXPECT_TRUE(battle().m_buildButton->isVisible());
    EXPECT_TRUE(site(2)->m_isChosen);

    pinch({700, 600}, 300, 50);
    EXPECT_EQ(map.scaleX(), 1);
    EXPECT_EQ(map.position(), engine::kScreenCenter);
}

TEST_F(CampaignBattle, ACancelledTouchIsNeitherATapNorHalfAPinch)
{
    stage();
    touch(TouchPhase::Began, site(kMidSite)->position(), 1);
    // If the cancelled finger still counted as down, the drag's finger would be the second of a
    // pinch and change the scale.
    touch(TouchPhase::Cancelled, site(kMidSite)->position(), 1);
    drag({700, 600}, {1100, 600});

    EXPECT_FALSE(battle().m_buildButton->isVisible());
    EXPECT_EQ(battle().mapScale(), 1);
}

TEST_F(CampaignBattle, ARallyPointMustLieOnTheRoadAndInReach)
{
    stage();
    const Tower* barracks = build(TowerType::Engineer);
    runFor(2);
    const Vec2 before = barracks->m_rallyPoint;
    tapAt(barracks->position());
    runFor(1);
    tap("rally");

    // The rally button is pressed once for all three taps, so a refused point must also leave the
    // choice open for the next one.
    for (const Vec2 refused : {Vec2{565, 560}, Vec2{140, 500}}) {
        tapAt(refused);
        EXPECT_EQ(barracks->m_rallyPoint, before);
    }
    tapAt({690, 450});
    EXPECT_EQ(barracks->m_rallyPoint, Vec2(690, 450));
}

TEST_F(CampaignBattle, TheOtherHeroTakesALivingOnesPlaceButStartsAfreshAfterADeath)
{
    stage({}, {.heroes = {{2, {}}}, .secondHero = 2});
    SectionHero* first = battle().m_hero1;
    SectionHero* second = battle().m_hero2;
    const Vec2 start = first->position();
    const Vec2 post = battle().m_teleportPoints[1]->position();
    tapAt(post);
    runFor(2);

    ASSERT_TRUE(battle().replaceHero());
    runFor(2);
    EXPECT_EQ(second->position(), post);
    EXPECT_TRUE(isParked(*first));

    // The HUD swaps the heroes when one falls.
    second->onDamage(99999, AttackKind::Plain);
    runFor(2);
    // The fallen hero's replacement comes in at the level's starting place, not at the post where
    // the other died, and the dead one can't be swapped back in.
    EXPECT_EQ(first->position(), start);
    EXPECT_FALSE(battle().replaceHero());
}

TEST_F(CampaignBattle, ATutorialThatWasLeftIsNotResumed)
{
    loginAs({.levelsWon = 0, .tutorialsDone = false});
    runIntoBattle();
    battle().hidePVETeach(2);
    EXPECT_EQ(battle().m_teachPveStep, 0);

    // Clearing and starting the level again must find the tutorial done, both in the battle and in
    // the stored setting.
    battle().clearData();
    startLevel(0);
    EXPECT_TRUE(battle().m_teachPveDone);
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachCampaign));
}

} // namespace
