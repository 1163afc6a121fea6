/*
 * Checks how requests fail, are repeated and age, using the rename, icon, gold and sign-in
 * services as examples. Faults are queued on the fixture's network before a request is sent, then
 * the replies are awaited and the dialogs, the log of sent messages and the player's state are
 * compared. The log starts afresh after loginAs(), so the first entry is the first request a test
 * makes itself.
 */
#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/UserInfo.h"
#include "proto/client_dailylogin_obtainreward_response.pb.h"
#include "support/GameTest.h"

using namespace std::string_literals;

namespace {

class Protocol : public GameTest {
protected:
    static void rename() { LoginSystem::getInstance()->onSendNewUserSubmitNameRequest("Ada"); }

    // The string suffix keeps the leading zero bytes, at which a plain C string would end. The
    // four bytes are the message id, high byte first, that opens a reply.
    const std::string m_renameReplyId = "\0\0\x27\x77"s;
};

TEST_F(Protocol, ABrokenReplyChangesNothingAndTheRetryRepeatsTheBytes)
{
    loginAs();
    const std::string oldName = UserInfo::getInstance()->m_nickname;
    // The queued faults are used up in this order, one per attempt: three bytes are too few for an
    // id, then a field whose varint promises another byte that never comes, then no reply at all.
    m_network.replaceNextReply(MessageId::RenameRequest, "\0\0\x27"s);
    m_network.replaceNextReply(MessageId::RenameRequest, m_renameReplyId + "\x10\x80");
    m_network.loseNextReply(MessageId::RenameRequest);
    rename();
    for (int failure = 0; failure < 3; ++failure) {
        awaitReplies();
        ASSERT_EQ(openMessage(), ConfirmId::RequestFailed);
        EXPECT_FALSE(popupIsOpen(PopupTag::WaitOverlay));
        EXPECT_EQ(UserInfo::getInstance()->m_nickname, oldName);
        // Each tap sends the request again, so the third one gets past the last fault and reaches
        // the server.
        tap("Button_comfirm");
    }
    awaitReplies();
    EXPECT_EQ(openMessage(), 0);
    // The first entry is the original rename and the last is the third retry; equal bytes mean the
    // request was kept and not built anew.
    EXPECT_EQ(m_network.sent().back().body, m_network.sent().front().body);
    EXPECT_EQ(UserInfo::getInstance()->m_nickname, "Ada");
    expectClientMatchesServer();
}

TEST_F(Protocol, AReplyWithoutAPayloadReachesItsService)
{
    loginAs();
    // An id with nothing after it is a whole reply, since a protobuf message with no fields set
    // takes zero bytes.
    m_network.replaceNextReply(MessageId::RenameRequest, m_renameReplyId);
    rename();
    awaitReplies();
    EXPECT_EQ(UserInfo::getInstance()->m_nickname, "Ada");
}

TEST_F(Protocol, QuietFailuresShowNothingAndOthersOneDialog)
{
    loginAs();
    m_network.isDown = true;
    // The gold request is a quiet one: no overlay while it runs and no dialog when it fails.
    GoldMineSystem::getInstance()->sendGetGoldRequest();
    EXPECT_FALSE(popupIsOpen(PopupTag::WaitOverlay));
    awaitReplies();
    EXPECT_EQ(openMessage(), 0);

    // Holding the replies keeps both requests under way at once, so that both failures arrive with
    // the overlay still up.
    m_network.holdReplies();
    rename();
    LoginSystem::getInstance()->sendChangeIconRequest(2);
    // The touch lands on the settings button's place, but the overlay must swallow it.
    tapAt(centerOf(widget("Button_set")));
    EXPECT_FALSE(popupIsOpen(PopupTag::Settings));
    m_network.releaseReplies();
    awaitReplies();
    EXPECT_FALSE(popupIsOpen(PopupTag::WaitOverlay));
    tap("Button_cancel");
    // One tap leaves no message behind, so the two failures shared a single dialog.
    EXPECT_EQ(openMessage(), 0);
    EXPECT_TRUE(engine::stage().isQuitting());
}

TEST_F(Protocol, TenIdleMinutesTurnARequestIntoANewLogin)
{
    loginAs();
    const auto sendAt = [&](std::int32_t clock) {
        setClock(clock);
        LoginSystem::getInstance()->sendChangeIconRequest(1);
        awaitReplies();
    };
    const std::int32_t start = Global::millisecondNow();
    sendAt(start);
    // Exactly 600,000 ms after the last request is still in time. The next gap is 1,200,001 -
    // 600,000 = 600,001 ms, one too many, and leads to a login.
    sendAt(start + 600'000);
    sendAt(start + 1'200'001);
    runIntoScene(SceneTag::Welcome);
    runIntoScene(SceneTag::Home);

    std::vector<int> ids = m_network.sentIds();
    // Only the start counts: two icon requests, then the login in place of the third. Were there
    // fewer ids, resize() would pad with zeros and the match would fail.
    ids.resize(4);
    EXPECT_THAT(ids, testing::ElementsAre(20104, 20104, 20101, 22001));
    expectClientMatchesServer();
}

TEST_F(Protocol, ALongPauseAtTheLoginPopupIsNoReasonToLogInAgain)
{
    UserInfo::getInstance()->m_channelId = 2;
    launch();
    runUntil([] { return popupIsOpen(PopupTag::Login); });
    // An hour is far beyond the ten idle minutes, but no session is open yet that could have grown
    // old.
    skipClock(3600);
    tap("Button_login1");
    runIntoScene(SceneTag::Loading);
    EXPECT_EQ(m_network.countSent(MessageId::ValidateRequest), 1);
}

TEST_F(Protocol, SignInRewardsAreGrantedOnAnyScene)
{
    // Starting from nothing lets the gold and diamonds be compared directly with the reward; the
    // potions are measured as a difference.
    loginAs({.gold = 0, .diamonds = 0});
    showEmptyScene();
    LoginSystem* login = LoginSystem::getInstance();
    const int potions = SingleSystem::getInstance()->itemCount(5002);
    // From 10,000 up the type holds a piece of a creature: 10009 goes to monster 9 and 10105 to
    // boss 105.
    for (const int type : {1, 2, 3, 4, 5002, 10009, 10105}) {
        login->m_dailyRewards[1] = {1, type, 7};
        Clientdailyloginobtainrewardresponse granted;
        granted.set_weekday(1);
        // The prepared reply grants day 1 on each pass, so the same day can be claimed with
        // another reward type every time.
        m_network.replaceNextReply(MessageId::DailyLoginClaimRequest, MessageId::DailyLoginClaimReply, granted);
        login->sendGetLoginRewardRequest(1);
        awaitReplies();
    }
    const UserInfo* user = UserInfo::getInstance();
    EXPECT_TRUE(login->m_signedToday);
    EXPECT_THAT((std::array{user->m_gold, Global::getInstance()->m_heroExpTotal, user->m_medal, user->m_diamond,
                            SingleSystem::getInstance()->itemCount(5002) - potions,
                            UpGradeSystem::getInstance()->m_monsters.at(9).piece,
                            UpGradeSystem::getInstance()->m_bosses.at(105).piece}),
                testing::Each(7));
}

} // namespace
