/*
 * Tests the ranking popup: when it asks the server, which of its panels it shows, and what happens
 * if the session has run out. openRanking taps the button on the home screen and waits for any
 * reply, so it works for the first opening and for later ones that need no request.
 */
#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "proto/client_rank_getrank_response.pb.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Ranking : public GameTest {
protected:
    void openRanking()
    {
        tap("Button_rank");
        awaitReplies();
        runFor(0.3f);
    }
};

} // namespace

TEST_F(Ranking, ItIsFetchedOnceAndShowsTheLeague)
{
    loginAs({.honour = 600});
    // Changes only these fields of the server's real reply, so the list of players stays as it was
    // sent.
    m_network.editNextReply<Clientrankgetrankresponse>(MessageId::RankingRequest, [](auto& reply) {
        reply.set_ranktype(3);
        reply.set_medalrange("500-999");
        reply.set_refreshspace(3725);
    });
    openRanking();
    saveScreen("ranking");
    EXPECT_TRUE(isShown("Image_level3"));
    EXPECT_FALSE(isShown("Image_level2"));
    EXPECT_EQ(textOf("AtlasLabel_honor"), "500>999");
    EXPECT_EQ(widget<ListView>("ListView_top").items().size(), RankingSystem::getInstance()->m_rankItems.size());
    runFor(1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and one second has passed. The signs after
    // the numbers stand for the units in the label's font.
    EXPECT_EQ(textOf("AtlasLabel_time"), "1?2@4A");

    tap("Button_info");
    saveScreen("ranking_leagues");
    EXPECT_FALSE(isShown("ListView_top"));
    tap("Button_68");
    tap("Button_close");
    openRanking();
    EXPECT_TRUE(isShown("ListView_top"));
    // The second opening uses the ranking that is already there.
    EXPECT_EQ(m_network.countSent(MessageId::RankingRequest), 1);
}

TEST_F(Ranking, WithoutALeagueOnlyTheRulesShowAndAnUnknownLeagueIsHarmless)
{
    loginAs();
    openRanking();
    EXPECT_TRUE(isShown("Panel_info"));
    EXPECT_FALSE(isShown("Button_68"));
    tap("Button_close");

    RankingSystem* ranking = RankingSystem::getInstance();
    // Sets league 6 by hand, without a reply, to see that the popup opens with it.
    ranking->m_rankType = 6;
    ranking->m_rankData[6] = {.rankLevel = 6};
    openRanking();
    EXPECT_TRUE(isShown("Image_6"));
}

TEST_F(Ranking, ARequestDroppedForANewLoginIsMadeAgain)
{
    loginAs();
    // After eleven minutes the next request brings a new login: the tap leads through the welcome
    // scene back home, and no ranking opens.
    skipClock(11 * 60);
    tap("Button_rank");
    runIntoScene(SceneTag::Welcome);
    runIntoScene(SceneTag::Home);
    openRanking();
    // The dropped request does not count, so this one was made after the new login.
    EXPECT_EQ(m_network.countSent(MessageId::RankingRequest), 1);
    EXPECT_TRUE(popupIsOpen(PopupTag::Ranking));
}
