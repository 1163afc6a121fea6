/*
 * Checks how tasks are listed, advanced and claimed, and how rewards reach the player's heroes,
 * units and items. Progress comes either from the player the test logs in with or from a victory
 * reply written by the test, which the client handles like a real one. Tests that use the server's
 * own replies also compare client and server at the end.
 */
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/RewardType.h"
#include "app/TaskId.h"
#include "campaign/TaskLayer.h"
#include "campaign/TipLayer.h"
#include "support/GameTest.h"

#include "proto/client_stage_victory_response.pb.h"

#include <algorithm>

namespace {

class Tasks : public GameTest {
protected:
    static TaskSystem& tasks() { return *TaskSystem::getInstance(); }

    /// Has the game hear that it has won the level.
    void hearOfVictory(int level, int itemType = 0, int itemCount = 0)
    {
        Clientstagevictoryresponse reply;
        reply.set_isvictory(true);
        reply.set_itemtype(itemType);
        reply.set_itemcount(itemCount);
        // The reply has to be in place before the request is sent. Its content comes from the
        // test, so item and count can be chosen freely, whatever the server would have given.
        m_network.replaceNextReply(MessageId::VictoryRequest, MessageId::VictoryReply, reply);
        Global::getInstance()->m_level = level;
        SingleSystem::getInstance()->sendGameVictoryQequestMessage(20, level, 0, false, true);
        awaitReplies();
    }

    // The list must have at least this many rows; further ones are ignored. Each row keeps its
    // task's id as its user value.
    std::vector<int> listedTasks(std::size_t count) const
    {
        std::vector<int> ids;
        for (std::size_t row = 0; row < count; ++row) {
            ids.push_back(widget<engine::ListView>("ListView_task").item(row)->userValue());
        }
        return ids;
    }

    // The row is counted in the list as it stands now, and a claimed task leaves the list, so
    // later rows move up.
    void claimRow(std::size_t row)
    {
        tap(widget<engine::ListView>("ListView_task").item(row)->find("ReceiveButton"));
        awaitReplies();
    }
};

TEST_F(Tasks, FinishedTasksComeFirstAndAreClaimedInAnyOrder)
{
    loginAs({.gold = 0, .edit = [](server::Player& player) {
                 // The numbers are progress. Two of the tasks are complete with them, and these
                 // are listed ahead of the unfinished 1002, even 2011 with its higher id.
                 player.tasks[TaskId::WinLevel] = 3;
                 player.tasks[TaskId::ClearRegion1] = 1;
             }});
    openPopup(TaskLayer::create(), PopupTag::Tasks, 4);
    runFor(0.3f);
    saveScreen("tasks");
    EXPECT_EQ(listedTasks(3), (std::vector{1001, 2011, 1002}));
    // However long its text, a row's words end short of its button.
    for (const auto& row : widget<engine::ListView>("ListView_task").items()) {
        const auto text = std::ranges::find_if(
            row->children(), [](const auto& child) { return dynamic_cast<const engine::Label*>(child.get()); });
        ASSERT_NE(text, row->children().end());
        const engine::Node& button = *row->find("ReceiveButton");
        // Both edges are turned into world coordinates first, since text and button each have
        // their own local ones.
        EXPECT_LT((*text)->toWorld({(*text)->localBounds().right(), 0}).x,
                  button.toWorld(button.localBounds().corner()).x);
    }
    // Claiming the second row first leaves the other finished task at row 0.
    claimRow(1);
    claimRow(0);
    EXPECT_EQ(listedTasks(1), std::vector{1002});
    // The remaining task is unfinished and so must not offer a button.
    EXPECT_FALSE(isShown("ReceiveButton"));
    EXPECT_GT(serverPlayer().gold, 0);
    expectClientMatchesServer();
}

TEST_F(Tasks, TheFirstNoviceTaskBringsTheSecondHero)
{
    loginAs({.edit = [](server::Player& player) { player.tasks[3001] = 1; }});
    openPopup(TipLayer::create(3001, true), PopupTag::NoviceTip, 999);
    runFor(0.3f);
    saveScreen("novice_tip");
    EXPECT_EQ(textOf("Label_progres"), "1/1");
    EXPECT_FALSE(isShown("Button_confirm"));
    tap("Button_receive");
    runFor(1);
    // A floating tip's tag is the base plus the task's id. None may appear for a task whose reward
    // has just been taken.
    EXPECT_FALSE(popupIsOpen(TipLayer::kFloatingTipTagBase + 3001));
    EXPECT_EQ(Global::getInstance()->m_heroId, 2);
    expectClientMatchesServer();
}

TEST_F(Tasks, OneWinOpensANoviceTaskAndALaterOneFinishesIt)
{
    loginAs();
    hearOfVictory(1);
    // The first win only opens the task; it doesn't count towards it.
    ASSERT_TRUE(tasks().m_noviceTasks.contains(3002));
    EXPECT_FALSE(tasks().m_noviceTasks[3002].finished);
    hearOfVictory(2);
    hearOfVictory(2);
    EXPECT_TRUE(tasks().m_noviceTasks[3002].finished);
    // Level 2 was won twice, yet progress stays at 1 and doesn't run past the goal.
    EXPECT_EQ(tasks().m_noviceTasks[3002].progress, 1);

    // The successor is set by hand, so the test doesn't depend on the task table. Claiming then
    // replaces 3002 with 3005.
    tasks().m_noviceTasks[3002].nextTaskId = 3005;
    tasks().getNoviceTaskReward(3002);
    EXPECT_FALSE(tasks().m_noviceTasks.contains(3002));
    EXPECT_TRUE(tasks().m_noviceTasks.contains(3005));
}

TEST_F(Tasks, ADropGivesAllItsPiecesButOneItem)
{
    loginAs();
    // Ids above 10000 stand for pieces of a unit: 10005 adds to monster 5 and 10103 to boss 103,
    // each with the full count. Item 4012 is given once although the reply says 3.
    hearOfVictory(0, 10005, 3);
    hearOfVictory(0, 10103, 2);
    hearOfVictory(0, 4012, 3);
    const UpGradeSystem& units = *UpGradeSystem::getInstance();
    EXPECT_EQ(units.m_monsters.at(5).piece, 3);
    EXPECT_FALSE(units.m_monsters.at(5).isObtain);
    EXPECT_EQ(units.m_bosses.at(103).piece, 2);
    EXPECT_EQ(SingleSystem::getInstance()->itemCount(4012), 1);
}

TEST_F(Tasks, ExperienceSetsTheMainHerosLevel)
{
    loginAs();
    // An award of 50 on top of 10 lifts the hero from level 1 to 3. The second case starts at
    // level 4 with very little experience and must not drop, and the third must stay at 18.
    const struct {
        int exp, level, reward, newLevel;
    } cases[] = {{10, 1, 50, 3}, {2, 4, 1, 4}, {2964, 18, 10, 18}};
    HeroDataInfo& hero = UpGradeSystem::getInstance()->m_heroes.at(HeroId::Main);
    for (const auto& each : cases) {
        hero.exp = each.exp;
        hero.level = each.level;
        tasks().setReward(RewardType::Experience, each.reward);
        EXPECT_EQ(hero.level, each.newLevel) << "from " << each.exp;
    }
}

} // namespace
