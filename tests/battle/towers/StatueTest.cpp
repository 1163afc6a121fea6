/*
 * Follows a statue that lights up with the second finished tower, and checks what the defence
 * editor reports to the server. The tests log in with a prepared account, open the editor, and
 * compare the towers on the map with the requests that the test network has counted. Leaving
 * through Home and opening the editor again shows what was kept. An attack shows the same kinds of
 * tower but must send no upgrade.
 */
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "battle/towers/Base.h"
#include "battle/towers/EngineerTower.h"
#include "proto/logic_defencemap_upgradetower_request.pb.h"
#include "support/StagedBattle.h"

namespace {

class Statues : public StagedBattle {
protected:
    static Tower* statue() { return site(TowerType::ArrowStatue)->m_tower; }
    int upgradesSent() const { return m_network.countSent(MessageId::UpgradeTowerRequest); }

    void reopenEditor()
    {
        tap("Button_finish");
        runIntoScene(SceneTag::Home);
        openEditor();
    }
};

TEST_F(Statues, TheSecondFinishedTowerLightsOneAndItsUpgradeSurvivesLeaving)
{
    loginAs({.gold = 5000, .buildings = {{1, 3}}, .towers = {{.site = 1, .kind = TowerType::Arrow}}});
    openEditor();
    Tower* second = build(TowerType::Arrow, 6);
    runFor(2);
    EXPECT_EQ(statue()->m_towerLevel, 0);

    runUntil([&] { return !second->m_isUpgrading; });
    runFor(1);
    // One request is for the second arrow tower, the other for the statue that its completion
    // unlocked.
    EXPECT_EQ(upgradesSent(), 2);
    const auto unlock = m_network.lastSent<Logicdefencemapupgradetowerrequest>(MessageId::UpgradeTowerRequest);
    EXPECT_EQ(std::tuple(unlock.pointid(), unlock.towerid(), unlock.level()), std::tuple(11, 11, 1));
    EXPECT_EQ(SingleSystem::getInstance()->m_statueMap.at(TowerType::ArrowStatue).statueLevel, 1);

    // Rows are keyed type * 10 + level, so 112 is level 2 of type 11; 125 s reads as 00;02;05.
    Global::getInstance()->m_towerMap.at(112).upgradeTime = 125;
    statue()->setState(TowerState::Upgrading);
    EXPECT_EQ(statue()->m_countdownLabel->text(), "00;02;05");
    awaitReplies();
    reopenEditor();
    EXPECT_EQ(upgradesSent(), 3);
    ASSERT_TRUE(statue()->m_isUpgrading);

    skipClock(statue()->m_upgradeSeconds);
    runFor(2);
    EXPECT_EQ(statue()->m_towerLevel, 2);
    reopenEditor();
    EXPECT_EQ(statue()->m_towerLevel, 2);
    // The second arrow tower and the statue report one finish each; opening the editor again adds
    // none.
    EXPECT_EQ(m_network.countSent(MessageId::FinishTowerUpgradeRequest), 2);
}

TEST_F(Statues, AnUpgradeInTheEditorCallsTheSquadInUntilItEnds)
{
    loginAs({.gold = 5000,
             .towers = {{.site = 1, .kind = TowerType::Engineer},
                        {.site = 12, .kind = TowerType::EngineerStatue, .level = 2}}});
    openEditor();
    auto* tower = static_cast<EngineerTower*>(site(1)->m_tower.get());
    runFor(1);
    ASSERT_EQ(tower->m_soldiers.size(), 3u);

    tower->loadTowerData(2);
    tower->setState(TowerState::Upgrading);
    runFor(2);
    // The soldiers are gone for the length of the upgrade and come back in full number.
    EXPECT_TRUE(tower->m_soldiers.empty());
    skipClock(tower->m_upgradeSeconds);
    runFor(2);
    EXPECT_EQ(tower->m_soldiers.size(), 3u);
}

TEST_F(Statues, AnAttackTellsTheServerNothingAndUnfinishedTowersRest)
{
    loginAs({.gold = 2000});
    enterAttack({1}, [] {
        for (const int id : {1, 2, 7}) {
            PVPSystem::getInstance()->m_defencePoints[id] = {
                .pointId = id, .towerId = TowerType::Arrow, .level = 1, .upgradeTime = id == 7 ? 100 : 0};
        }
    });
    const Monster* monster = dummy(site(7)->position() + engine::Vec2{0, -30});
    // Without range, the two finished towers cannot hit the dummy, so damage could come from the
    // unfinished one at site 7.
    site(1)->m_tower->m_attackRange = site(2)->m_tower->m_attackRange = 0;
    runFor(3);

    EXPECT_EQ(statue()->m_towerLevel, 1);
    EXPECT_EQ(upgradesSent(), 0);
    EXPECT_EQ(damageTo(monster), 0);
}

} // namespace
