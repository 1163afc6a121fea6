/*
 * Plays the whole game in a test against a server in the same process. An account is made first,
 * then launch starts the game and awaitLogin follows it out of the welcome scene; from there the
 * level methods wait for one scene after another. Server and game share the fixture's clock, so
 * running frames moves both. A step that cannot be reached throws through `require`, which ends
 * the test at that point.
 */
#include "support/GameTest.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/ConfirmLayer.h"
#include "app/Global.h"
#include "app/MonsterId.h"
#include "app/SettingsKey.h"
#include "app/UserInfo.h"
#include "campaign/StoryScene.h"
#include "support/PlayerFigures.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LastStoryOrder = 13;
constexpr float SecondsBetweenComicTaps = 0.5f;

constexpr const char* TutorialKeys[] = {
    SettingsKey::TeachCampaign,     SettingsKey::TeachDefence,     SettingsKey::TeachAttack,
    SettingsKey::TeachBack,         SettingsKey::TeachSweep,       SettingsKey::TeachChangeHero,
    SettingsKey::TeachHero,         SettingsKey::TeachBoss,        SettingsKey::TeachMonster,
    SettingsKey::TeachCastle,       SettingsKey::TeachMenuPvp,     SettingsKey::TeachMenuCastle,
    SettingsKey::TeachMenuCampaign, SettingsKey::TeachMenuWorkers,
};

void require(bool condition, const char* complaint)
{
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

} // namespace

// m_folder belongs to the base class and so exists already. The server asks for the time through
// the lambda, so it follows each frame and each skip.
GameTest::GameTest()
    : m_server(m_folder.path() + "/server", [this] { return serverTime(); }), m_network(m_server),
      m_application({.address = TestServer::Address})
{
    m_host.storageDirectory = m_folder.path() + "/storage";
    Host::install(&m_host);
}

int GameTest::createAccount(const Account& account)
{
    const int id = m_server.createPlayer(m_host.storeIdentity, account);
    if (account.tutorialsDone) {
        markTutorialsDone(id);
    }
    return id;
}

void GameTest::markTutorialsDone(int playerId)
{
    // Not through Global, which knows the player's keys only after the login.
    const auto own = [&](const std::string& key) { return std::to_string(playerId) + "_" + key; };
    // Settings are stored per player: for player 7 each key starts with "7_".
    engine::Settings& settings = engine::settings();
    for (const char* key : TutorialKeys) {
        settings.setBool(own(key), true);
    }
    settings.setInt(own(SettingsKey::StoryOrder), LastStoryOrder);

    // Both ends are included, so one kind is marked by giving it twice. Here false means seen,
    // unlike the tutorial keys above, where true means done.
    const auto markSeen = [&](int first, int last) {
        for (int kind = first; kind <= last; ++kind) {
            settings.setBool(own(SettingsKey::isNewMonster(kind)), false);
        }
    };
    markSeen(MonsterId::FirstAttacker, MonsterId::GreaterSkeleton);
    markSeen(MonsterId::Stealthy, MonsterId::Stealthy);
    markSeen(MonsterId::FirstBoss, MonsterId::LastBoss);
}

void GameTest::launch()
{
    // The flag is set by the check itself, so a second launch in this process throws.
    require(!std::exchange(m_isLaunched, true), "a process has one game: see playInChildProcess");
    m_application.onLaunch();
    m_application.onForeground();
    runFrame();
}

void GameTest::login()
{
    launch();
    awaitLogin();
}

void GameTest::loginAs(const Account& account)
{
    createAccount(account);
    login();
}

void GameTest::loginAgain()
{
    LoginSystem::getInstance()->againLogin();
    // awaitLogin waits for the welcome scene to be gone, which would already hold in the scene
    // that the game is leaving. So its arrival is awaited first.
    runIntoScene(SceneTag::Welcome);
    awaitLogin();
}

void GameTest::awaitLogin()
{
    require(runUntil([] { return !runningSceneIs(SceneTag::Welcome); }), "the login did not end");
    finishSceneChange();
    awaitReplies();
    m_network.forgetSent();
}

void GameTest::startLevel(int level)
{
    // A comic counts as seen only while the stored order is exactly its own.
    for (int order = 1; order <= LastStoryOrder && StoryScene::isComicDueBefore(level); ++order) {
        Global::setIntegerForKey(SettingsKey::StoryOrder, order);
    }
    Global* global = Global::getInstance();
    global->m_chapter = 0;
    global->m_level = level;
    global->m_gameMode = GameMode::Campaign;
    HeartSystem::getInstance()->sendUseHeartRequest(false);
    require(runUntil([] { return runningSceneIs(SceneTag::Loading); }), "the level is not open, or stamina is short");
    runIntoBattle();
}

void GameTest::runIntoBattle()
{
    // Each round takes 2 frames for the tap and 30 for the pause, so 120 rounds give a comic about
    // 64 s of game time.
    constexpr int MostTaps = 120;
    const auto hasLoaded = [] { return runningSceneIs(SceneTag::Story) || runningSceneIs(SceneTag::Battle); };
    require(runUntil(hasLoaded), "no battle was loaded");
    for (int taps = 0; runningSceneIs(SceneTag::Story) && taps < MostTaps; ++taps) {
        tapAt(engine::kScreenCenter);
        runFor(SecondsBetweenComicTaps);
    }
    runIntoScene(SceneTag::Battle);
}

void GameTest::runIntoScene(int sceneTag)
{
    require(runUntil([&] { return runningSceneIs(sceneTag); }), "the scene did not come");
    finishSceneChange();
    awaitReplies();
}

void GameTest::awaitReplies()
{
    runUntil([this] { return m_network.isIdle(); });
}

void GameTest::playInChildProcess(const std::function<void()>& play)
{
    // Once launched, the game's objects would be copied by the fork, and the child could not
    // launch its own.
    require(!m_isLaunched, "the child would inherit this process's game");
    std::array<int, 2> clockPipe{};
    require(pipe(clockPipe.data()) == 0, "no pipe");
    // A database connection must not cross a fork.
    m_server.stop();
    // Text still buffered would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    require(child >= 0, "no child process");
    // Runs in parent and child alike, so each opens the server anew after the fork.
    m_server.start();
    if (child == 0) {
        playAndExit(play, clockPipe[1]);
    }

    // Without this the read below would wait for ever if the child ended without writing, as the
    // parent itself would hold the pipe open.
    close(clockPipe[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the game in the child process failed";
    if (std::int64_t childMs = 0; read(clockPipe[0], &childMs, sizeof childMs) == sizeof childMs) {
        // The child began with this process's elapsed time. If that was 2000 ms and the child
        // ended at 65000, the clock skips 63 s.
        skipClock(static_cast<double>(childMs - elapsedMs()) / 1000);
    }
    close(clockPipe[0]);
    // The child changed the stored file, not this process's copy in memory, so the settings are
    // read again.
    engine::settings() = engine::Settings(engine::files().writablePath() + "settings.json");
}

void GameTest::playAndExit(const std::function<void()>& play, int clockPipe)
{
    try {
        play();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Before HasFailure is asked, so that missing content found in the child fails it too. The
    // clock is read afterwards and sent to the parent.
    TearDown();
    const std::int64_t now = elapsedMs();
    const bool isTold = write(clockPipe, &now, sizeof now) == sizeof now;
    std::fflush(nullptr);
    // No destructors: the folders are the parent's.
    _exit(HasFailure() || !isTold ? EXIT_FAILURE : EXIT_SUCCESS);
}

int GameTest::openMessage() const
{
    const auto messages = findAll<ConfirmLayer>();
    // findAll goes from the bottom to the top, so the last message is the topmost.
    return messages.empty() ? 0 : messages.back()->messageId();
}

void GameTest::expectClientMatchesServer()
{
    awaitReplies();
    EXPECT_EQ(differencesFromGame(serverPlayer(), m_server.tables), "");
}

int GameTest::playerId()
{
    // Before the login there is no user id yet, and the account is looked up by the store identity
    // instead.
    if (m_isLaunched && UserInfo::getInstance()->m_userId > 0) {
        return UserInfo::getInstance()->m_userId;
    }
    const auto id = m_server.findPlayer(m_host.storeIdentity);
    require(id.has_value(), "there is no account yet");
    return id.value_or(0);
}
