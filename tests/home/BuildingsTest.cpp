/*
 * Plays through the buildings of the home base: upgrades that are paid, refused, finished or sped
 * up, the gold mine's output, the lodge's workers and the hands that guide a new player. A test
 * logs in with an account made for it, acts mostly through taps, and reads the result from
 * widgets, from the client's singletons and from the count of sent requests. Where both sides
 * should agree, it compares the client with the server, sometimes again after a second login.
 * Replies to be altered or replaced are set up before the step that asks for them.
 */
#include "home/HomeTest.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "proto/client_goldbox_getgold_response.pb.h"
#include "proto/client_upgrade_farmer_response.pb.h"

namespace {

class Buildings : public HomeTest {
protected:
    // The client's record, keyed by BuildingId, while taps go by BuildingKind. at() throws for a
    // building that is not in the map instead of adding an empty record.
    static BuildingDataInfo& record(int buildingId)
    {
        return SingleSystem::getInstance()->m_buildingMap.at(buildingId);
    }

    // Ends settled, so a refusal is by then an open message, which the caller closes with
    // expectMessage before tapping on.
    void upgrade(int kind)
    {
        // A mine with enough to gather takes the first tap as a collection and opens no panel, so
        // the upgrade button needs a second tap.
        if (kind == BuildingKind::GoldMine && home().canGatherCoin()) {
            tapBuilding(kind);
        }
        tapBuilding(kind);
        press("Button_upgrade");
    }
};

// The price leaves the treasury when the work starts. The castle stands at level 2, so the hall
// may rise from 1 to 2 but is refused the step after that.
TEST_F(Buildings, AnUpgradeIsPaidCountedDownAndFinishedOnce)
{
    loginAs({.gold = 5000, .buildings = {{BuildingId::Castle, 2}}});
    const int price = record(BuildingId::HeroHall).upgradeGold;

    upgrade(BuildingKind::HeroHall);
    EXPECT_EQ(textOf("AtlasLabel_coin"), std::to_string(5000 - price));
    EXPECT_FALSE(isShown("Panel_button"));
    upgrade(BuildingKind::WorkersLodge);
    expectMessage(ConfirmId::UpgradeRunning);
    tapBuilding(BuildingKind::HeroHall);
    saveScreen("home_upgrading");

    // The wait ends on the level that the building shows. Settling afterwards gives a second
    // finish request the time to be sent, which the count of one would then reveal.
    runUntil([] { return building(BuildingKind::HeroHall).m_level == 2; }, 600);
    settle();
    EXPECT_EQ(m_network.countSent(MessageId::FinishBuildingRequest), 1);
    EXPECT_EQ(building(BuildingKind::HeroHall).countdownText(), "");
    expectClientMatchesServer();

    upgrade(BuildingKind::HeroHall);
    expectMessage(ConfirmId::CastleTooLow);
}

// One gold is too little for the lodge, while the castle is refused for the hero's level. Both are
// decided in the client, so the count of upgrade requests stays at 0.
TEST_F(Buildings, RefusedUpgradesSendNothing)
{
    loginAs({.gold = 1, .buildings = {{BuildingId::Castle, 2}}});
    upgrade(BuildingKind::WorkersLodge);
    expectMessage(ConfirmId::NotEnoughGold);

    upgrade(BuildingKind::Castle);
    expectMessage(ConfirmId::CastleNeedsHeroLevel);
    EXPECT_TRUE(isShown("AtlasLabel_upgrade_coin_0")) << "this refusal leaves the panel open";
    EXPECT_EQ(m_network.countSent(MessageId::UpgradeBuildingRequest), 0);

    // A tap beside the buildings closes the panel that the last refusal left open.
    tapAt({640, 560});
    EXPECT_FALSE(isShown("Panel_button"));
}

TEST_F(Buildings, ASpeedUpCostsADiamondPerFiveMinutesBegun)
{
    loginAs({.gold = 5000, .diamonds = 10, .buildings = {{BuildingId::Castle, 2}}});
    // 610 seconds are two full spans of 300 and the start of a third, so the speed-up costs 3
    // diamonds and 10 - 3 leaves 7. The table is changed before the upgrade, whose countdown comes
    // from it.
    m_server.tables.buildings.at({BuildingId::HeroHall, 1}).secondsToNext = 610;
    upgrade(BuildingKind::HeroHall);
    EXPECT_EQ(building(BuildingKind::HeroHall).countdownText(), "10@10A");

    tapBuilding(BuildingKind::HeroHall);
    EXPECT_EQ(textOf("AtlasLabel_upgrade_coin"), "3");
    press("Button_upgrade_speedup");
    EXPECT_EQ(diamonds(), 7);
    EXPECT_EQ(record(BuildingId::HeroHall).level, 2);
    // The speed-up itself completes the level, so no finish request may follow it.
    EXPECT_EQ(m_network.countSent(MessageId::FinishBuildingRequest), 0);
    expectClientMatchesServer();
    loginAgain();
    expectClientMatchesServer();
}

// The countdown reaches zero while the speed-up's reply is held back, so two events try to finish
// the same upgrade. The hall must end at level 2, not 3.
TEST_F(Buildings, ASpeedUpThatRacesTheCountdownAddsOneLevel)
{
    loginAs({.gold = 5000, .buildings = {{BuildingId::Castle, 3}}});
    upgrade(BuildingKind::HeroHall);
    tapBuilding(BuildingKind::HeroHall);
    m_network.holdReplies();
    // Only a tap, because press would also settle, and that waits for the replies being held.
    tap("Button_upgrade_speedup");
    runUntil([] { return record(BuildingId::HeroHall).upgradeTime == 0; }, 600);
    m_network.releaseReplies();
    settle();

    EXPECT_EQ(record(BuildingId::HeroHall).level, 2);
    expectClientMatchesServer();
}

TEST_F(Buildings, AnUpgradeThatRunsOutAwayFromHomeIsFinishedOnReturn)
{
    loginAs({.gold = 5000, .buildings = {{BuildingId::Castle, 2}}});
    upgrade(BuildingKind::GoldMine);
    // The clock passes the end of the upgrade by 30 seconds while the campaign map is open, so the
    // finish can only be noticed once the home scene is back.
    stayAway(record(BuildingId::GoldMine).upgradeTime + 30);
    runFor(2);

    EXPECT_EQ(m_network.countSent(MessageId::FinishBuildingRequest), 1);
    EXPECT_EQ(building(BuildingKind::GoldMine).m_level, 2);
    EXPECT_EQ(textOf("AtlasLabel_max"), std::to_string(Global::getInstance()->m_goldMineMap.at(2).goldLimit));
    expectClientMatchesServer();
    loginAgain();
    expectClientMatchesServer();
}

TEST_F(Buildings, TheInfoShowsWhatTheNextLevelAdds)
{
    loginAs({.buildings = {{BuildingId::Castle, 2}, {BuildingId::GoldMine, 5}}});
    tapBuilding(BuildingKind::Castle);
    press("Button_tip");
    // The castle has 3000 and gains 1500. Both bars fit one scale of 7500: 3000 is 40 percent of
    // it, and 4500 is 60.
    EXPECT_EQ(textOf("AtlasLabel_hp"), "3000:1500");
    EXPECT_EQ(widget<engine::LoadingBar>("ProgressBar_city_hp").percent(), 40);
    EXPECT_EQ(widget<engine::LoadingBar>("ProgressBar_city_hp_up").percent(), 60);
    EXPECT_FALSE(isShown("AtlasLabel_output"));
    EXPECT_EQ(buildingOn("Panel_city_building"), buildingAtHome(BuildingKind::Castle));
    saveScreen("home_info_castle");
    press("Button_close");

    // With the coin button hidden and the mine emptied there is nothing to gather, so the next tap
    // opens the panel.
    home().hideCoinButton();
    GoldMineSystem::getInstance()->gold = 0;
    tapBuilding(BuildingKind::GoldMine);
    EXPECT_FALSE(isShown("Button_goin") || isShown("Button_upgrade") || isShown("AtlasLabel_upgrade_coin"));
    press("Button_tip");
    EXPECT_EQ(textOf("AtlasLabel_output"), std::to_string(Global::getInstance()->m_goldMineMap.at(5).mineCapacity));
    EXPECT_EQ(buildingOn("Panel_goldmine_building"), buildingAtHome(BuildingKind::GoldMine));
    saveScreen("home_info_mine");
}

TEST_F(Buildings, TheMineProducesWhileAwayAndItsCollectionIsCorrected)
{
    // Only the reply on its way to the client is changed; the server keeps its own figures, and
    // the two disagree until the collection is answered. The edit comes before the login, which
    // brings the mine's data.
    m_network.editNextReply<Clientgoldboxgetgoldresponse>(MessageId::GoldMineDataRequest, [](auto& reply) {
        reply.set_capacity(1000);
        reply.set_gold(29);
        reply.set_producttime(30);
        reply.set_productspeed(10);
        reply.set_diamondgive(2);
    });
    loginAs({.gold = 100, .diamonds = 0, .edit = [](server::Player& player) { player.goldWorkers = 2; }});
    EXPECT_FALSE(home().canGatherCoin()) << "below 3% of the capacity";

    stayAway(95);
    // 95 seconds hold three full periods of 30. Each yields 3 times the speed of 10, so 29 grows
    // by 90 to 119; the 5 seconds left over yield nothing yet.
    EXPECT_EQ(GoldMineSystem::getInstance()->gold, 29 + 3 * 3 * 10);
    m_network.holdReplies();
    tap("Button_gold");
    // With the reply still held, these are the client's own sums, shown at once. The server's gold
    // replaces them after the release.
    EXPECT_EQ(gold(), 100 + 119 + 10);
    EXPECT_EQ(diamonds(), 2);
    EXPECT_FALSE(home().canGatherCoin());

    m_network.releaseReplies();
    settle();
    EXPECT_EQ(gold(), serverPlayer().gold);
    EXPECT_EQ(textOf("AtlasLabel_coin"), std::to_string(gold()));
}

TEST_F(Buildings, ACollectionAtTheGoldCapacityAgreesWithTheServer)
{
    loginAs({.gold = 0});
    // The capacity is known only after a login, hence the two logins: the first reads it, the
    // second brings the gold that was set to 50 below it. The collection must then stop at the
    // capacity.
    const int capacity = Global::getInstance()->m_goldLimit;
    editServerPlayer([capacity](server::Player& player) { player.gold = capacity - 50; });
    loginAgain();

    tapBuilding(BuildingKind::GoldMine);
    EXPECT_FALSE(isShown("Panel_button"));
    EXPECT_EQ(gold(), capacity);
    expectClientMatchesServer();
}

TEST_F(Buildings, TheMineWaitsForItsPaceAndTheGoldBarForItsScale)
{
    loginAs({.gold = 500});
    // As after a login that applied a finished mine upgrade before the mine's own state arrived.
    GoldMineSystem* mine = GoldMineSystem::getInstance();
    // A period of zero seconds cannot be counted, so the mine must stay empty however long it
    // runs.
    mine->productTime = 0;
    mine->capacity = 1000;
    mine->gold = 0;
    runFor(1);
    EXPECT_EQ(mine->gold, 0);

    const float bar = widget<engine::LoadingBar>("ProgressBar_coin").percent();
    // Without a limit there is no scale to draw 100 gold against, so the bar keeps its earlier
    // length.
    Global::getInstance()->m_goldLimit = 0;
    home().setCoin(gold(), 100);
    runFor(0.5f);
    EXPECT_EQ(widget<engine::LoadingBar>("ProgressBar_coin").percent(), bar);
}

TEST_F(Buildings, TheMineIsFetchedAtMostOnceInSixMinutes)
{
    loginAs();
    // The second number is the total so far. 100 seconds are too few, 370 exceed the 360 and fetch
    // once, and the next 100 count from that fetch.
    for (const auto& [seconds, fetches] : {std::pair{100, 0}, {270, 1}, {100, 1}}) {
        skipClock(seconds);
        GoldMineSystem::getInstance()->sendGoldMineData();
        EXPECT_EQ(m_network.countSent(MessageId::GoldMineDataRequest), fetches);
    }
}

// The red point needs both a token and a free place: it goes out after the first worker although
// one of the two tokens is left.
TEST_F(Buildings, TheLodgeTurnsTokensIntoWorkers)
{
    loginAs({.items = {{ItemId::GoldWorkerToken, 2}}});
    EXPECT_TRUE(building(BuildingKind::WorkersLodge).hasRedPoint());
    tapBuilding(BuildingKind::WorkersLodge);
    press("Button_goin");
    press("Button_worker2_add");
    expectMessage(ConfirmId::NoWorkerToken);

    press("Button_worker1_add");
    EXPECT_EQ(UserInfo::getInstance()->m_farmerGold, 2);
    EXPECT_EQ(textOf("AtlasLabel_19"), "1");
    EXPECT_FALSE(building(BuildingKind::WorkersLodge).hasRedPoint());
    saveScreen("home_workers");
    press("Button_worker1_add");
    expectMessage(ConfirmId::NoWorkerSlot);
    expectClientMatchesServer();
}

TEST_F(Buildings, ARefusedWorkerGivesHisTokenBack)
{
    loginAs({.items = {{ItemId::BuilderToken, 1}}});
    Clientupgradefarmerresponse refusal;
    // A result other than zero refuses the worker, so the count stays at 1 and the token is owned
    // again.
    refusal.set_result(1);
    m_network.replaceNextReply(MessageId::PlaceWorkerRequest, MessageId::PlaceWorkerReply, refusal);
    tapBuilding(BuildingKind::WorkersLodge);
    press("Button_goin");
    press("Button_worker2_add");

    EXPECT_EQ(UserInfo::getInstance()->m_farmerCastle, 1);
    EXPECT_EQ(owned(ItemId::BuilderToken), 1);
}

/// A new player who can raise the castle, the main hero's weapon and a builder.
Account newPlayer()
{
    // The main hero's level matters to the castle, which refuses to rise under a hero who is too
    // low.
    return {.levelsWon = 5,
            .gold = 12000,
            .items = {{ItemId::BuilderToken, 1}},
            .heroes = {{1, {.level = 9}}},
            .tutorialsDone = false};
}

TEST_F(Buildings, HandsLeadToWhatANewPlayerCanDo)
{
    loginAs(newPlayer());
    // The visit that finds the first level won only notes that the gate needs no hand.
    EXPECT_FALSE(building(BuildingKind::CampaignGate).hasHand() || building(BuildingKind::Castle).hasHand());

    // Going away and back builds the home scene anew, and this second visit is the one that puts
    // up the hands.
    stayAway(1);
    for (const int kind : {BuildingKind::Castle, BuildingKind::HeroHall, BuildingKind::WorkersLodge}) {
        EXPECT_TRUE(building(kind).hasHand()) << kind;
    }
    EXPECT_FALSE(building(BuildingKind::MonsterBuilding).hasHand());
    tapBuilding(BuildingKind::Castle);
    EXPECT_FALSE(building(BuildingKind::Castle).hasHand());
    saveScreen("home_hands");
    press("Button_upgrade");
    // The upgrade stores that the castle's lesson is done, so the hand stays away on the next
    // visit too.
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachCastle));

    stayAway(1);
    EXPECT_FALSE(building(BuildingKind::Castle).hasHand());
}

// The panel's hand is settled by the first building tapped: castle then monster building keeps it,
// monster building then hero hall does not bring it.
TEST_F(Buildings, ThePanelsHandFollowsTheBuildingThatOpenedThePanel)
{
    loginAs(newPlayer());
    stayAway(1);
    const auto panelHandShown = [this] {
        // Buildings have hands of their own, so the panel's is told apart by its position.
        return std::ranges::any_of(findAll<TeachHand>(), [](const TeachHand* hand) {
            return hand->isVisible() && hand->position() == engine::Vec2(640, 60);
        });
    };
    struct Case {
        std::vector<int> taps;
        bool handShown;
    };
    // The castle, the hero hall and the lodge have hands; the monster building has none.
    for (const auto& [taps, handShown] : {Case{{BuildingKind::Castle}, true},
                                          {{BuildingKind::MonsterBuilding}, false},
                                          {{BuildingKind::Castle, BuildingKind::MonsterBuilding}, true},
                                          {{BuildingKind::MonsterBuilding, BuildingKind::HeroHall}, false}}) {
        for (const int kind : taps) {
            tapBuilding(kind);
        }
        EXPECT_EQ(panelHandShown(), handShown) << taps.front() << " then " << taps.back();
        // A second tap on the same building closes the panel, so the next case starts without one.
        tapBuilding(taps.back());
        EXPECT_FALSE(panelHandShown()) << "closed";
    }
}

} // namespace
