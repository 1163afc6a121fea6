/*
 * Plays the arena over the wire as two or more clients: searching an opponent, attacking,
 * reporting the result, and arranging the defence that others will meet. A raid goes through a
 * search, a start and a report, in that order, and the report is judged against what the search
 * offered. The attacker is paid at once, while the defender's losses wait on the server until that
 * player's next login. Because of this delay the tests read saved() before a login and the profile
 * after it, and move the clock by hand where time matters.
 */
#include "proto/client_clientlogin_login_response.pb.h"
#include "proto/client_defencemap_change_response.pb.h"
#include "proto/client_defencemap_getmap_response.pb.h"
#include "proto/client_defencemap_upgradetower_response.pb.h"
#include "proto/client_fight_fight_response.pb.h"
#include "proto/client_fight_fightend_response.pb.h"
#include "proto/client_fight_obtainkillgold_response.pb.h"
#include "proto/client_notice_getnotice_response.pb.h"
#include "proto/client_pvpheart_use_response.pb.h"
#include "proto/client_rank_getrank_response.pb.h"
#include "proto/logic_defencemap_change_request.pb.h"
#include "proto/logic_defencemap_upgradetower_request.pb.h"
#include "proto/logic_fight_fightend_request.pb.h"
#include "proto/logic_pvpheart_use_request.pb.h"
#include "server/ServerTest.h"

using namespace server;

namespace {

// Fixes the price and building time of the towers, so that the gold sums and waits in the tests
// can be worked out from the numbers written there.
class ServerArena : public ServerTest {
protected:
    ServerArena()
    {
        for (auto& [key, row] : tables().towers) {
            row = {.price = 100, .seconds = 60};
        }
    }

    // Each call changes the player: a search costs gold, and the opponent it offers is not offered
    // again by the next one. Tests therefore read gold after searching, and keep the reply instead
    // of asking twice.
    static Clientfightfightresponse search(WireClient& client)
    {
        return client.ask<Clientfightfightresponse>(MessageId::MatchRequest);
    }

    /// Starts an attack on the opponent and gives its report: nothing destroyed, nothing taken.
    static Logicfightfightendrequest attack(WireClient& client, const Clientfightfightresponse& match)
    {
        // Asked before the start of the attack, with its answer ignored; only the answer to the
        // start itself is checked.
        client.post(client.frameBare(MessageId::AttackCountDataRequest));
        Logicpvpheartuserequest start;
        start.set_defencerid(match.defencerid());
        EXPECT_TRUE(client.ask<Clientpvpheartuseresponse>(MessageId::UseAttackRequest, start).success());
        Logicfightfightendrequest report;
        report.set_defenceid(match.defencerid());
        // Sent unchanged by each raid; the tests count 2 kills for the defender per report from
        // it.
        report.set_monster("2,3,2,4&101,1,0,0&");
        report.set_bossid("101&0");
        // A type of 2 leaves the building standing. Tests set it to 0 for a destroyed one, which
        // is what raises the stars.
        report.set_basecitytype(2);
        report.set_goldboxtype(2);
        return report;
    }

    // Covers new towers and upgrades alike. With an empty key the server has to go by the site,
    // and its answer names the key of the tower it found or built.
    static Clientdefencemapupgradetowerresponse build(WireClient& client, int site, int kind, int level,
                                                      const std::string& key = "")
    {
        Logicdefencemapupgradetowerrequest request;
        request.set_pointid(site);
        request.set_towerid(kind);
        request.set_level(level);
        request.set_towerkey(key);
        request.set_position("512,-3");
        return client.ask<Clientdefencemapupgradetowerresponse>(MessageId::UpgradeTowerRequest, request);
    }

    // The points are a list of "site,content&" entries. For type 0 the content is a tower's key,
    // for type 1 the number of a hero; soldiers are given as "key:x,y&".
    static bool change(WireClient& client, int type, const std::string& points, const std::string& soldiers = "")
    {
        Logicdefencemapchangerequest request;
        request.set_pointtype(type);
        request.set_changeinfo(points);
        request.set_soldierinfo(soldiers);
        return client.ask<Clientdefencemapchangeresponse>(MessageId::ChangeDefenceMapRequest, request).success();
    }

    // Asks the server anew on each call, so two calls in a row show the state before and after a
    // step. Points are keyed by site, because their order in the reply should not matter to a
    // test.
    static std::map<int, pointInfo> mapOf(WireClient& client)
    {
        std::map<int, pointInfo> points;
        const auto reply = client.ask<Clientdefencemapgetmapresponse>(MessageId::DefenceMapRequest);
        for (const pointInfo& point : reply.pointinfo()) {
            points[point.pointid()] = point;
        }
        return points;
    }
};

TEST_F(ServerArena, AnAttackReachesTheDefenderAtTheNextLogin)
{
    WireClient defender = join({.gold = 5100, .honour = 111});
    // Costs 100 of the 5100 gold, which gives the round 5000 used below. No time passes before the
    // search, so the attacker meets the tower while it is still being built.
    build(defender, 6, TowerKind::Soldier, 1);
    change(defender, 1, "1003,1&");
    WireClient attacker = join({.gold = 1000, .honour = 100});

    const auto match = search(attacker);
    ASSERT_EQ(match.defencerid(), defender.id);
    ASSERT_EQ(match.pointinfo_size(), 2);
    EXPECT_TRUE(match.pointinfo(0).isbuilding());
    EXPECT_EQ(match.pointinfo(0).position(), "512,-3");
    EXPECT_EQ(match.pointinfo(1).pointid(), 1003);
    EXPECT_EQ(match.pointinfo(1).towerid(), 1);

    // Read after the search, which has its own price, so only the report's gold lies between this
    // and the next reading.
    const int goldBefore = saved(attacker).gold;
    auto report = attack(attacker, match);
    report.set_basecitytype(0);
    // Far more than was offered: the server pays the offered amount instead. The 10 from the box
    // lies within its offer and counts as reported, so the loot is the offer plus 10, less the 90
    // used.
    report.set_basecitygold(999'999);
    report.set_goldboxgold(10);
    report.set_usedgold(-90);
    report.set_damagepoint(85);
    const auto result = attacker.ask<Clientfightfightendresponse>(MessageId::FightEndRequest, report);
    const int loot = match.basecitygold() + 10;
    EXPECT_EQ(result.resultstar(), 1);
    EXPECT_EQ(result.medal(), 36);
    EXPECT_EQ(result.gold(), loot - 90);
    EXPECT_EQ(saved(attacker).gold, goldBefore + result.gold() + result.rankgold());
    EXPECT_EQ(saved(attacker).units.at(FirstBoss).exp, result.bossexp(0).exp());
    // The start of an attack is good for one report; sending the same one again must not pay
    // twice.
    EXPECT_EQ(attacker.post(attacker.frame(MessageId::FightEndRequest, report)).status, Status::Conflict);
    // The defender has not logged in since, so the loss is still pending.
    EXPECT_EQ(saved(defender).gold, 5000);

    const auto login = [&] { return defender.ask<Clientclientloginloginresponse>(MessageId::SessionLoginRequest); };
    const auto profile = login();
    EXPECT_EQ(profile.gold(), 5000 - loot);
    // The 36 medals the attacker won are the ones the defender loses: 111 - 36 = 75.
    EXPECT_EQ(profile.medal(), 75);
    EXPECT_EQ(profile.defencekill(), 2);
    EXPECT_EQ(profile.damagepoint(), 85);
    // The first login tells of the raid and settles it; a second one must not show the damage
    // again.
    EXPECT_EQ(login().damagepoint(), 0);
    const auto mailbox = defender.ask<Clientnoticegetnoticeresponse>(MessageId::MailListRequest);
    ASSERT_EQ(mailbox.fightnotices_size(), 1);
    EXPECT_EQ(mailbox.fightnotices(0).result(), 1);
    EXPECT_EQ(mailbox.fightnotices(0).monster(), report.monster());

    // The gold for kills can be fetched once. The second try fails, and the sum below holds only
    // with a single payment.
    for (const bool isPaid : {true, false}) {
        EXPECT_EQ(defender.ask<Clientfightobtainkillgoldresponse>(MessageId::KillGoldRequest).success(), isPaid);
    }
    EXPECT_EQ(saved(defender).gold, 5000 - loot + profile.defencegold());
}

TEST_F(ServerArena, TwoPlayersRaidEachOtherAndEachReadsBothReports)
{
    WireClient first = join({.gold = 3000, .honour = 100});
    WireClient second = join({.gold = 3000, .honour = 100});
    build(first, 6, TowerKind::Arrow, 1);
    build(second, 7, TowerKind::Shell, 1);
    /// Meets the defender's one tower, destroys both buildings and takes all that was offered; gives the loot.
    const auto raid = [&](WireClient& attacker, const WireClient& defender, int tower) {
        const auto match = search(attacker);
        // With two players of equal honour each is the other's opponent. The kind of tower tells
        // whose map was really sent, so a reply with the attacker's own defence would be noticed.
        EXPECT_EQ(match.defencerid(), defender.id);
        EXPECT_EQ(match.pointinfo_size(), 1);
        EXPECT_EQ(match.pointinfo(0).towerid(), tower);
        auto report = attack(attacker, match);
        report.set_basecitytype(0);
        report.set_goldboxtype(0);
        report.set_basecitygold(match.basecitygold());
        report.set_goldboxgold(match.goldboxgold());
        EXPECT_EQ(attacker.ask<Clientfightfightendresponse>(MessageId::FightEndRequest, report).resultstar(), 3);
        return match.basecitygold() + match.goldboxgold();
    };
    const int takenFromSecond = raid(first, second, TowerKind::Shell);
    // Taken before the other raid and before any login, so it holds the gold won but not yet the
    // loss that is waiting.
    const int firstAfterRaiding = saved(first).gold;
    const int takenFromFirst = raid(second, first, TowerKind::Arrow);
    const int secondAfterRaiding = saved(second).gold;
    // Without loot the sums below would hold even if raids moved no gold at all.
    ASSERT_GT(takenFromSecond, 0);
    ASSERT_GT(takenFromFirst, 0);

    const auto logIn = [](WireClient& client) {
        return client.ask<Clientclientloginloginresponse>(MessageId::SessionLoginRequest).gold();
    };
    EXPECT_EQ(logIn(first), firstAfterRaiding - takenFromFirst);
    EXPECT_EQ(logIn(second), secondAfterRaiding - takenFromSecond);
    for (const auto& [reader, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        const auto mailbox = reader->ask<Clientnoticegetnoticeresponse>(MessageId::MailListRequest);
        // A multiset leaves the order of the reports open but still shows a report that is missing
        // or delivered twice.
        std::multiset<std::pair<int, std::string>> reports;
        for (const auto& report : mailbox.fightnotices()) {
            reports.emplace(report.result(), report.attacker());
        }
        const std::string otherName = saved(*other).name;
        // The attacker field names the other player in both reports, also in the one about the
        // reader's own attack.
        EXPECT_EQ(reports, (std::multiset<std::pair<int, std::string>>{{FightResult::DefenceFell, otherName},
                                                                       {FightResult::AttackWon, otherName}}));
    }
}

TEST_F(ServerArena, EveryAttackOnAnAbsentPlayerCountsAndNoGoldIsTakenTwice)
{
    constexpr int Attacks = 25;
    WireClient defender = join({.gold = 5000});
    WireClient attacker = join();
    int loot = 0;
    for (int count = 0; count < Attacks; ++count) {
        // Gives the attacker the time in which an attack comes back, so that all 25 raids can
        // start.
        waitSeconds(tables().rules.attackSeconds);
        const auto match = search(attacker);
        auto report = attack(attacker, match);
        report.set_basecitygold(match.basecitygold());
        attacker.ask<Clientfightfightendresponse>(MessageId::FightEndRequest, report);
        loot += match.basecitygold();
        search(attacker); // the same opponent is never offered twice running
    }
    // The list of reports has an upper bound, but the sums do not depend on it: gold and kills of
    // all 25 raids arrive, 2 x 25 = 50 kills, even where a report was no longer kept.
    EXPECT_EQ(saved(defender).arena.raids.size(), Mailbox::MaxReports);
    const auto profile = defender.ask<Clientclientloginloginresponse>(MessageId::SessionLoginRequest);
    EXPECT_EQ(profile.gold(), 5000 - loot);
    EXPECT_EQ(profile.defencekill(), 2 * Attacks);
}

TEST_F(ServerArena, ADefeatTakesNoMoreThanThereIs)
{
    // The search takes 50 of the 120 gold and leaves 70. The most negative number there is would
    // overflow if it were negated or added carelessly; the loss has to stop at those 70 gold, and
    // at the 7 honour.
    tables().rules.searchGoldPerMineLevel = 50;
    WireClient client = join({.gold = 120, .honour = 7});
    auto report = attack(client, search(client));
    report.set_usedgold(std::numeric_limits<int>::min());
    const auto result = client.ask<Clientfightfightendresponse>(MessageId::FightEndRequest, report);
    EXPECT_EQ(result.resultstar(), 0);
    EXPECT_EQ(result.gold(), -70);
    EXPECT_EQ(result.medal(), -7);
}

TEST_F(ServerArena, ShieldedNewAndFarStrongerPlayersAreNotOffered)
{
    // Three players who must be passed over: one with a shield, one who has won no level, and one
    // whose castle is at level 3. That leaves the searching player a computer opponent, known by
    // its negative number.
    WireClient shielded = join({.edit = [&](Player& player) { player.arena.shieldEnd = m_now + seconds(Day); }});
    join({.levelsWon = 0});
    join({.buildings = {{BuildingId::Castle, 3}}});
    WireClient client = join();
    const auto match = search(client);
    EXPECT_LT(match.defencerid(), 0);
    EXPECT_EQ(match.basecitylevel(), 1);
    EXPECT_GT(match.pointinfo_size(), 0);

    // Starting the attack is enough to lose the shield; no report is sent.
    attack(shielded, search(shielded));
    EXPECT_EQ(search(client).defencerid(), shielded.id) << "attacking ends the shield";
    EXPECT_NE(search(client).defencerid(), shielded.id);
}

TEST_F(ServerArena, TowersAndStatuesFollowTheEditorsSteps)
{
    WireClient client =
        join({.gold = 1000, .towers = {{.site = 4, .kind = 1, .level = 3}, {.site = 11, .kind = 11, .level = 3}}});
    EXPECT_NE(build(client, 4, TowerKind::Arrow, 5, "t1").result(), 0) << "the statue is too low";
    EXPECT_NE(build(client, 4, TowerKind::Shell, 1).result(), 0) << "the site is taken";
    // Asking for level 1 where a statue stands gives the key of that statue. The checks of level
    // and gold that follow show that nothing was built or charged.
    EXPECT_EQ(build(client, 11, 11, 1).towerkey(), "t2");
    EXPECT_EQ(build(client, 11, 11, 4, "t2").result(), 0);
    // The statue keeps level 3 until its 60 seconds are over, and only then allows the tower its
    // level 5.
    EXPECT_EQ(mapOf(client).at(11).towerlevel(), 3);

    waitSeconds(60);
    EXPECT_EQ(mapOf(client).at(11).towerlevel(), 4);
    EXPECT_EQ(build(client, 4, TowerKind::Arrow, 5).towerkey(), "t1");
    // Unlike the statue, the tower shows its new level at once, with the full 60 seconds still to
    // run.
    EXPECT_EQ(mapOf(client).at(4).towerlevel(), 5);
    EXPECT_EQ(mapOf(client).at(4).upgradetime(), 60);
    // Two upgrades at 100 gold each; the refused requests cost nothing.
    EXPECT_EQ(saved(client).gold, 800);
    EXPECT_EQ(saved(client).tasks.at(TaskId::FinishDefenceTower), 0);
}

TEST_F(ServerArena, RearrangementsApplyWholeOrNotAtAll)
{
    WireClient client = join({.towers = {{.site = 1, .kind = 1}, {.site = 2, .kind = 2}, {.site = 3, .kind = 3}}});
    // A swap: each tower goes to a site that the other still holds. Checking the entries one after
    // the other against the old map would refuse it.
    EXPECT_TRUE(change(client, 0, "2,t1&1,t2&"));
    // Site 5 is free but site 3 belongs to t3. The whole list fails, so t1 must still be on site
    // 2.
    EXPECT_FALSE(change(client, 0, "5,t1&3,t2&"));
    EXPECT_EQ(mapOf(client).at(2).towerkey(), "t1");
    EXPECT_EQ(mapOf(client).at(3).towerkey(), "t3");

    EXPECT_TRUE(change(client, 1, "1003,1&"));
    EXPECT_FALSE(change(client, 1, "1004,5&")) << "hero 5 is not owned";
    // With soldiers given, an empty list of points leaves the hero on 1003 alone. With both lists
    // empty, as further down, the hero is taken away.
    EXPECT_TRUE(change(client, 1, "", "t2:412,250&"));
    EXPECT_EQ(mapOf(client).at(1).position(), "412,250");
    EXPECT_EQ(mapOf(client).at(1003).towerkey(), "1");
    EXPECT_TRUE(change(client, 1, ""));
    EXPECT_FALSE(mapOf(client).contains(1003));
}

TEST_F(ServerArena, TheRankingMixesInTheComputerAndASeasonPaysOnce)
{
    tables().ranks = {{1, {20, 50, 1000}}, {2, {200, 100, 2500}}};
    tables().opponents = {{-1, {.name = "High", .honour = 300}}, {-2, {.name = "Low", .honour = 100}}};
    WireClient client = join({.gold = 0, .honour = 50});
    // The list counts from zero: 50 honour is below both computer players, which makes third
    // place.
    EXPECT_TRUE(client.ask<Clientrankgetrankresponse>(MessageId::RankingRequest).rankitem(2).self());
    // The highest honour that still belongs to rank 1, since rank 2 starts at 200. It also moves
    // the player past the one with 100, from third place to second, hence the change of 1.
    m_server.editPlayer(client.id, [](Player& player) { player.honour = 199; });

    const auto ranking = client.ask<Clientrankgetrankresponse>(MessageId::RankingRequest);
    EXPECT_TRUE(ranking.rankitem(1).self());
    EXPECT_EQ(ranking.rankitem(1).ranking(), 2);
    EXPECT_EQ(ranking.rankitem(1).rankchange(), 1);
    EXPECT_EQ(ranking.medalrange(), "20-199");

    waitSeconds(ranking.refreshspace());
    // The first login after the season's end pays the 1000 of rank 1; the second must find it
    // already paid.
    for (int login = 0; login < 2; ++login) {
        EXPECT_EQ(client.ask<Clientclientloginloginresponse>(MessageId::SessionLoginRequest).gold(), 1000);
    }
}

} // namespace
