/*
 * Walks the world map from its nodes through the level panel to a start, a sweep or a stamina
 * purchase. Most tests log in, open the map and tap; the popups, labels and sent messages then
 * show what the client decided. Replies can be replaced, edited or held back, which lets a test
 * reach moments that depend on timing. Levels count from 0, so a player with six wins has won
 * levels 0 to 5.
 */
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "campaign/WorldMapScene.h"
#include "support/GameTest.h"

#include "proto/client_heart_use_response.pb.h"
#include "proto/client_stage_victory_response.pb.h"
#include "proto/logic_stage_victory_request.pb.h"

#include <algorithm>

using engine::Vec2;

namespace {

class WorldMap : public GameTest {
protected:
    void openMap(bool popInfo = false, int level = 0)
    {
        engine::stage().showScene(WorldMapScene::createScene(popInfo, level));
        runIntoScene(SceneTag::WorldMap);
        runFor(0.3f);
    }

    // Worked out anew on each call, because scrolling moves the nodes. The point lies 30 above the
    // node's origin.
    Vec2 nodeOf(int level) const { return findNode(engine::format("level_%d", level))->toWorld({0, 30}); }
    float offset() const { return findAll<engine::ScrollLayer>().front()->offset().x; }

    // Hidden hands stay in the scene, so merely finding them says nothing.
    auto shownHands() const
    {
        return std::ranges::count_if(findAll<TeachHand>(), [](const TeachHand* hand) { return hand->isShown(); });
    }

    void expectMessage(int id)
    {
        EXPECT_EQ(openMessage(), id);
        tap("Button_comfirm");
    }
};

TEST_F(WorldMap, OnlyATapOnAnOpenNodeOpensItsPanel)
{
    loginAs({.levelsWon = 6, .starsPerLevel = 2});
    openMap();
    saveScreen("world_map");
    // With six wins, level 6 is the next one open and 7 is still closed.
    tapAt(nodeOf(7));
    // A drag that begins on an open node scrolls the map and must not count as a tap.
    drag(nodeOf(4), nodeOf(4) - Vec2{60, 0});
    runFor(2);
    EXPECT_FALSE(popupIsOpen(PopupTag::LevelPanel));

    tapAt(nodeOf(5));
    ASSERT_TRUE(popupIsOpen(PopupTag::LevelPanel));
    EXPECT_EQ(Global::getInstance()->m_level, 5);
    EXPECT_EQ(textOf("AtlasLabel_getCoin"), ":600");
    tap("Button_sweep");
    expectMessage(ConfirmId::SweepNeedsThreeStars);
    // Level 6 is open, but the panel lies over the map and has to keep the tap from reaching it.
    tapAt(nodeOf(6));
    EXPECT_EQ(Global::getInstance()->m_level, 5);
}

TEST_F(WorldMap, ScrollsToTheLevelAndOpensOnlyOneThatExists)
{
    loginAs({.levelsWon = 40});
    // Without popInfo the map goes to the far end and opens nothing. With it, levels 0 and 10 are
    // scrolled to and opened, while -2 and 41 stop at the ends, 0 and -3320, without a panel.
    const struct {
        bool popInfo;
        int level;
        float offset;
        bool panel;
    } cases[] = {{false, 0, -3320, false},
                 {true, 0, 0, true},
                 {true, 10, -633, true},
                 {true, -2, 0, false},
                 {true, 41, -3320, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        openMap(each.popInfo, each.level);
        EXPECT_EQ(offset(), each.offset);
        EXPECT_EQ(popupIsOpen(PopupTag::LevelPanel), each.panel);
    }
}

TEST_F(WorldMap, ALinkedLevelStartsWithTheHeroPickedBeforeTheBackKey)
{
    loginAs({.heroes = {{2, {}}, {3, {}}, {4, {}}, {5, {}}}, .secondHero = 2});
    Global::setBoolForKey(SettingsKey::TeachChangeHero, false);
    Global::getInstance()->m_gameMode = GameMode::Defence;
    openMap(true, 0);
    EXPECT_EQ(shownHands(), 2);
    saveScreen("level_panel");
    tap("Button_exchange");
    runFor(0.5f);
    saveScreen("hero_chooser");
    EXPECT_FALSE(isShown("Label_no_heroes"));
    tap("heroButton_3");
    // Leaves by the Back key instead of a button; the pick of hero 3 must survive this and show
    // when the panel is opened again.
    pressBack();

    tapAt(nodeOf(0));
    EXPECT_TRUE(isShown("Image_3"));
    EXPECT_EQ(shownHands(), 1);
    tap("Button_start");
    runIntoScene(SceneTag::Loading);
    EXPECT_EQ(serverPlayer().secondHero, 3);
    // The start has passed the pick on to the server, so nothing is left marked as changed.
    EXPECT_FALSE(SingleSystem::getInstance()->m_heroChanged);
    expectClientMatchesServer();
}

TEST_F(WorldMap, ASweepReportsItsOwnKillsAndSpendsTheTicket)
{
    loginAs({.gold = 100, .items = {{ItemId::SweepTicket, 1}}});
    Global::setBoolForKey(SettingsKey::TeachSweep, false);
    openMap(true, 0);
    saveScreen("level_panel_sweep");
    // An empty stamina reply cuts the first sweep short: its kills are counted, but the only
    // ticket is still there for the second.
    m_network.replaceNextReply(MessageId::UseStaminaRequest, MessageId::UseStaminaReply, Clientheartuseresponse());
    tap("Button_sweep");
    awaitReplies();
    // A copy, as the next sweep changes the counts.
    const auto oneSweep = DataModel::getInstance()->m_killCounts;
    EXPECT_GT(oneSweep[0], 0);

    tap("Button_sweep");
    runFor(1);
    saveScreen("result_sweep");
    const auto report = m_network.lastSent<Logicstagevictoryrequest>(MessageId::VictoryRequest);
    // Index 0 is reported as monster 1. If a sweep killed 10 of them, counts left over from the
    // first would make this "1:20&" instead of "1:10&".
    EXPECT_TRUE(report.monsterkill().starts_with(engine::format("1:%d&", oneSweep[0]))) << report.monsterkill();
    expectClientMatchesServer();

    tap("Button_quit_sweep");
    EXPECT_EQ(textOf("AtlasLabel_sweep"), "0");
    tap("Button_sweep");
    expectMessage(ConfirmId::NoSweepTicket);
}

TEST_F(WorldMap, ASweepPaysAlsoWhenTheMapHasBeenLeft)
{
    loginAs({.gold = 100, .items = {{ItemId::SweepTicket, 2}}});
    openMap(true, 0);
    const auto sweepFor500 = [&] {
        // Makes the waits on sent messages below see only this sweep's requests.
        m_network.forgetSent();
        m_network.editNextReply<Clientstagevictoryresponse>(MessageId::VictoryRequest,
                                                            [](auto& reply) { reply.set_gold(500); });
        tap("Button_sweep");
    };
    sweepFor500();
    runFor(1);
    EXPECT_EQ(textOf("AtlasLabel_coin"), "600");
    tap("Button_quit_sweep");

    sweepFor500();
    runUntil([&] { return m_network.countSent(MessageId::StaminaDataRequest) > 0; });
    // Replies are held from before the victory request goes out, so its answer cannot arrive while
    // the map is still open. It is released only once Home is running.
    m_network.holdReplies();
    runUntil([&] { return m_network.countSent(MessageId::VictoryRequest) > 0; });
    pressBack();
    pressBack();
    finishSceneChange();
    ASSERT_TRUE(runningSceneIs(SceneTag::Home));
    m_network.releaseReplies();
    awaitReplies();
    // 100 at the start and 500 from each of two sweeps.
    EXPECT_EQ(UserInfo::getInstance()->m_gold, 1100);
}

TEST_F(WorldMap, SellsStaminaForTheMissingPoints)
{
    loginAs({.diamonds = 500, .stamina = 0});
    openMap();
    const UserInfo& user = *UserInfo::getInstance();
    // Stamina is 0, so the missing points are the whole maximum, each at m_price.
    const int price = user.m_staminaMax * HeartSystem::getInstance()->m_price;
    tap("Button_tili");
    runFor(0.3f);
    saveScreen("buy_stamina");
    tap("Button_confirm");
    expectClientMatchesServer();
    EXPECT_EQ(textOf("AtlasLabel_tili"), std::to_string(user.m_staminaMax));
    EXPECT_EQ(textOf("AtlasLabel_diamond"), std::to_string(500 - price));

    tap("Button_tili");
    expectMessage(ConfirmId::StaminaFull);
}

TEST_F(WorldMap, SendsNothingThatThePlayerCannotPayFor)
{
    loginAs({.diamonds = 0, .stamina = 0});
    openMap();
    // Drops what login and map have sent, so the empty list at the end speaks for the two refused
    // attempts alone.
    m_network.forgetSent();
    tap("Button_tili");
    tap("Button_confirm");
    expectMessage(ConfirmId::NotEnoughDiamonds);
    tapAt(nodeOf(0));
    tap("Button_start");
    EXPECT_EQ(openMessage(), ConfirmId::NoEnergy);
    EXPECT_TRUE(m_network.sent().empty());
}

} // namespace
