/*
 * Drives the defence editor through its own items and buttons and checks the outcome on screen, in
 * the client's data and on the test server. A test logs in with a chosen player, selects a site,
 * which brings up the items for it, and clicks one of them. Building, selling and upgrading go to
 * the server at once, while moved towers and heroes are checked there after Button_finish has led
 * Home. The order of steps matters, as an item acts on the site selected last and a running build
 * blocks the next one.
 */
#include "BattleUiTest.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/TowerType.h"
#include "app/UserInfo.h"
#include "battle/props/Teleport.h"

namespace {

class DefenceHud : public BattleUiTest {
protected:
    // The search result is dereferenced unchecked, so the battle must be loaded and have a site of
    // this kind. The first star undoes the iterator, the second the pointer kept in m_bases.
    static Base& statueSite(int kind) { return **std::ranges::find(battle().m_bases, kind, &Base::m_towerType); }
    static int priceOf(int kind, int level) { return Global::getInstance()->getTowerInfo(kind, level)->pvpPrice; }

    // Waiting after the tap lets a request sent by the confirmation, such as the sale of a tower,
    // be answered before the caller looks at the server.
    void expectMessage(int id)
    {
        EXPECT_EQ(openMessage(), id);
        tap("Button_comfirm");
        awaitReplies();
    }

    /// The key of the server's tower on each site, without the statues.
    std::map<int, std::string> serverTowers()
    {
        std::map<int, std::string> keys;
        for (const server::Tower& tower : serverPlayer().defence.towers) {
            // Statues are stored among the towers too and would otherwise turn up in each
            // comparison.
            if (!TowerType::isStatue(tower.kind)) {
                keys[tower.site] = tower.key;
            }
        }
        return keys;
    }
};

TEST_F(DefenceHud, BuildsWithAccountGoldAndFinishesForDiamonds)
{
    openEditor({.gold = 3000, .diamonds = 1});
    select(siteWithId(6));
    click("build_arrow");
    EXPECT_EQ(shownItems(), "speed_up@640=1");
    EXPECT_EQ(textOf("AtlasLabel_atk"), std::to_string(3000 - priceOf(TowerType::Arrow, 1)));
    saveScreen("editor_speed_up");

    // The arrow tower on site 6 is still being built, so a second build is refused.
    select(siteWithId(7));
    click("build_shell");
    expectMessage(ConfirmId::NoFreeBuilder);

    // The single diamond pays for the speed-up, which leaves 0 for the build on site 7 further
    // down.
    select(siteWithId(6));
    click("speed_up");
    EXPECT_EQ(textOf("AtlasLabel_diamond"), "0");
    select(siteWithId(6));
    EXPECT_EQ(shownItems(),
              engine::format("level_up_1@540=%d remove@640 defence_sell@740", priceOf(TowerType::Arrow, 2)));
    click("level_up_1");
    expectMessage(ConfirmId::ArrowStatueTooLow);

    select(siteWithId(7));
    click("build_shell");
    // The price now carries a "!": one diamond is asked and none is left, whereas the same item
    // read "=1" while there was one.
    EXPECT_EQ(shownItems(), "speed_up@640=1!");
    runUntil([&] { return shownItems().empty(); });
    expectClientMatchesServer();

    // Sites 6 and 7 are taken by now, so a limit of 2 makes the tower on site 8 the first one too
    // many.
    Global::getInstance()->m_castleLimitMap[1].towerLimit = 2;
    select(siteWithId(8));
    click("build_arrow");
    expectMessage(ConfirmId::TowerLimit);
}

TEST_F(DefenceHud, ABuildAfterALongIdleTimeLogsInAgain)
{
    openEditor({.gold = 3000});
    select(siteWithId(6));
    skipClock(11 * 60);
    click("build_arrow");
    runIntoScene(SceneTag::Home);
}

TEST_F(DefenceHud, MovesTwoEqualTowersAndSendsThemOnFinishing)
{
    // Kind and level are the same for both, so only the keys t1 and t2 can tell whether each tower
    // reached its own site.
    openEditor({.towers = {{.site = 6, .kind = 3, .level = 2}, {.site = 7, .kind = 3, .level = 2}}});
    const int gold = UserInfo::getInstance()->m_gold;
    select(siteWithId(6));
    click("remove");
    // The item carries the site the tower came from: a base index of 5, for example, would give 5
    // * 100 + 132 = 632.
    EXPECT_EQ(widget("t1").userValue(), siteWithId(6).m_baseIndex * 100 + 132);
    tap("t1");
    expectMessage(ConfirmId::ChooseSiteFirst);
    // Finishing while a tower is still off the field must not leave the editor. The assertion
    // stops the test here, since the steps below need t1.
    tap("Button_finish");
    ASSERT_TRUE(isShown("t1"));

    // The second tower is lifted from the first one's site too, so that their items differ only in the key.
    select(siteWithId(7));
    select(siteWithId(6));
    saveScreen("editor_moving");
    // An item puts its tower on the site selected last, and selecting an occupied site during a
    // move lifts its tower without a click on "remove". So t2 goes from 7 to 6 and on to 8, and t1
    // from 6 to 9.
    tap("t2");
    select(siteWithId(6));
    select(siteWithId(8));
    tap("t2");
    select(siteWithId(9));
    tap("t1");
    tap("Button_finish");
    runIntoScene(SceneTag::Home);

    EXPECT_EQ(serverTowers(), (std::map<int, std::string>{{8, "t2"}, {9, "t1"}}));
    EXPECT_EQ(UserInfo::getInstance()->m_gold, gold);
}

TEST_F(DefenceHud, SellsTheTowerOnTheFirstSite)
{
    openEditor({.towers = {{.site = 1, .kind = 1}}});
    // Guards the point of the test: this site has base index 0, which code could mistake for "no
    // site".
    ASSERT_EQ(siteWithId(1).m_baseIndex, 0);
    select(siteWithId(1));
    click("defence_sell");
    expectMessage(ConfirmId::ConfirmSellTower);
    EXPECT_TRUE(serverTowers().empty());
    EXPECT_EQ(siteWithId(1).m_buttonType, BaseButtonType::Empty);
}

TEST_F(DefenceHud, RaisesAStatueUpToTheCastleAndThenItsTowers)
{
    openEditor({.gold = 9000,
                .diamonds = 50,
                .buildings = {{BuildingId::Castle, 2}},
                .towers = {{.site = 6, .kind = 1}, {.site = 7, .kind = 1}}});
    select(statueSite(TowerType::EngineerStatue));
    expectMessage(ConfirmId::SoldierStatueLocked);

    const Base& statue = statueSite(TowerType::ArrowStatue);
    select(statue);
    click("statue_upgrade");
    select(statue);
    click("statue_speed_up");
    // One upgrade, finished with diamonds, brings the statue to level 2, the level of the castle,
    // so the next upgrade is refused.
    EXPECT_EQ(SingleSystem::getInstance()->statueLevel(TowerType::ArrowStatue), 2);
    select(statue);
    click("statue_upgrade");
    expectMessage(ConfirmId::CastleTooLow);

    click("statue_info");
    EXPECT_TRUE(isShown("Image_arrow_star_2"));
    EXPECT_FALSE(isShown("Image_arrow_star_3"));
    // The label shows only while the finger is down, hence separate touch phases instead of a tap.
    // The release is away from the button and must still hide it.
    touch(engine::TouchPhase::Began, centerOf(widget("Button_arrow_4")));
    EXPECT_TRUE(isShown("Label_info_arrow_4"));
    saveScreen("statue_info");
    touch(engine::TouchPhase::Ended, {10, 10});
    EXPECT_FALSE(isShown("Label_info_arrow_4"));
    tap("Button_close");

    select(siteWithId(6));
    click("level_up_1");
    EXPECT_TRUE(isShown("speed_up"));
    // Only the two upgrades that went through cost gold; the refused one and the speed-up leave it
    // alone.
    EXPECT_EQ(UserInfo::getInstance()->m_gold,
              9000 - priceOf(TowerType::ArrowStatue, 2) - priceOf(TowerType::Arrow, 2));
    expectClientMatchesServer();
}

TEST_F(DefenceHud, AHeroTakenOffItsStandStaysOffAfterFinishing)
{
    // The key is the stand and the value the hero: hero 2 on stand 3.
    openEditor({.heroes = {{2, {}}}, .edit = [](server::Player& player) { player.defence.heroes[3] = 2; }});
    const auto standOfHero = []() -> Teleport* {
        for (Teleport* stand : battle().m_teleportPoints) {
            if (stand->m_heroIndex != Teleport::kNoHero) {
                return stand;
            }
        }
        return nullptr;
    };
    Teleport* stand = standOfHero();
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->m_teleportID, 3);
    tapAt(stand->toWorld({}));
    runFor(kClickLockSeconds);
    EXPECT_EQ(standOfHero(), nullptr);

    tap("Button_finish");
    runIntoScene(SceneTag::Home);
    EXPECT_TRUE(serverPlayer().defence.heroes.empty());
    // Loads the editor again from the server's data. The lambda asks for the current battle on
    // each call, so it now looks at the new stands; the old pointer is not used again.
    PVPSystem::getInstance()->sendRequestDefenseDataMessage(LevelId::PvpMap);
    runIntoBattle();
    EXPECT_EQ(standOfHero(), nullptr);
}

TEST_F(DefenceHud, TheTutorialGoesOnWhenTheBuildEndsByItself)
{
    loginAs({.gold = 10000, .heroes = {{2, {}}}, .buildings = {{BuildingId::GoldMine, 3}}});
    // Both flags have to be cleared after the login and before the editor opens, which is why this
    // test doesn't use openEditor.
    Global::setBoolForKey(SettingsKey::TeachDefence, false);
    Global::setBoolForKey(SettingsKey::TeachDefenceBegun, false);
    PVPSystem::getInstance()->sendRequestDefenseDataMessage(LevelId::PvpMap);
    runIntoBattle();

    select(siteWithId(6));
    click("build_arrow");
    // Letting the build run out, rather than paying for it, is the case under test; the tutorial
    // must still go on to its later steps.
    runUntil([&] { return shownItems().empty(); });
    awaitReplies();
    select(siteWithId(6));
    click("remove");
    select(siteWithId(19));
    // From here on, wherever the hand points.
    tapAt({510, 40});
    runFor(1);
    tapAt({870, 435});
    runFor(0.5f);
    saveScreen("editor_heroes");
    tapAt({50, 50});
    EXPECT_TRUE(battle().m_teachPvpDone);
}

} // namespace
