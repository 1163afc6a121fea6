/*
 * Plays campaign levels over the wire and checks what they cost and pay: stamina, stars, gold,
 * experience and tasks. A level takes two requests, first a spend of stamina and then a report of
 * the lives left, and a report counts only for the level that was spent on, and once. Most tests
 * go through play(), which sends both; those about refusals send the halves on their own. Refills,
 * gifts and daily tasks depend on the server's clock, which the tests move themselves.
 */
#include "proto/client_clientlogin_login_response.pb.h"
#include "proto/client_heart_heart_response.pb.h"
#include "proto/client_heart_isobtain_response.pb.h"
#include "proto/client_heart_obtainheart_response.pb.h"
#include "proto/client_heart_use_response.pb.h"
#include "proto/client_stage_victory_response.pb.h"
#include "proto/client_task_finishtask_response.pb.h"
#include "proto/client_task_gettask_response.pb.h"
#include "proto/logic_heart_obtainheart_request.pb.h"
#include "proto/logic_task_finishtask_request.pb.h"
#include "server/ServerTest.h"

using namespace server;

namespace {

// Gives all levels the same row, so any level can stand in a test: 20 lives, 6 stamina and 10
// experience. Stamina refills by one point in 300 seconds, up to 20.
class ServerCampaign : public ServerTest {
protected:
    ServerCampaign()
    {
        for (auto& [level, row] : tables().levels) {
            row = {.lives = 20, .countsStars = true, .drops = {10005}, .stamina = 6, .experience = 10};
        }
        tables().rules.staminaMax = 20;
        tables().rules.staminaSeconds = 300;
    }

    static bool spend(WireClient& client, int level, bool isSweep = false)
    {
        Clientheartuseresponse reply;
        // Skips the four bytes before the message. A body shorter than that makes substr throw,
        // which fails the test.
        return reply.ParseFromString(client.post(spendOn(client, level, isSweep)).body.substr(4)) && reply.success();
    }

    // The spend has to come first, as a report without one is answered with a conflict. A defeat
    // is played by giving 0 lives.
    static Clientstagevictoryresponse play(WireClient& client, int level, int lives, bool isSweep = false)
    {
        EXPECT_TRUE(spend(client, level, isSweep));
        Clientstagevictoryresponse reply;
        EXPECT_TRUE(reply.ParseFromString(client.post(reportOf(client, level, lives, isSweep)).body.substr(4)));
        return reply;
    }

    // Gives back the number of the claimed task, or 0 when the claim was refused.
    static int claim(WireClient& client, int task)
    {
        Logictaskfinishtaskrequest request;
        request.set_taskid(task);
        return client.ask<Clienttaskfinishtaskresponse>(MessageId::FinishTaskRequest, request).taskid();
    }
};

TEST_F(ServerCampaign, OnlyNewStarsPayGold)
{
    WireClient client = join({.levelsWon = 2, .gold = 0, .stamina = 99});
    const struct {
        int lives, stars, gold;
    } results[] = {{9, 1, 300}, {10, 2, 300}, {17, 2, 0}, {18, 3, 300}, {1, 1, 0}};
    for (const auto& result : results) {
        const auto reply = play(client, 2, result.lives);
        EXPECT_EQ(reply.level(), result.stars) << result.lives;
        EXPECT_EQ(reply.gold(), result.gold) << result.lives;
    }
    const auto profile = client.ask<Clientclientloginloginresponse>(MessageId::SessionLoginRequest);
    // Each entry is the level times ten plus its best stars. The last round with one star leaves
    // level 2 at 23.
    EXPECT_EQ(profile.stage(), "3&13&23");
    EXPECT_EQ(profile.star(), 9);
    EXPECT_EQ(profile.gold(), 900);
    EXPECT_EQ(saved(client).units.at(1).kills, 20);
}

TEST_F(ServerCampaign, ASpendNeedsAnOpenLevelAndASweepThreeStarsAndATicket)
{
    WireClient client =
        join({.levelsWon = 2, .stamina = 17, .items = {{ItemId::SweepTicket, 1}}, .edit = [](Player& player) {
                  // Only the stars of level 1 are lowered, so it is won but not fit for a sweep.
                  player.levelStars[1] = 2;
              }});
    // Level 3 is not open yet, level 1 has two stars, and level 2 is open but not won.
    EXPECT_FALSE(spend(client, 3));
    EXPECT_FALSE(spend(client, 1, true));
    EXPECT_FALSE(spend(client, 2, true));

    // Uses the only ticket and 6 of the 17 stamina. The next sweep fails for want of a ticket, and
    // the plain spend after it leaves 11 - 6 = 5.
    play(client, 0, 20, true);
    EXPECT_EQ(saved(client).stars, 9) << "a sweep adds its stars again";
    EXPECT_FALSE(spend(client, 0, true));

    EXPECT_TRUE(spend(client, 0));
    // The stamina was spent on level 0, so a report for level 2 does not fit. The one after it
    // claims 21 of 20 lives.
    EXPECT_EQ(client.post(reportOf(client, 2, 20)).status, Status::Conflict);
    EXPECT_EQ(client.post(reportOf(client, 0, 21)).status, Status::BadRequest);
    EXPECT_FALSE(spend(client, 0)) << "5 stamina is too little";
}

TEST_F(ServerCampaign, StaminaRefillsToItsMaximumButASurplusStays)
{
    WireClient client = join({.stamina = 20});
    // Time at full stamina must not count towards the next point; the refill starts with the
    // spend.
    waitSeconds(1000);
    ASSERT_TRUE(spend(client, 1));
    waitSeconds(650);
    const auto state = client.ask<Clientheartheartresponse>(MessageId::StaminaDataRequest);
    // The spend leaves 14. Then 650 seconds make two points and 50 seconds of a third, so 250
    // seconds remain, told in milliseconds.
    EXPECT_EQ(state.count(), 16);
    EXPECT_EQ(state.time(), 250'000);

    // No lives left means a defeat, which gives the 6 points back: 16 + 6 = 22. That is over the
    // maximum, and a day later it has neither grown nor been cut.
    EXPECT_EQ(client.post(reportOf(client, 1, 0)).status, Status::Ok);
    EXPECT_EQ(client.post(reportOf(client, 1, 0)).status, Status::Conflict);
    waitSeconds(Day);
    EXPECT_EQ(saved(client).stamina.points, 22);
}

TEST_F(ServerCampaign, TheGiftComesOncePerPeriod)
{
    WireClient client = join({.stamina = 20});
    const auto offer = [&] { return client.ask<Clientheartisobtainresponse>(MessageId::CheckStaminaGiftRequest); };
    const auto gift = offer();
    Logicheartobtainheartrequest request;
    request.set_obtainid(gift.obtainid());
    // The same gift is claimed twice: state 0 pays it, state 1 refuses. The points come on top of
    // a full 20.
    for (const int state : {0, 1}) {
        EXPECT_EQ(client.ask<Clientheartobtainheartresponse>(MessageId::ClaimStaminaGiftRequest, request).state(),
                  state);
    }
    EXPECT_EQ(saved(client).stamina.points, 20 + gift.count());
    EXPECT_FALSE(offer().isobtain());
    waitSeconds(tables().rules.giftSeconds);
    EXPECT_TRUE(offer().isobtain());
}

TEST_F(ServerCampaign, AVictoryRaisesAHeroByOneLevelAtMost)
{
    // Ten times the usual experience, enough to carry a new hero past more than one level if
    // nothing held it back.
    tables().levels.at(1).experience = 100;
    WireClient client = join({.heroes = {{1, {.level = 10}}}, .secondHero = 3});
    const auto reply = play(client, 1, 20);
    EXPECT_EQ(reply.mainheroexp(), 100);
    EXPECT_FALSE(reply.mainheroupgrade());
    EXPECT_EQ(reply.sectionheroexp(), 19);
    EXPECT_TRUE(reply.sectionheroupgrade());
    EXPECT_EQ(saved(client).heroes.at(3).level, 1);
}

TEST_F(ServerCampaign, TasksAreCountedClaimedOnceAndTheDailyOnesComeBack)
{
    // Two victories are needed here, so the first claim below comes too early and must give 0.
    tables().tasks.at(TaskId::WinLevel) = {TaskKind::Daily, 2, {{RewardType::Diamonds, 7}}};
    tables().tasks.at(3001) = {TaskKind::Novice, 1, {{RewardType::Hero, 2}}};
    WireClient client = join({.levelsWon = 0, .diamonds = 0});
    const auto listed = [&] {
        std::map<int, int> progress;
        const auto reply = client.ask<Clienttaskgettaskresponse>(MessageId::TaskDataRequest);
        for (const auto& entry : reply.tasks()) {
            progress[entry.taskid()] = entry.progress();
        }
        return progress;
    };
    play(client, 0, 20);
    EXPECT_EQ(claim(client, TaskId::WinLevel), 0);
    // The reward is a hero, who also takes the free second place.
    EXPECT_EQ(claim(client, 3001), 3001);
    EXPECT_EQ(saved(client).secondHero, 2);
    EXPECT_FALSE(listed().contains(3002));

    // The second victory completes the daily task and brings up task 3002, which starts at 0 and
    // does not count what was won before.
    play(client, 1, 20);
    EXPECT_EQ(listed().at(3002), 0);
    EXPECT_EQ(claim(client, TaskId::WinLevel), TaskId::WinLevel);
    EXPECT_EQ(claim(client, TaskId::WinLevel), 0);
    EXPECT_EQ(saved(client).diamonds, 7);
    EXPECT_FALSE(listed().contains(TaskId::WinLevel));

    waitSeconds(Day);
    // A new day brings the daily task back with its count cleared, while the claimed novice task
    // stays away.
    EXPECT_EQ(listed().at(TaskId::WinLevel), 0);
    EXPECT_FALSE(listed().contains(3001));
}

} // namespace
