/*
 * Plays logins against the fixture's network and then reads the client's singletons to see what a
 * reply has changed. The first test alters the session reply before the launch and lets the
 * start-up chain run until the daily login data is asked for, by which time the reply has been
 * taken in. The second takes the welcome scene away first, so that replies arrive with no screen
 * to update.
 */
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/Global.h"
#include "app/RegisterLayer.h"
#include "app/UserInfo.h"
#include "proto/client_clientlogin_login_response.pb.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using Login = GameTest;

TEST_F(Login, TheSessionReplyKeepsGoldWithinTheLimitAndReadsItsLists)
{
    // The edit is queued before the launch because it waits for the next reply to this request.
    m_network.editNextReply<Clientclientloginloginresponse>(MessageId::SessionLoginRequest, [](auto& reply) {
        // The 64-bit figures are taken by their low 32 bits.
        reply.set_goldlimit((std::int64_t{1} << 32) + 9000);
        reply.set_gold(12'000);
        reply.set_iconid("1002&5");
        // In each piece the last digit is the stars and the digit before it the level: 23 is level
        // 2 with 3 stars.
        reply.set_stage("11&23&");
        reply.set_avoidtime(90'500);
        reply.set_farmergold(2);
    });
    launch();
    runUntil([&] { return m_network.countSent(MessageId::DailyLoginDataRequest) > 0; });

    const UserInfo* user = UserInfo::getInstance();
    // The low half of the limit is 9000, and the 12,000 gold sent is cut down to it. The 90,500 ms
    // become 90 whole seconds.
    EXPECT_EQ(Global::getInstance()->m_goldLimit, 9000);
    EXPECT_EQ(user->m_gold, 9000);
    EXPECT_EQ(Global::getInstance()->m_avoidTime, 90);
    EXPECT_EQ(user->m_farmerGold, 3);

    const LoginSystem* login = LoginSystem::getInstance();
    // The piece 1002 carries icon 2 plus 1000, which marks it as the selected one; the plain 5 is
    // owned but not selected.
    EXPECT_EQ(user->m_iconId, 2);
    EXPECT_TRUE(login->m_icons.at(2).selected);
    EXPECT_FALSE(login->m_icons.at(5).selected);
    std::vector<std::pair<int, int>> stars;
    for (const auto& [level, stage] : login->m_stages) {
        stars.emplace_back(level, stage.stars);
    }
    // The empty piece after the last "&" is a level 0 without stars.
    EXPECT_THAT(stars, ElementsAre(Pair(0, 0), Pair(1, 1), Pair(2, 3)));
}

TEST_F(Login, RepliesWhoseScreenHasGoneChangeOnlyThePlayersState)
{
    launch();
    showEmptyScene();

    // This reply belongs to the welcome scene, which the empty scene has just replaced.
    UpdataSystem::getInstance()->sendVersionMessage();
    awaitReplies();
    EXPECT_FALSE(popupIsOpen(PopupTag::WaitOverlay));
    LoginSystem::getInstance()->onNextScene();

    // A registration that finds no login popup to fill in.
    UserInfo::getInstance()->m_channelId = 2;
    openPopup(RegisterLayer::create(), PopupTag::Register);
    type("TextField_username", "ada@vale.example");
    type("TextField_password", "secret1");
    type("TextField_password1", "secret1");
    tap("Button_confirm");
    EXPECT_FALSE(popupIsOpen(PopupTag::Register));
    // A user id above zero shows that the registration went on into a login without the popup.
    runUntil([] { return UserInfo::getInstance()->m_userId > 0; });
    awaitReplies();

    EXPECT_THAT(m_network.sentIds(), testing::Contains(MessageId::StaminaDataRequest));
    // The chain goes on with the data requests but leaves out those that need a scene.
    EXPECT_EQ(m_network.countSent(MessageId::GoldMineDataRequest), 0);
    EXPECT_EQ(m_network.countSent(MessageId::UseStaminaRequest), 0);
}

} // namespace
