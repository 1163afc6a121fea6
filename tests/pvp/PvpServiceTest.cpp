/*
 * Tests the arena's requests and what their replies do to the player, the mailbox and the defence
 * map. Some tests play against the test server and compare both sides at the end, while others
 * replace a reply to reach exact numbers or a refusal. A replaced reply has to be set before the
 * request that it answers is sent. startAttack and openDefence end inside a battle scene, which
 * the tests then reach through GameMainScene::m_instance.
 */
#include "pvp/ArenaFixture.h"

#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "app/PopupTag.h"
#include "app/SettingsKey.h"
#include "battle/scene/GameMainScene.h"
#include "proto/client_fight_fightend_response.pb.h"
#include "proto/client_fight_obtainkillgold_response.pb.h"
#include "proto/logic_defencemap_upgradetower_request.pb.h"
#include "proto/logic_fight_fightend_request.pb.h"

using namespace engine;

namespace {

class PvpService : public ArenaFixture {
protected:
    // Stores monster 2 and boss 101 first, so that the fight button is offered once an opponent is
    // found.
    void startAttack()
    {
        storeArmy({2, 0, 0, 101, 0});
        findOpponent();
        tap("Button_fight");
        runIntoBattle();
    }

    // A whole battle has to play out before its result shows, hence the long limit.
    void awaitResult()
    {
        runUntil([] { return GameMainScene::m_instance->childByTag(PopupTag::BattleResult) != nullptr; }, 400);
    }

    void openDefence()
    {
        pvp().sendRequestDefenseDataMessage(LevelId::PvpMap);
        runIntoBattle();
    }

    // Sets the answer to the next report of a battle's end. The rank gold is fixed at 50 and comes
    // on top of the gold given, and the experience goes to boss 101, whom startAttack takes along.
    void answerReportWith(int gold, int medal, int stars, int bossExperience)
    {
        Clientfightfightendresponse reply;
        reply.set_gold(gold);
        reply.set_rankgold(50);
        reply.set_medal(medal);
        reply.set_resultstar(stars);
        bossExp* gain = reply.add_bossexp();
        gain->set_bossid(101);
        gain->set_exp(bossExperience);
        m_network.replaceNextReply(MessageId::FightEndRequest, MessageId::FightEndReply, reply);
    }

    static BossDataInfo& boss() { return UpGradeSystem::getInstance()->m_bosses.at(101); }
};

} // namespace

TEST(PvpPosition, TheLastTwoNumbersCount)
{
    // A single number is the y value, as in "25", and an empty text gives the origin. Of three
    // numbers the first is dropped, and text that is no number counts as 0.
    const std::pair<const char*, Vec2> cases[] = {
        {"300,-200", {300, -200}}, {"", {0, 0}}, {"25", {0, 25}}, {"1,2,3", {2, 3}}, {" 7,x", {7, 0}}};
    for (const auto& [text, point] : cases) {
        EXPECT_EQ(PVPSystem::subTowerPosition(text), point) << text;
    }
}

// Sets every value that the reply changes to a known one after the battle has begun, so that what
// the search cost plays no part in the sums below.
TEST_F(PvpService, TheReportsReplyIsAppliedAndFiled)
{
    loginAs({.honour = 10, .monsters = {{101, {.isObtained = true, .level = 16, .exp = 2549}}}});
    DataModel::getInstance()->m_armyLevels = {9, 9, 9, 9, 9};
    startAttack();
    // The levels left from before must not reach the new battle.
    EXPECT_EQ(DataModel::getInstance()->m_armyLevels, (std::array{0, 0, 0, 0, 0}));

    auto& reports = MailSystem::getInstance()->m_fightNotices;
    // The reports are keyed by their order, with the newest first.
    reports = {{0, {.attacker = "Newer"}}, {1, {.attacker = "Older"}}};
    RankingSystem::getInstance()->m_needRefresh = false;
    user().m_gold = 900;
    Global::getInstance()->m_goldLimit = 1000;
    // Gold of the attack that the server has not been told of yet. The report carries it as -90
    // and the stored value goes back to 0.
    Global::setIntegerForKey(SettingsKey::UnsettledAttackGold, 90);
    answerReportWith(300, 30, 2, 1);
    GameMainScene::m_instance->stopForReport();
    pvp().sendEndGameMessage("2,3,1,4&101,1,0,0&", "", 0, 1, 20, 280, 80);
    awaitReplies();

    const auto sent = m_network.lastSent<Logicfightfightendrequest>(MessageId::FightEndRequest);
    EXPECT_EQ(sent.bossid(), "101&0");
    EXPECT_EQ(sent.usedgold(), -90);
    EXPECT_EQ(std::pair(sent.basecitygold(), sent.goldboxgold()), std::pair(280, 20));
    EXPECT_EQ(Global::getIntegerForKey(SettingsKey::UnsettledAttackGold), 0);
    // 900 + 300 + 50 would be 1250, but the capacity is 1000.
    EXPECT_EQ(user().m_gold, 1000);
    EXPECT_EQ(user().m_medal, 40);
    // The boss stood one point below the next level, so the single point from the reply lifts it
    // from 16 to 17.
    EXPECT_EQ(boss().level, 17);
    ASSERT_EQ(reports.size(), 3U);
    // The new report goes in front with key 1 and the older ones move back, "Older" from key 1 to
    // key 3.
    EXPECT_EQ(reports.at(1).attacker, DataModel::getInstance()->m_defenderName);
    EXPECT_TRUE(reports.at(1).won);
    EXPECT_EQ(reports.at(3).attacker, "Older");
    EXPECT_TRUE(RankingSystem::getInstance()->m_needRefresh);
    EXPECT_NE(GameMainScene::m_instance->childByTag(PopupTag::BattleResult), nullptr);
}

// Sends the report from home, where there is no battle scene to show a result on. The sums still
// apply: 100 - 20 + 50 gold is 130, and 10 - 5 medals is 5.
TEST_F(PvpService, AReplyThatFindsNoBattleStillPays)
{
    loginAs({.gold = 100, .honour = 10});
    answerReportWith(-20, -5, 0, 6);
    pvp().sendEndGameMessage("", "", 2, 2, 0, 0, 0);
    awaitReplies();
    EXPECT_EQ(user().m_gold, 130);
    EXPECT_EQ(user().m_medal, 5);
    EXPECT_EQ(boss().level, 1);
}

TEST_F(PvpService, AttacksBoughtAwayFromTheArenaAreCountedAndPaid)
{
    // No attacks are left, and the server's time as second value keeps the count from having grown
    // since.
    loginAs({.diamonds = 500, .edit = [&](server::Player& player) { player.arena.attacks = {0, serverTime()}; }});
    // The reply must be handled without the search scene, so the test stops here if that scene is
    // open.
    ASSERT_FALSE(runningSceneIs(SceneTag::Search));
    PVPHeartSystem::getInstance()->sendBuyPVPHeartRequest();
    awaitReplies();
    EXPECT_EQ(user().m_pvpCount, 1);
    EXPECT_LT(user().m_diamond, 500);
    expectClientMatchesServer();
}

TEST_F(PvpService, AWholeAttackLeavesClientAndServerInAgreement)
{
    loginAs({.honour = 100});
    startAttack();
    awaitResult();
    expectClientMatchesServer();
    EXPECT_NE(user().m_medal, 100);
    // The newest report is the first on both sides, whatever its key is.
    EXPECT_EQ(MailSystem::getInstance()->m_fightNotices.begin()->second.attacker,
              serverPlayer().mailbox.reports.front().opponent);
}

TEST_F(PvpService, ADefenderReadsOfAnotherPlayersAttack)
{
    const int defender = createAccount({.levelsWon = 5, .honour = 100, .towers = {{.site = 4, .kind = 1}}});
    // The raider plays in a process of its own, so its login and singletons leave no trace in this
    // one, which logs in as the defender afterwards.
    playInChildProcess([&] {
        m_host.storeIdentity = "raider";
        loginAs({.levelsWon = 5, .honour = 100, .edit = [](server::Player& player) { player.name = "Raider"; }});
        startAttack();
        // The rest says nothing if the search matched someone else.
        ASSERT_EQ(DataModel::getInstance()->m_defenderId, defender);
        EXPECT_EQ(pvp().m_defencePoints.at(4).towerId, 1);
        awaitResult();
    });

    login();
    EXPECT_TRUE(isShown("Image_mail"));
    const MailDefenseInfo& report = MailSystem::getInstance()->m_fightNotices.at(0);
    EXPECT_EQ(report.attacker, "Raider");
    EXPECT_FALSE(report.isOwnAttack());
    // The report's medals carry their sign, so a lost defence lowers the 100.
    EXPECT_EQ(user().m_medal, 100 + report.medal);
    expectClientMatchesServer();
}

TEST_F(PvpService, TheOwnMapIsFetchedAndItsTowersAreDeletedAndBuilt)
{
    loginAs({.towers = {
                 {.site = 6, .kind = 2, .level = 2, .upgradeEnd = serverTime() + 900'000, .rallyX = 412, .rallyY = 250},
                 {.site = 4, .kind = 1}}});
    openDefence();
    EXPECT_EQ(Global::getInstance()->m_gameMode, GameMode::Defence);
    const PVPDefenseInfo& barracks = pvp().m_defencePoints.at(6);
    EXPECT_EQ(barracks.position, Vec2(412, 250));
    // The upgrade ends in 900 seconds; the lower bound leaves room for the time that passes until
    // the map is open.
    EXPECT_GT(barracks.upgradeTime, 800);
    EXPECT_NE(barracks.upgradeStartMs, 0);
    EXPECT_EQ(pvp().m_defencePoints.at(4).upgradeStartMs, 0);

    GameMainScene* editor = GameMainScene::m_instance;
    // Looks for the editor's own index of the barracks by its key, as that need not be the
    // server's site number 6.
    int site = 0;
    while (editor->siteAt(site) && editor->getTowerKey(site) != "t2") {
        ++site;
    }
    // The request takes only the tower's key, so the site to clear is noted here first. The reply
    // empties it and sets the note back to NoSite.
    pvp().m_towerToDelete = site;
    pvp().sendDeleteTowerMessage("t2");
    awaitReplies();
    EXPECT_EQ(editor->getTowerKey(site), "");
    EXPECT_EQ(pvp().m_towerToDelete, PVPSystem::NoSite);
    EXPECT_FALSE(popupIsOpen(PopupTag::WaitOverlay));

    pvp().sendUpgreadTowerMessage(4, 2, 1, "", {512.9f, -3.7f});
    const auto sent = m_network.lastSent<Logicdefencemapupgradetowerrequest>(MessageId::UpgradeTowerRequest);
    // The fractions are cut off towards zero: -3.7 becomes -3, where rounding down would give -4.
    EXPECT_EQ(sent.position(), "512,-3");
    EXPECT_TRUE(sent.isnew());
}

TEST_F(PvpService, ARefusedCollectionTakesBackOnlyWhatWasAdded)
{
    loginAs();
    openDefence();
    Global::getInstance()->m_goldLimit = 1000;
    user().m_gold = 1000;
    pvp().m_defenceGold = 200;
    // A reply with no field set is the refusal.
    m_network.replaceNextReply(MessageId::KillGoldRequest, MessageId::KillGoldReply,
                               Clientfightobtainkillgoldresponse());
    pvp().sendGetMonsterDeadGold(50);
    awaitReplies();
    EXPECT_EQ(user().m_gold, 950);
    EXPECT_EQ(pvp().m_defenceGold, 200);
}
