// The game and the server do the same sums. These tests go through the game's services, without their screens.
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/UserInfo.h"
#include "support/GameTest.h"
#include "support/PlayerFigures.h"

namespace {

// Drives the game's own request functions and compares its figures with the server's after each
// step. The server's player from before the step serves as a counter-check: the game must differ
// from it afterwards, so a request that both sides ignored fails the test instead of agreeing by
// doing nothing.
class Agreement : public GameTest {
protected:
    /// Takes a step that must reach the server and change the player there.
    void step(const char* name, const std::function<void()>& act)
    {
        SCOPED_TRACE(name);
        const server::Player before = serverPlayer();
        act();
        expectClientMatchesServer();
        EXPECT_NE(differencesFromGame(before, m_server.tables), "");
    }
};

TEST_F(Agreement, HoldsThroughEveryPurchaseAndUpgrade)
{
    loginAs({.levelsWon = 10,
             .gold = 19000,
             .diamonds = 900,
             .stamina = 3,
             .items = {{4004, 2}, {4005, 2}, {5002, 1}, {5012, 1}, {9001, 3}},
             .heroes = {{1, {.level = 6}}, {2, {}}},
             .monsters = {{2, {.isObtained = true, .pieces = 30}},
                          {5, {.pieces = 90}},
                          {101, {.isObtained = true, .pieces = 4}}},
             .buildings = {{BuildingId::Castle, 2}}});
    // The two sides must agree before the first step, or a difference in the starting figures
    // would be blamed on the sign-in.
    expectClientMatchesServer();
    UpGradeSystem& upgrades = *UpGradeSystem::getInstance();
    ShopSystem& shop = *ShopSystem::getInstance();

    step("sign-in", [] { LoginSystem::getInstance()->sendGetLoginRewardRequest(1); });
    // The first name is free and the second costs diamonds, so the order of these two steps
    // decides which one tests the price.
    step("rename", [] { LoginSystem::getInstance()->onSendNewUserSubmitNameRequest("Ann"); });
    step("paid rename", [] { LoginSystem::getInstance()->onSendNewUserSubmitNameRequest("Bo"); });
    step("icon", [] { LoginSystem::getInstance()->sendChangeIconRequest(3); });
    step("stamina", [] { HeartSystem::getInstance()->sendBuyHeartRequest(); });
    step("hero potion", [&] { upgrades.sendUseDrugRequest(true, 2, 2); });
    step("boss potion", [&] { upgrades.sendUseDrugRequest(false, 101, 2); });
    step("main weapon", [&] { upgrades.sendUpgradeHeroEquipRequest(1); });
    step("weapon", [&] { upgrades.sendUpgradeHeroEquipRequest(2); });
    step("monster star", [&] { upgrades.sendUpgradeMonsterStarRequest(2); });
    step("boss grade", [&] { upgrades.sendUpgradeMonsterStarRequest(101); });
    step("monster pieces", [&] { shop.sendSellPieceRequest(5); });
    step("boss pieces", [&] { shop.sendSellPieceRequest(101); });
    // Cards 7001 and 6001 come twice running, so the second purchase starts from whatever the
    // first one left behind.
    for (const int item : {7001, 7001, 7003, 6001, 6001, 3001}) {
        step("diamond store", [&] { shop.sendDiamondStoreBuyRequest(item); });
    }
    step("worker", [&] { upgrades.sendFarmerRequest(true); });
    // The server takes one building upgrade at a time, so each is bought to its end before the
    // next begins.
    for (const int building : {BuildingId::GoldMine, BuildingId::HeroHall, BuildingId::MonsterBuilding}) {
        step("upgrade", [&] { upgrades.sendUpgradeCastleRequest(building); });
        step("speed-up",
             [&] { upgrades.sendUpgradeBuyDiamondRequest(SpeedUpType::Building, std::to_string(building)); });
    }
    // Walks a copy of the map, because claiming a task may change m_activeTasks under the loop.
    for (const auto& [id, task] : TaskSystem::TaskMap(TaskSystem::getInstance()->m_activeTasks)) {
        if (task.finished) {
            step("task", [task = id] { TaskSystem::getInstance()->sendFinishTaskRequest(task); });
        }
    }
    // Not a step: fetching the stock need not change the player, and step() fails when nothing
    // changed.
    shop.sendGetShopDataMessage();
    awaitReplies();
    step("refresh", [&] { shop.sendRefreshShopDataMessage(); });
    step("coin store", [&] { shop.sendBuyItemMessage(1); });
    step("code", [&] { shop.sendRewardCodeMessage("WELCOME"); });

    // After a new login the figures come from the server's answer and not from the game's running
    // sums, so both ways of reaching them are compared.
    loginAgain();
    expectClientMatchesServer();
}

TEST_F(Agreement, HoldsWhenAnUpgradeEndsWhileTheGameIsClosed)
{
    // The first session runs in a child process, so what this process knows of the upgrade after
    // login() has to come from the server.
    playInChildProcess([this] {
        loginAs({.gold = 5000, .buildings = {{BuildingId::Castle, 2}}});
        UpGradeSystem::getInstance()->sendUpgradeCastleRequest(BuildingId::HeroHall);
        expectClientMatchesServer();
    });
    skipClock(3600);
    login();

    EXPECT_EQ(SingleSystem::getInstance()->buildingLevel(BuildingId::HeroHall), 2);
    EXPECT_TRUE(UpGradeSystem::getInstance()->m_heroes.contains(3));
    expectClientMatchesServer();
}

TEST_F(Agreement, HoldsWhenTheReplyToAVictoryIsLost)
{
    loginAs({.starsPerLevel = 1});
    startLevel(0);
    // Read after the level has started, so that the difference at the end is the pay of the
    // victory alone.
    const int gold = UserInfo::getInstance()->m_gold;
    // The server handles the first report but its answer is dropped, and the tap makes the game
    // send the report again. Two reports sent and 200 gold gained show that the repeat was
    // answered without a second payment.
    m_network.loseNextReply(MessageId::VictoryRequest);
    SingleSystem::getInstance()->sendGameVictoryQequestMessage(Global::getInstance()->getLevelInfo(0)->lives, 0, 0,
                                                               false, true);
    awaitReplies();
    tap("Button_comfirm");

    expectClientMatchesServer();
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 2);
    EXPECT_EQ(UserInfo::getInstance()->m_gold, gold + 200);
}

TEST_F(Agreement, HoldsAfterTheRefundOfADefeat)
{
    loginAs({.stamina = 6});
    startLevel(0);
    // Proves that starting the level did cost stamina; without it, the 6 at the end could also
    // mean that nothing was spent or refunded.
    EXPECT_LT(serverPlayer().stamina.points, 6);
    SingleSystem::getInstance()->sendGameVictoryQequestMessage(0, 0, 0, false, false);

    expectClientMatchesServer();
    EXPECT_EQ(UserInfo::getInstance()->m_stamina, 6);
}

} // namespace
