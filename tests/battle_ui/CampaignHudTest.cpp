/*
 * Plays campaign battles through the HUD: the countdown and the level timer, pausing, the building
 * menus with their prices, the tutorial, and the switch between two heroes. The tests start a
 * level with a prepared account, tap buttons and sites, and read the result from labels, from the
 * menu line that shownItems() builds, and from the battle's own fields. Gold, timers and cooldowns
 * are set by hand where a test needs exact numbers. Menus lock clicks for a moment, so select()
 * and click() wait after their tap.
 */
#include "BattleUiTest.h"

#include "app/ConfirmId.h"
#include "app/JsonParse.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/TowerType.h"
#include "app/UserInfo.h"
#include "battle/roles/SectionHero.h"
#include "battle/towers/InterceptTower.h"
#include "battle_ui/NewUpdateButton.h"
#include "battle_ui/TowerRange.h"

#include "proto/client_heart_use_response.pb.h"
#include "proto/logic_stage_victory_request.pb.h"

namespace {

class CampaignHud : public BattleUiTest {
protected:
    /// Levels 1 to 5 of every tower cost 70, 50, 70, 100 and 120, and level 4 sells for 90.
    void startWithKnownPrices(int gold)
    {
        loginAs();
        // The table is read before the prices are written over it, and both must be done before
        // the level starts.
        JsonParse::readTowerJson();
        for (int kind = TowerType::Arrow; kind <= TowerType::Turret; ++kind) {
            int level = 0;
            for (const int price : {70, 50, 70, 100, 120}) {
                // The key is kind * 10 + level, and the level is counted up first, so 70 goes to
                // level 1.
                Global::getInstance()->m_towerMap[kind * 10 + ++level].price = price;
            }
            Global::getInstance()->m_towerMap[kind * 10 + 4].sellPrice = 90;
        }
        Global::setIntegerForKey(SettingsKey::StoryOrder, 1);
        startLevel(0);
        hud().setCoin(gold);
    }

    bool canCast(int slot) const { return widget(engine::format("Button_%d", slot)).isTouchable(); }
};

TEST_F(CampaignHud, CountdownStartsTheBattleAndTheTimeOutReportsOneDefeat)
{
    startFirstLevel({.stamina = 6});
    battle().m_attackTimeLeft = 3;
    runUntil([&] { return textOf("AtlasLabel_game_time") == "00;01"; });
    EXPECT_TRUE(isShown("Button_fight"));
    runFor(1.1f);
    EXPECT_FALSE(isShown("Button_fight"));
    EXPECT_EQ(textOf("AtlasLabel_wave"), engine::format("1:%d", DataModel::getInstance()->m_waveCount));
    runFor(1);
    // The label now shows the time left for the attack, 3 s, where it showed the countdown before.
    EXPECT_EQ(textOf("AtlasLabel_game_time"), "00;03");

    runUntil([&] { return isShown("Button_pve_quit"); });
    // The battle is already lost on time; losing the lives as well must not send a second report.
    hud().setLifeChange(-1000);
    runFor(5);
    saveScreen("result_defeat");
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 1);
    EXPECT_FALSE(m_network.lastSent<Logicstagevictoryrequest>(MessageId::VictoryRequest).isvectory());
    EXPECT_EQ(UserInfo::getInstance()->m_stamina, 6);
    expectClientMatchesServer();

    tap("Button_pve_replay");
    runIntoScene(SceneTag::Loading);
    runIntoBattle();
    EXPECT_TRUE(isShown("Button_fight"));
    expectClientMatchesServer();
}

TEST_F(CampaignHud, APauseStopsTheCountdownButNotTheLevelTimer)
{
    startFirstLevel();
    const auto pauseForAMinute = [&] {
        tap("Button_option");
        runFor(0.3f);
        saveScreen("pause");
        // The clock jumps 60 s while the game is paused.
        skipClock(60);
        runFrame();
        tap("Button_resume");
    };
    pauseForAMinute();
    EXPECT_TRUE(isShown("Button_fight"));

    battle().m_attackTimeLeft = 100;
    tap("Button_fight");
    runFor(1.1f);
    EXPECT_EQ(textOf("AtlasLabel_game_time"), "01;40");
    pauseForAMinute();
    // The level timer follows the clock: 100 s less the paused minute is 40 s, whereas the
    // countdown above stood still.
    EXPECT_EQ(textOf("AtlasLabel_game_time"), "00;40");

    battle().displayTipBoard(7);
    runFor(0.3f);
    saveScreen("new_monster");
    EXPECT_EQ(textOf("Label_6"), engine::localized("monster_name_7"));
    tap("Button_2");
    // The tip board pauses the battle too, so closing it has to release the pause.
    EXPECT_FALSE(DataModel::getInstance()->m_battlePaused);

    tap("Button_option");
    tap("Button_menu");
    runIntoScene(SceneTag::Home);
    // Leaving from the pause menu must clear the flag, which lives in DataModel and would outlast
    // the scene.
    EXPECT_FALSE(DataModel::getInstance()->m_battlePaused);
}

TEST_F(CampaignHud, ARefusedRestartLeadsHome)
{
    startFirstLevel();
    // An empty response takes the place of the next real one and counts as a refusal.
    m_network.replaceNextReply(MessageId::UseStaminaRequest, MessageId::UseStaminaReply, Clientheartuseresponse());
    tap("Button_option");
    tap("Button_replay");
    awaitReplies();
    EXPECT_EQ(openMessage(), ConfirmId::NoEnergy);
    tap("Button_comfirm");
    runIntoScene(SceneTag::Home);
}

TEST_F(CampaignHud, BuildsBranchesAndSells)
{
    startWithKnownPrices(290);
    Base& site = siteWithId(5);
    select(site);
    EXPECT_EQ(shownItems(), "build_arrow@540=70 build_soldier@640=70 build_shell@740=70");
    saveScreen("build_bar");

    click("build_arrow");
    // A branch costs every step up to it: 50 + 70 + 100 = 220, or 50 + 70 + 120 = 240. Building
    // took 70 of the 290, so 220 is left, which just pays for the first branch and disables the
    // second.
    EXPECT_EQ(shownItems(), "level_up_1@490=50 first_branch_1@590=220 second_branch_1@690=240! sell@790");
    EXPECT_TRUE(battle().m_towerRange->isVisible());
    saveScreen("command_bar");

    click("first_branch_1");
    EXPECT_EQ(shownItems(), "");
    EXPECT_EQ(textOf("AtlasLabel_wood"), "0");
    EXPECT_EQ(site.m_tower->m_towerLevel, 4);
    EXPECT_EQ(site.m_branch, 1);
    // 70 for building and 220 for the branch.
    EXPECT_EQ(site.m_spent, 290);

    select(site);
    EXPECT_EQ(shownItems(), "sell@640");
    click("sell");
    // The sale brings the sell price of level 4, not a share of the 290 spent.
    EXPECT_EQ(battleGold(), 90);
    EXPECT_EQ(site.m_buttonType, BaseButtonType::Empty);
    EXPECT_FALSE(site.m_tower);
}

TEST_F(CampaignHud, RaisesASoldierTowerAsTheGoldComesInAndRalliesIt)
{
    startWithKnownPrices(70);
    Base& site = siteWithId(5);
    select(site);
    click("build_soldier");
    EXPECT_EQ(shownItems(), "level_up_2@440=50! first_branch_2@540=220! second_branch_2@640=240! sell@740 rally@840");
    // 120 pays for the next two steps, 50 and then 70.
    hud().setCoinChange(120);
    // A frame must pass before the open menu enables what the new gold can pay for.
    runFrame();
    click("level_up_2");
    select(site);
    // From level 2 the branches cost 70 + 100 and 70 + 120; the 70 left covers the plain step
    // alone.
    EXPECT_EQ(shownItems(), "level_up_2@440=70 first_branch_2@540=170! second_branch_2@640=190! sell@740 rally@840");
    click("level_up_2");
    select(site);
    // Level 3 is the last plain one, so the upgrade item is gone and the branches cost their own
    // 100 and 120.
    EXPECT_EQ(shownItems(), "first_branch_2@490=100! second_branch_2@590=120! sell@690 rally@790");

    click("rally");
    EXPECT_EQ(shownItems(), "");
    // A refused point leaves the placing mode on, so the player can tap again.
    tapAt({1250, 360});
    EXPECT_TRUE(battle().m_updateButton->m_isPlacingRally);
    tapAt(site.m_defaultRallyPoint);
    EXPECT_FALSE(battle().m_updateButton->m_isPlacingRally);
    EXPECT_FALSE(battle().m_towerRange->isVisible());
}

TEST_F(CampaignHud, TheTutorialCannotBeSidetracked)
{
    createAccount({.levelsWon = 0, .tutorialsDone = false});
    login();
    runIntoBattle();
    // Neither this tap nor the next may work before the lesson has had its tower and upgrade.
    tap("Button_fight");
    tap("Button_option");
    EXPECT_TRUE(isShown("Button_fight"));
    EXPECT_FALSE(DataModel::getInstance()->m_battlePaused);

    select(siteWithId(5));
    click("build_soldier");
    // With 1000 in gold, the price cannot be what stops the next three clicks.
    hud().setCoin(1000);
    runFrame();
    for (const char* item : {"sell", "rally", "first_branch_2"}) {
        click(item);
    }
    // The upgrade is the step that the lesson waits for; after it the fight can start.
    click("level_up_2");
    tap("Button_fight");
    EXPECT_TRUE(battle().m_teachPveDone);
    EXPECT_FALSE(isShown("Button_fight"));
}

TEST_F(CampaignHud, TheTutorialOpensOnlyItsOwnSiteFirst)
{
    createAccount({.levelsWon = 0, .tutorialsDone = false});
    login();
    runIntoBattle();
    // Site 6 is refused first, to show that the lesson still goes on with site 5.
    select(siteWithId(6));
    EXPECT_EQ(shownItems(), "");
    select(siteWithId(5));
    click("build_shell");
    click("level_up_3");
    tap("Button_fight");
    EXPECT_TRUE(battle().m_teachPveDone);
}

/// A site that the lesson did not let open stays shut later too: gold spent there could leave too little for the
/// upgrade that the lesson waits for.
TEST_F(CampaignHud, TheTutorialsRefusedSiteStaysShut)
{
    createAccount({.levelsWon = 0, .tutorialsDone = false});
    login();
    runIntoBattle();
    select(siteWithId(2));
    select(siteWithId(5));
    click("build_shell");
    tapAt(siteWithId(5).toWorld({}) + engine::Vec2{-40, 20}); // beside the new tower, which closes its menu
    runFor(kClickLockSeconds);
    EXPECT_FALSE(isShown("build_arrow"));
    select(siteWithId(5));
    click("level_up_3");
    tap("Button_fight");
    EXPECT_TRUE(battle().m_teachPveDone);
}

TEST_F(CampaignHud, UnlocksASiteAndRepairsAndMansANeutralTower)
{
    startFirstLevel();
    Base& locked = siteWithId(4);
    locked.setButtonType(BaseButtonType::Locked);
    // One short of the price of 100: the item is shown but disabled, and a single coin more opens
    // it.
    hud().setCoin(99);
    select(locked);
    EXPECT_EQ(shownItems(), "unlock@500=100!");
    hud().setCoinChange(1);
    runFrame();
    saveScreen("unlock_site");
    click("unlock");
    EXPECT_EQ(locked.m_buttonType, BaseButtonType::Empty);
    EXPECT_EQ(battleGold(), 0);

    Base& site = siteWithId(6);
    battle().addNeutralTower(TowerType::Intercept, 1, site.position(), site.m_baseIndex, site.m_siteId, 0, "", 0, 0);
    site.setButtonType(BaseButtonType::RuinedNeutral);
    hud().setCoin(1000);
    select(site);
    click("repair");
    const TowerInfo& record = *Global::getInstance()->getTowerInfo(TowerType::Intercept, 1);
    // For this tower the attack field is the number of units it can hold; once that many are
    // bought, the item is disabled.
    for (int unit = 0; unit < record.attack; ++unit) {
        select(site);
        click("intercept_unit");
    }
    select(site);
    EXPECT_FALSE(widget<engine::MenuItem>("intercept_unit").isEnabled());
    EXPECT_EQ(std::ssize(dynamic_cast<InterceptTower&>(*site.m_tower).m_units), record.attack);
    // The repair took 50, and each unit the price in the tower's row.
    EXPECT_EQ(battleGold(), 1000 - 50 - record.attack * record.price);
}

TEST_F(CampaignHud, EachHeroKeepsItsOwnCooldowns)
{
    startFirstLevel({.heroes = {{3, {}}}, .secondHero = 3});
    // 6 s for the first hero's skills and 30 s for the second's.
    hud().setHeroSkillCoolTime({6, 6, 6}, {30, 30, 30});
    EXPECT_FALSE(canCast(2));
    tap("Button_fight");
    runFor(1);
    tap("Button_2");
    EXPECT_FALSE(canCast(2));
    runFor(0.5f);
    saveScreen("hero_skills");

    tap("hero_1");
    EXPECT_TRUE(battle().m_heroSwapped);
    runFor(2);
    tap("Button_2");
    // The first hero's cooldown ends meanwhile, and must not free the second's skill.
    runFor(6);
    EXPECT_FALSE(canCast(2));
    // Slot 1 was not cast, so its being ready shows that the panel as a whole is open.
    EXPECT_TRUE(canCast(1));

    tap("hero_2");
    runFor(1);
    // Back with the first hero, more than 6 s after its cast.
    EXPECT_TRUE(canCast(2));
}

TEST_F(CampaignHud, AHerosDeathBringsInTheOtherAndTheLastClosesThePanel)
{
    startFirstLevel({.heroes = {{3, {}}}, .secondHero = 3});
    tap("Button_fight");
    runFor(1);
    battle().m_hero1->onDamage(100000, 0);
    runFor(2);
    EXPECT_TRUE(battle().m_heroSwapped);
    // The tap on the fallen hero must not bring it back in.
    tap("hero_2");
    EXPECT_TRUE(battle().m_heroSwapped);
    EXPECT_TRUE(canCast(1));

    battle().m_hero2->onDamage(100000, 0);
    runFor(1);
    EXPECT_FALSE(canCast(1));
    // Plenty of life lets the battle last until a hero has risen and the panel opens again.
    hud().setLife(1000);
    runUntil([&] { return canCast(1); });
}

} // namespace
