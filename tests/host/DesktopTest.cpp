// The program `vale` itself, in a window. Nothing here waits for a fixed time: a click that comes too early is repeated
// until the game's files or its screen show that it was taken.
#include "app/SettingsKey.h"
#include "desktop/DataFolder.h"
#include "engine/Engine.h"
#include "host/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <filesystem>

using engine::Vec2;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

class Desktop : public testing::Test {
protected:
    ChildProgram run(std::vector<std::string> options, const std::string& display = "")
    {
        options.insert(options.begin(), VALE_BUILD_DIR "/bin/vale");
        // The game gets nothing of the desktop that the test runs on: no screen, speakers, keyring or saved game.
        return {options,
                engine::format("%s/output%d.txt", m_folder.path().c_str(), ++m_runs),
                {{"DISPLAY", display},
                 {"WAYLAND_DISPLAY", ""},
                 {"XDG_RUNTIME_DIR", ""},
                 {"SDL_VIDEODRIVER", ""},
                 {"SDL_AUDIODRIVER", "none"},
                 {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                 {"XDG_DATA_HOME", m_folder.path()},
                 // The display's libraries keep memory to the end.
                 {"LSAN_OPTIONS", "detect_leaks=0"}}};
    }

    std::string dataPath(const std::string& name) const { return m_folder.path() + "/vale/" + name; }
    std::string dataFile(const std::string& name) const { return engine::readFile(dataPath(name)).value_or(""); }
    bool hasLogged(std::string_view text) const { return dataFile("log.txt").find(text) != std::string::npos; }

    bool firstPlayerHas(const char* key) const
    {
        return engine::Settings(dataPath("settings.json")).getBool(engine::format("%d_%s", kFirstPlayer, key));
    }

    /// A failure if the game ends, or hangs, before `done`.
    static testing::AssertionResult happens(ChildProgram& game, const std::function<bool()>& done)
    {
        if (!eventually([&] { return !game.isRunning() || done(); })) {
            return testing::AssertionFailure() << "waited in vain\n" << game.output();
        }
        if (!game.isRunning()) {
            return testing::AssertionFailure() << "the game ended with " << game.exitCode() << "\n" << game.output();
        }
        return testing::AssertionSuccess();
    }

    static void expectRefusal(ChildProgram&& game, const std::string& reason)
    {
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(game.output(), MatchesRegex("vale: " + reason + "[^\n]*\n"));
    }

    TempFolder m_folder;

private:
    static constexpr int kFirstPlayer = 1;

    int m_runs = 0;
};

TEST_F(Desktop, AMouseGetsFromTheFirstStartToABuiltTower)
{
    VirtualDisplay display;
    ChildProgram game = run({}, display.name());
    const auto clickUntil = [&](std::initializer_list<Vec2> places, const char* key) {
        return happens(game, [&] {
            for (const Vec2 place : places) {
                display.click(place);
            }
            return firstPlayerHas(key);
        });
    };

    ASSERT_TRUE(clickUntil({engine::kScreenCenter}, SettingsKey::TeachCampaignBegun));
    EXPECT_TRUE(happens(game, [&] { return display.greenShare() > 0.4; })) << "the window does not show the meadow";
    // The site, the archers, their upgrade and "Fight!". The lesson takes each only in its turn, so it ends only with
    // the tower standing.
    ASSERT_TRUE(clickUntil({{565, 470}, {540, 70}, {490, 80}, {640, 635}}, SettingsKey::TeachCampaign));

    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_TRUE(hasLogged("no sound"));
    EXPECT_FALSE(hasLogged("missing") || hasLogged("malformed")) << dataFile("log.txt");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataPath("identity")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Desktop, AFolderServesOneGameAtATimeAndKeepsItsPlayer)
{
    VirtualDisplay display;
    const char* loggedIn = "analytics: login 00000001";
    std::set<std::string> identities;
    for (const int stopSignal : {SIGKILL, SIGINT}) {
        std::filesystem::remove(dataPath("log.txt"));
        ChildProgram game = run({}, display.name());
        ASSERT_TRUE(happens(game, [&] { return hasLogged(loggedIn); }));

        // Without a display, as the box that it would show is another test's.
        expectRefusal(run({}), "another game is already using the data folder");
        EXPECT_TRUE(hasLogged(loggedIn)) << "the second game has emptied the first one's log";
        identities.insert(dataFile("identity"));
        game.signal(stopSignal);
        game.exitCode();
    }
    EXPECT_EQ(identities.size(), 1U);
}

TEST_F(Desktop, AFolderInUseIsSaidInABoxTooAndTheGameEndsWhenItIsClosed)
{
    // SDL centres the box across the screen and puts it a third of the way down.
    constexpr Vec2 kBoxMiddle{640, 464};
    const DataFolder taken(dataPath(""));
    VirtualDisplay display;
    ChildProgram game = run({}, display.name());
    // Nothing else draws on the black screen.
    ASSERT_TRUE(happens(game, [&] { return display.litShare() > 0; }));

    eventually([&] {
        display.press(kBoxMiddle, "Return");
        return !game.isRunning();
    });
    expectRefusal(std::move(game), "another game is already using the data folder");
}

TEST_F(Desktop, ARequestThatHangsDoesNotHoldUpTheEnd)
{
    // Far below the minute for which the game waits for a reply.
    constexpr auto kQuickEnough = std::chrono::seconds(20);
    std::atomic<bool> asked = false;
    std::atomic<bool> released = false;
    httplib::Server silent;
    silent.Post(".*", [&](const auto&, auto&) {
        asked = true;
        while (!released) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const int port = silent.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { silent.listen_after_bind(); });

    VirtualDisplay display;
    ChildProgram game = run({"--server", engine::format("http://127.0.0.1:%d/", port)}, display.name());
    EXPECT_TRUE(happens(game, [&] { return asked.load(); }));
    const auto stopped = std::chrono::steady_clock::now();
    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, kQuickEnough);
    released = true;
    silent.stop();
}

TEST_F(Desktop, ADamagedIdentityIsKeptAndTheGameSaysSoAndEnds)
{
    constexpr Vec2 kDialogButton{765, 252};
    m_folder.write("vale/identity", "half");
    VirtualDisplay display;
    ChildProgram game = run({}, display.name());
    ASSERT_TRUE(happens(game, [&] { return hasLogged("cannot read the identity"); }));

    eventually([&] {
        display.click(kDialogButton);
        return !game.isRunning();
    });
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_EQ(dataFile("identity"), "half");
}

TEST_F(Desktop, WhatKeepsItFromStartingIsSaidInOneLine)
{
    // Not a folder without write permission, which would not stop root.
    const std::string belowAFile = m_folder.write("file", "") + "/data";
    expectRefusal(run({"--data-dir", belowAFile}), "cannot write to the data folder");
    expectRefusal(run({"--content-dir", m_folder.path()}), "there is no baked content");
    expectRefusal(run({}), "there is no display");
}

TEST_F(Desktop, TheCommandLineAnswersWithoutStartingAGame)
{
    const struct {
        const char* option;
        bool succeeds;
        const char* answer;
    } cases[] = {{"--help", true, "--data-dir"}, {"--version", true, "Vale " VALE_VERSION}, {"--odd", false, "--odd"}};
    for (const auto& each : cases) {
        ChildProgram game = run({each.option});
        EXPECT_EQ(game.exitCode() == EXIT_SUCCESS, each.succeeds) << each.option;
        EXPECT_THAT(game.output(), HasSubstr(each.answer));
    }
    EXPECT_FALSE(std::filesystem::exists(dataPath("")));
}

} // namespace
