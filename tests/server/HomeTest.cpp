/*
 * Goes through what a player does at home: buildings, the gold mine, the stores, daily gifts,
 * monsters and the name. Each test sets the table rows it depends on, joins a client with the
 * exact gold or diamonds for the case, and compares the replies with saved(). Many requests are
 * sent twice on purpose, since a repeat must neither pay nor charge again. Upgrades, mine gold and
 * free chests follow the server's clock, so the waits between requests are part of the sums.
 */
#include "proto/client_clientlogin_rename_response.pb.h"
#include "proto/client_dailylogin_loginlog_response.pb.h"
#include "proto/client_goldbox_fetch_response.pb.h"
#include "proto/client_goldbox_getgold_response.pb.h"
#include "proto/client_stage_castle_response.pb.h"
#include "proto/client_store_buydiamondstore_response.pb.h"
#include "proto/client_store_buygold_response.pb.h"
#include "proto/client_store_buyitem_response.pb.h"
#include "proto/client_store_getbuygold_response.pb.h"
#include "proto/client_store_getstoredata_response.pb.h"
#include "proto/client_upgrade_buyfinish_response.pb.h"
#include "proto/client_upgrade_castle_response.pb.h"
#include "proto/client_upgrade_castlefinish_response.pb.h"
#include "proto/client_upgrade_monsterstar_response.pb.h"
#include "proto/logic_clientlogin_rename_request.pb.h"
#include "proto/logic_dailylogin_obtainreward_request.pb.h"
#include "proto/logic_goldbox_fetch_request.pb.h"
#include "proto/logic_notice_deletenotice_request.pb.h"
#include "proto/logic_operatelogin_rewardcode_request.pb.h"
#include "proto/logic_store_buydiamondstore_request.pb.h"
#include "proto/logic_store_buyitem_request.pb.h"
#include "proto/logic_upgrade_buyfinish_request.pb.h"
#include "proto/logic_upgrade_castle_request.pb.h"
#include "proto/logic_upgrade_castlefinish_request.pb.h"
#include "proto/logic_upgrade_monsterstar_request.pb.h"
#include "server/ServerTest.h"

using namespace server;

namespace {

// Sets three rows for the hero hall so that each number can be told from the others in a reply,
// and offers clients that can afford one upgrade of it.
class ServerHome : public ServerTest {
protected:
    ServerHome()
    {
        // An upgrade takes its time from the row of the present level and its price from the row
        // of the next. From level 1 to 2 that is 601 seconds and 3000 gold; a 9999 in a reply
        // would mean the wrong row.
        tables().buildings[{BuildingId::HeroHall, 1}] = {1, 601};
        tables().buildings[{BuildingId::HeroHall, 2}] = {3000, 9999};
        tables().buildings[{BuildingId::HeroHall, 3}] = {7000, 9999};
        // Level 2 of the hall brings hero 3 and monster 102.
        tables().unlocks[{BuildingId::HeroHall, 2}] = {3, 102};
        // A target well above the one upgrade done here keeps the count open, so that a second
        // count would show.
        tables().tasks.at(TaskId::FinishBuilding).target = 9;
    }

    // The castle at level 2 lets the hall rise to 2 and no further.
    WireClient builder() { return join({.gold = 5000, .diamonds = 10, .buildings = {{BuildingId::Castle, 2}}}); }

    static int upgrade(WireClient& client, int building)
    {
        Logicupgradecastlerequest request;
        request.set_castleid(building);
        return client.ask<Clientupgradecastleresponse>(MessageId::UpgradeBuildingRequest, request).state();
    }

    static int reportFinished(WireClient& client)
    {
        Logicupgradecastlefinishrequest request;
        request.set_castleid(BuildingId::HeroHall);
        return client.ask<Clientupgradecastlefinishresponse>(MessageId::FinishBuildingRequest, request).state();
    }

    // Buildings are listed in the order of their numbers, which start at 1. Asking for the list
    // also completes an upgrade whose time is over.
    static castleData listedHall(WireClient& client)
    {
        return client.ask<Clientstagecastleresponse>(MessageId::BuildingDataRequest)
            .castledata(BuildingId::HeroHall - 1);
    }

    static Clientstorebuydiamondstoreresponse buyCard(WireClient& client, int item)
    {
        Logicstorebuydiamondstorerequest request;
        request.set_itemid(item);
        return client.ask<Clientstorebuydiamondstoreresponse>(MessageId::DiamondStoreBuyRequest, request);
    }

    // Checks all that level 2 brings. Both task counts must be exactly 1, whichever way the
    // upgrade ended and however often that was reported.
    void expectHallRaisedOnce(const WireClient& client)
    {
        const Player player = saved(client);
        EXPECT_EQ(player.levelOf(BuildingId::HeroHall), 2);
        EXPECT_EQ(player.tasks.at(TaskId::FinishBuilding), 1);
        EXPECT_EQ(player.tasks.at(TaskId::HeroHallLevelBase + 2), 1);
        EXPECT_TRUE(player.heroes.contains(3));
        EXPECT_TRUE(player.units.at(102).isObtained);
    }
};

TEST_F(ServerHome, AnUpgradeEndsWhenItsTimeIsAboutOver)
{
    WireClient client = builder();
    ASSERT_EQ(upgrade(client, BuildingId::HeroHall), 0);
    EXPECT_EQ(saved(client).gold, 2000);
    EXPECT_NE(upgrade(client, BuildingId::WorkersLodge), 0) << "one at a time";
    waitSeconds(500);
    // Too early by 101 seconds, and the refusal must not disturb the upgrade: the list still shows
    // the time left, along with the price of the level after it.
    EXPECT_NE(reportFinished(client), 0);
    EXPECT_EQ(listedHall(client).upgradetime(), 101);
    EXPECT_EQ(listedHall(client).upgradegold(), 7000);

    // Makes 599 of the 601 seconds. The server accepts a report that comes this little too early,
    // but only one.
    waitSeconds(99);
    EXPECT_EQ(reportFinished(client), 0);
    EXPECT_NE(reportFinished(client), 0);
    expectHallRaisedOnce(client);
    // Enough for the 7000 of the next level, so the refusal can only come from the castle's level.
    m_server.editPlayer(client.id, [](Player& player) { player.gold = 9000; });
    EXPECT_NE(upgrade(client, BuildingId::HeroHall), 0) << "not above the castle";
}

TEST_F(ServerHome, AnUpgradeThatEndedUnseenIsToldOnce)
{
    WireClient client = builder();
    upgrade(client, BuildingId::HeroHall);
    waitSeconds(Day / 2);
    const castleData hall = listedHall(client);
    // The first list after the end says -1 to tell the game of it; the second says 0, with nothing
    // left to tell.
    EXPECT_EQ(hall.upgradetime(), -1);
    EXPECT_EQ(hall.level(), 2);
    EXPECT_EQ(listedHall(client).upgradetime(), 0);
    expectHallRaisedOnce(client);
}

TEST_F(ServerHome, AReportMayFollowASpeedUp)
{
    WireClient client = builder();
    upgrade(client, BuildingId::HeroHall);
    Logicupgradebuyfinishrequest request;
    request.set_type(1);
    request.set_id("2");
    // The first request ends the upgrade for 3 of the 10 diamonds. The second finds nothing to
    // speed up and costs nothing.
    for (const int result : {0, 1}) {
        EXPECT_EQ(client.ask<Clientupgradebuyfinishresponse>(MessageId::BuyFinishRequest, request).result(), result);
    }
    EXPECT_EQ(saved(client).diamonds, 7);
    // The game may still report the end of an upgrade it has paid to finish. That is accepted, yet
    // the hall must not rise again.
    EXPECT_EQ(reportFinished(client), 0);
    expectHallRaisedOnce(client);
}

TEST_F(ServerHome, TheMinePaysWhatItMadeAndAnnounced)
{
    tables().mines[1] = {.capacity = 1000, .goldLimit = 10000, .goldPerStep = 10};
    tables().rules.mineStepSeconds = 30;
    WireClient client = join({.gold = 9900, .diamonds = 0, .edit = [](Player& player) {
                                  player.mine.gold = 200;
                                  player.goldWorkers = 2;
                              }});
    // The server fixes the diamonds when it answers this request. The 9999 that the game asks for
    // later must not replace them.
    const int announced = client.ask<Clientgoldboxgetgoldresponse>(MessageId::GoldMineDataRequest).diamondgive();
    Logicgoldboxfetchrequest greedy;
    greedy.set_diamondgive(9999);
    waitSeconds(95);
    // In 95 seconds there are three full steps, worth 30 gold each with two workers: 200 + 90 =
    // 290. The reply names all of it, though the treasury has room for only 100.
    EXPECT_EQ(client.ask<Clientgoldboxfetchresponse>(MessageId::CollectGoldRequest, greedy).gold(), 290);
    EXPECT_EQ(saved(client).gold, 10000);
    waitSeconds(Day);
    // A day would make far more than 1000, so the mine stops at its capacity. The diamonds are not
    // paid a second time.
    EXPECT_EQ(client.ask<Clientgoldboxfetchresponse>(MessageId::CollectGoldRequest, greedy).gold(), 1000);
    EXPECT_EQ(saved(client).diamonds, announced);
}

TEST_F(ServerHome, TheCoinStoreKeepsItsStockUntilTheGameStartsOnAnotherDay)
{
    WireClient client = join({.gold = 9000});
    const auto stock = [&] { return client.ask<Clientstoregetstoredataresponse>(MessageId::ShopDataRequest); };
    const auto first = stock();
    ASSERT_EQ(first.storedata_size(), 8);
    Logicstorebuyitemrequest request;
    // Cells are numbered from 1, so cell 8 is entry 7 of the list.
    request.set_cellid(8);
    for (const int result : {0, 3}) {
        EXPECT_EQ(client.ask<Clientstorebuyitemresponse>(MessageId::BuyItemRequest, request).result(), result);
    }
    EXPECT_EQ(saved(client).gold, 9000 - first.storedata(7).price());

    waitSeconds(Day);
    // A session login on the next day keeps the stock, with the cell still marked as bought. Only
    // the full login afterwards, as when the game starts, renews it.
    client.post(client.frameBare(MessageId::SessionLoginRequest));
    EXPECT_TRUE(stock().storedata(7).isbuy());
    client.logIn("player1");
    EXPECT_FALSE(stock().storedata(7).isbuy());
}

// The capacity would cut the purchase short: nothing is offered, nothing is charged, as when the treasury is full.
TEST_F(ServerHome, GoldIsSoldOnlyWhenAllOfItFits)
{
    tables().rules.goldPurchaseGold = 2000;
    tables().rules.goldPurchaseDiamonds = 10;
    tables().mines[1].goldLimit = 20000;
    // With 18000 gold the 2000 reach the limit of 20000 exactly; one more piece of gold and they
    // no longer fit.
    for (const auto& [gold, sold] : {std::pair{18000, true}, {18001, false}, {20000, false}}) {
        WireClient client = join({.gold = gold, .diamonds = 100});
        const auto offer = client.ask<Clientstoregetbuygoldresponse>(MessageId::GoldOfferRequest);
        const auto bought = client.ask<Clientstorebuygoldresponse>(MessageId::BuyGoldRequest);
        EXPECT_EQ(offer.needdiamond(), sold ? 10 : 0) << gold;
        EXPECT_EQ(bought.state(), sold ? 0 : 2) << gold;
        EXPECT_EQ(bought.gold(), sold ? 20000 : gold);
        EXPECT_EQ(bought.diamond(), sold ? 90 : 100);
        // The reply must give the player's real figures also when nothing was sold.
        EXPECT_EQ(saved(client).gold, bought.gold());
        EXPECT_EQ(saved(client).diamonds, bought.diamond());
        EXPECT_EQ(saved(client).goldPurchasesToday, sold ? 1 : 0);
    }
}

TEST_F(ServerHome, OnlyAFreeTakeRestartsAChestsPeriodAndTokensGrowDearer)
{
    tables().diamondStore[7001] = {.price = 20, .freeEverySeconds = 600, .boxes = 3};
    tables().diamondStore[ItemId::BuilderToken] = {.price = 100, .priceRise = 100};
    // Covers one paid chest and two tokens with 10 left over: 330 - 20 - 100 - 200. That is too
    // little for another chest, so the last one can only be had free.
    WireClient client = join({.diamonds = 330});
    // The first take is free and starts the 600 seconds.
    EXPECT_EQ(buyCard(client, 7001).itembox_size(), 3);
    waitSeconds(400);
    EXPECT_TRUE(buyCard(client, 7001).success());
    EXPECT_TRUE(buyCard(client, ItemId::BuilderToken).success());
    EXPECT_TRUE(buyCard(client, ItemId::BuilderToken).success());
    EXPECT_EQ(saved(client).diamonds, 10);

    const auto refused = buyCard(client, 7001);
    EXPECT_FALSE(refused.success());
    EXPECT_EQ(refused.itembox_size(), 0);
    // Now 600 seconds have passed since the free take. Had the paid one restarted the period, this
    // would still cost 20 diamonds and fail.
    waitSeconds(200);
    EXPECT_TRUE(buyCard(client, 7001).success());
}

TEST_F(ServerHome, DailyGiftsAndCodesPayOnce)
{
    tables().signIn[1] = {RewardType::Diamonds, 1};
    tables().codes["GIFT"] = {{RewardType::Diamonds, 10}};
    tables().welcomeMail = {{1, {.diamonds = 100, .item = 5001, .itemCount = 2}}};
    WireClient client = join({.diamonds = 0});
    // The second round repeats everything after another login and must add nothing: 1 + 10 + 100
    // diamonds in all.
    for (int round = 0; round < 2; ++round) {
        client.post(client.frameBare(MessageId::SessionLoginRequest));
        Logicdailyloginobtainrewardrequest signIn;
        // Only day 1 can be claimed today; the request for day 2 must not bring its gift forward.
        for (const int day : {1, 2}) {
            signIn.set_weekday(day);
            client.post(client.frame(MessageId::DailyLoginClaimRequest, signIn));
        }
        Logicoperateloginrewardcoderequest code;
        // The table holds the code in capitals, so this also checks that the case of the letters
        // does not matter.
        code.set_code("gift");
        client.post(client.frame(MessageId::RewardCodeRequest, code));
        Logicnoticedeletenoticerequest receive;
        receive.set_noticeid(1);
        receive.set_type(4);
        EXPECT_EQ(client.post(client.frame(MessageId::MailDeleteRequest, receive)).body, "");
    }
    EXPECT_EQ(saved(client).diamonds, 111);
    EXPECT_EQ(saved(client).countOf(5001), 2);

    waitSeconds(3 * Day);
    const auto week = client.ask<Clientdailyloginloginlogresponse>(MessageId::DailyLoginDataRequest);
    // Days without a login do not use up gifts: after three of them, the next is still that of day
    // 2.
    EXPECT_EQ(week.obtainday(), 2);
    EXPECT_FALSE(week.isobtain());
}

TEST_F(ServerHome, ABossGradeNamesWhatIsMissing)
{
    tables().bossGrades[1] = {.stone = 9001, .stones = 2, .pieces = 3};
    tables().prices[{PriceKind::BossGrade, 1}] = 500;
    const struct {
        int level, pieces, stones, gold, result;
    } cases[] = {{0, 3, 2, 500, 3}, {1, 2, 2, 500, 5}, {1, 3, 1, 500, 4}, {1, 3, 2, 499, 1}, {1, 3, 2, 500, 0}};
    Logicupgrademonsterstarrequest request;
    request.set_monsterid(FirstBoss);
    for (const auto& held : cases) {
        WireClient client =
            join({.gold = held.gold,
                  .items = {{9001, held.stones}},
                  .monsters = {{FirstBoss, {.isObtained = true, .pieces = held.pieces, .level = held.level}}}});
        EXPECT_EQ(client.ask<Clientupgrademonsterstarresponse>(MessageId::UpgradeStarRequest, request).result(),
                  held.result);
        const Player player = saved(client);
        // One sum covers all three payments. A success uses up everything and leaves 0, while a
        // refusal has to leave the whole sum, such as 499 + 2 + 3.
        const int left = player.gold + player.countOf(9001) + player.units.at(FirstBoss).pieces;
        EXPECT_EQ(left, held.result == 0 ? 0 : held.gold + held.stones + held.pieces);
    }
}

TEST_F(ServerHome, ANameMustBePrintableAndOnlyTheFirstIsFree)
{
    WireClient client = join({.diamonds = 0});
    // Blank, with a line break, ending inside a UTF-8 character, and too long at 17 letters: four
    // refusals that must not use up the free rename. The fifth name takes it, so the sixth fails
    // with 2 for want of diamonds.
    const std::pair<std::string, int> namesAndStates[] = {
        {"  ", 1}, {"a\nb", 1}, {"cut \xe5\xa4", 1}, {std::string(17, 'x'), 1}, {"Åsa \"天\" 100%d", 0}, {"Bo", 2}};
    for (const auto& [name, state] : namesAndStates) {
        Logicclientloginrenamerequest request;
        request.set_name(name);
        EXPECT_EQ(client.ask<Clientclientloginrenameresponse>(MessageId::RenameRequest, request).state(), state)
            << name;
    }
    // The quotes, the percent sign and the letters outside ASCII must come back from storage
    // unchanged.
    EXPECT_EQ(saved(client).name, "Åsa \"天\" 100%d");
}

} // namespace
