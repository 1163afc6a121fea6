/*
 * Follows the game from its launch to the home scene and through the ways this can go wrong: no
 * network, a failed store login, a base under attack, lost replies, or a new player without
 * stamina. Most tests prepare the player or the next replies, launch, run frames until some
 * request or message appears, and then compare the log of sent messages with the expected order.
 * The last fixture swaps the simulated network for the real HTTP client and server.
 */
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/Global.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "engine/io/CurlHttpClient.h"
#include "proto/client_clientlogin_login_response.pb.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/client_heart_use_response.pb.h"
#include "proto/login_gameversion_check_request.pb.h"
#include "server/LocalServer.h"
#include "support/GameTest.h"

#include <thread>

using namespace testing;

namespace {

using StartUp = GameTest;

TEST_F(StartUp, TheChainRunsInOrderUnderOneOverlayAndEndsAtHome)
{
    const int playerId = createAccount({.levelsWon = 3, .starsPerLevel = 2, .gold = 1234, .diamonds = 56});
    // The validation reply names the server for the game itself, so another address here shows
    // which requests follow it.
    m_network.editNextReply<Clientclientloginvalidateresponse>(
        50101, [](auto& reply) { reply.set_address("http://logic.test/"); });
    launch();
    saveScreen("welcome");
    runUntil([&] { return m_network.countSent(50101) > 0; });
    runUntil([&] {
        // Checked in each frame, so the overlay may not drop between two requests of the chain.
        EXPECT_TRUE(runningSceneIs(SceneTag::Home) || popupIsOpen(PopupTag::WaitOverlay));
        return runningSceneIs(SceneTag::Home);
    });

    std::vector<int> ids = m_network.sentIds();
    // Only the order of the first 14 is fixed here; whatever the home scene sends afterwards is
    // cut off.
    ids.resize(14);
    EXPECT_THAT(ids, ElementsAre(51501, 50101, 20101, 22001, 20601, 21408, 21801, 20907, 20903, 20908, 20905, 20904,
                                 21901, 21201));
    // The version check and the validation go to the address the game starts with, and from the
    // login on the one in the reply is used.
    EXPECT_EQ(m_network.sent()[1].url, TestServer::Address);
    EXPECT_EQ(m_network.sent()[2].url, "http://logic.test/");
    // The account name for the analytics is the player id, filled up with zeros to eight digits.
    EXPECT_EQ(m_host.analyticsAccount, engine::format("%08d", playerId));
    EXPECT_EQ(LoginSystem::getInstance()->m_stages.size(), 3U);
    EXPECT_EQ(LoginSystem::getInstance()->m_stages.at(2).stars, 2);
    expectClientMatchesServer();

    EXPECT_THAT(logLines(), Each(Not(HasSubstr(TestServer::Password))));
    // Optional also demands that the file exists, so the check cannot pass for want of settings.
    EXPECT_THAT(engine::readFile(writableDir() + "/settings.json"), Optional(Not(HasSubstr(TestServer::Password))));
}

TEST_F(StartUp, TheSessionHeaderCountsLogicRequestsOnly)
{
    // The token is the largest 32-bit number, so whatever is added to it wraps, and the negative
    // random number shows its sign in the bytes.
    m_network.editNextReply<Clientclientloginvalidateresponse>(50101, [](auto& reply) {
        reply.set_qnid(7);
        reply.set_token(INT32_MAX);
        reply.set_serverrandom(-2);
    });
    // The failure stops the chain, which leaves the login as the last message in the log.
    m_network.failNext(20101);
    launch();
    runUntil([&] { return m_network.countSent(20101) > 0; });

    // The check value is 1 * 48271 + token, wrapped; then come the fields msgId and userId.
    using namespace std::string_literals;
    // Four words, high byte first: message 20101 (0x4E85), user 7, 0x7FFFFFFF + 48271 =
    // 0x8000BC8E, and -2. This is the third request sent, but the counter stands at 1 because the
    // two before it were not logic requests. In the payload, 85 9D 01 is the varint of 20101.
    EXPECT_EQ(m_network.sent().back().body,
              "\0\0\x4E\x85\0\0\0\7\x80\0\xBC\x8E\xFF\xFF\xFF\xFE\x08\x85\x9D\x01\x10\x07"s);
}

TEST_F(StartUp, TheVersionCheckNamesTheBestKnownPlayerAndPackage)
{
    const auto sentUserId = [&] {
        return m_network.lastSent<Logingameversioncheckrequest>(MessageId::VersionCheckRequest).userid();
    };
    // Nobody has logged in on this device yet: the clock in seconds stands in.
    // The check goes out a second after the welcome scene opens.
    setClock(-123'457'500);
    launch();
    runUntil([&] { return m_network.countSent(MessageId::VersionCheckRequest) > 0; });
    // The clock has moved on a second to about -123,456,500 ms, and the division drops the
    // fraction toward zero.
    EXPECT_EQ(sentUserId(), "-123456");
    // Nor has any package been installed.
    EXPECT_EQ(m_network.lastSent<Logingameversioncheckrequest>(MessageId::VersionCheckRequest).resourceversion(),
              "1.0.1");

    engine::settings().setString(SettingsKey::GuestIdentity, "guest-7");
    UpdataSystem::getInstance()->sendVersionMessage();
    EXPECT_EQ(sentUserId(), "guest-7");

    // The guest identity is still stored, so this also shows that an account goes before it.
    engine::settings().setString(SettingsKey::Account, "ada@vale.example");
    UpdataSystem::getInstance()->sendVersionMessage();
    EXPECT_EQ(sentUserId(), "ada@vale.example");
}

TEST_F(StartUp, ANewPlayerSeesTheFirstComicAndThenTheFirstLevel)
{
    login();
    EXPECT_TRUE(runningSceneIs(SceneTag::Loading));
    saveScreen("loading");
    runIntoScene(SceneTag::Story);
    runIntoBattle();
    EXPECT_EQ(Global::getInstance()->m_level, 0);
}

TEST_F(StartUp, WithoutANetworkItWaitsForOne)
{
    createAccount();
    // Set before the launch, because the first request would otherwise go out a second into the
    // welcome scene.
    m_host.isOnline = false;
    launch();
    runFor(10);
    EXPECT_THAT(m_network.sent(), IsEmpty());
    EXPECT_TRUE(isShown("Image_offline"));
    saveScreen("welcome_offline");

    m_host.isOnline = true;
    runIntoScene(SceneTag::Home);
}

TEST_F(StartUp, AFailedStoreLoginEndsTheGame)
{
    // The store answers, but with an identity of 0, which counts as a failed login and stops the
    // chain before the validation.
    m_host.storeIdentity = "0";
    launch();
    runUntil([&] { return openMessage() == ConfirmId::StoreLoginFailed; });
    EXPECT_EQ(m_network.countSent(50101), 0);

    m_network.allowsRejections = true;
    tap("Button_cancel");
    EXPECT_TRUE(m_host.wasAskedToExit);
    EXPECT_TRUE(engine::stage().isQuitting());
}

TEST_F(StartUp, ABaseUnderAttackStopsTheChain)
{
    // One millisecond short of a minute; the message must say 1, so a started minute counts in
    // full.
    m_network.editNextReply<Clientclientloginloginresponse>(20101, [](auto& reply) { reply.set_attacktime(59'999); });
    launch();
    runUntil([&] { return openMessage() == ConfirmId::UnderAttack; });
    EXPECT_THAT(textOf("Label"), HasSubstr(" 1 "));

    tap("Button_comfirm");
    // After the login the chain has stopped, and the one further request comes before the game
    // quits.
    EXPECT_THAT(m_network.sentIds(), ElementsAre(51501, 50101, 20101, 20404));
    EXPECT_TRUE(engine::stage().isQuitting());
}

TEST_F(StartUp, TheRetryRepeatsBothTheGoldCorrectionAndTheChain)
{
    const int playerId = createAccount({.gold = 1000});
    // The key is written with the player's id in front, since nobody is logged in yet who would
    // supply it.
    engine::settings().setInt(engine::format("%d_%s", playerId, SettingsKey::UnsettledAttackGold), 300);
    // Two requests go wrong together, the correction by its reply and the chain by a failure, yet
    // one dialog and one tap must repeat both.
    m_network.loseNextReply(20103);
    m_network.failNext(20601);
    launch();
    runUntil([&] { return openMessage() == ConfirmId::RequestFailed; });
    runFor(0.5f);
    saveScreen("retry");
    tap("Button_comfirm");
    runIntoScene(SceneTag::Home);

    // 1000 - 300 = 700: the correction was sent twice but may count only once.
    EXPECT_EQ(UserInfo::getInstance()->m_gold, 700);
    EXPECT_EQ(Global::getIntegerForKey(SettingsKey::UnsettledAttackGold), 0);
    expectClientMatchesServer();
}

// One way for the first battle's stamina to be lacking, and the button that answers the message.
struct FirstSpend {
    /// Too little stamina on the game's own count, or enough there and the server refuses.
    bool isRefused;
    const char* button;
};

// GoogleTest finds this through the type's namespace and uses it to name the parameter in its
// output.
void PrintTo(const FirstSpend& spend, std::ostream* out)
{
    *out << (spend.isRefused ? "refused, " : "short, ") << spend.button;
}

class ANewPlayerWithoutStamina : public StartUp, public WithParamInterface<FirstSpend> {};

TEST_P(ANewPlayerWithoutStamina, IsToldSoOnTheWelcomeSceneAndEitherButtonGoesHome)
{
    const FirstSpend& spend = GetParam();
    createAccount(
        {.levelsWon = 0, .stamina = spend.isRefused ? std::nullopt : std::optional(0), .tutorialsDone = false});
    if (spend.isRefused) {
        // A reply with no field set stands for the server's refusal.
        m_network.replaceNextReply(MessageId::UseStaminaRequest, MessageId::UseStaminaReply, Clientheartuseresponse());
    }
    launch();
    runUntil([&] { return openMessage() == ConfirmId::NoEnergy; });
    EXPECT_TRUE(runningSceneIs(SceneTag::Welcome));
    // When the game's own count is too low it does not ask the server at all.
    EXPECT_EQ(m_network.countSent(MessageId::UseStaminaRequest), spend.isRefused ? 1 : 0);
    tap(spend.button);
    runIntoScene(SceneTag::Home);
}

INSTANTIATE_TEST_SUITE_P(StartUp, ANewPlayerWithoutStamina,
                         Values(FirstSpend{false, "Button_comfirm"}, FirstSpend{true, "Button_comfirm"},
                                FirstSpend{true, "Button_cancel"}));

TEST_F(StartUp, TheReturnFromTheBackgroundRefreshesTheHomeBase)
{
    loginAs();
    m_application.onBackground();
    EXPECT_TRUE(engine::stage().isSuspended());
    EXPECT_TRUE(engine::audio().isMusicPaused());
    // The 400 seconds stay below the ten idle minutes after which a request would turn into a new
    // login.
    skipClock(400);
    m_application.onForeground();
    EXPECT_FALSE(engine::stage().isSuspended());
    EXPECT_FALSE(engine::audio().isMusicPaused());
    EXPECT_EQ(m_network.countSent(MessageId::GoldMineDataRequest), 1);

    // With the music off, it stays as it was.
    SoundManager::sharedGameSoundManager()->isOpenMusic = false;
    m_application.onBackground();
    m_application.onForeground();
    EXPECT_FALSE(engine::audio().isMusicPaused());
}

/// The real HTTP client against the real server on a loopback port.
class OverHttp : public GameTest {
protected:
    // Replaces the simulated network, so requests leave through real sockets.
    engine::HttpClient& httpClient() override { return m_client; }

    // Port 0 lets the system choose. The data folder is the same on each call, so a server started
    // again finds its earlier players.
    void startServer(int port)
    {
        m_remote.emplace(VALE_CONTENT_DIR, m_folder.path() + "/remote", 48271, "127.0.0.1", port);
    }

    bool waitUntil(const std::function<bool()>& done)
    {
        return runUntil(
            [&] {
                // The replies come from another thread in real time, which the simulated frames
                // alone would not give it.
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
                return done();
            },
            120);
    }

    // Optional, so that a test can take the server away and start another while the game runs.
    std::optional<server::LocalServer> m_remote;
    engine::CurlHttpClient m_client;
};

TEST_F(OverHttp, TheLoginOutlastsAServerThatGoesAway)
{
    startServer(0);
    // Copied now, because the server that knows its port is about to be destroyed.
    const std::string url = m_remote->url();
    m_application = GameApplication({.address = url});
    launch();
    // Filled daily rewards mean that the login is well under way but its chain has not finished.
    ASSERT_TRUE(waitUntil([] { return !LoginSystem::getInstance()->m_dailyRewards.empty(); }));

    m_remote.reset();
    ASSERT_TRUE(waitUntil([&] { return openMessage() == ConfirmId::RequestFailed; }));
    // The game still holds the old address, so the new server must listen on the very port that
    // follows the last colon.
    startServer(std::stoi(url.substr(url.rfind(':') + 1)));
    tap("Button_comfirm");
    // The retry resumes the chain, which takes a player without any won level to the loading
    // scene.
    EXPECT_TRUE(waitUntil([] { return runningSceneIs(SceneTag::Loading); }));
}

} // namespace
