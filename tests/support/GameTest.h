// The whole game against the real server code, both on the test's clock.
//
//     loginAs({.levelsWon = 3, .stamina = 6});
//     startLevel(3);
//     tap("Button_fight");
//     runUntil([&] { return popupIsOpen(PopupTag::BattleResult); });
//     expectClientMatchesServer();
#pragma once

#include "app/GameApplication.h"
#include "app/MessageId.h"
#include "app/Screen.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"
#include "support/TestNetwork.h"
#include "support/TestServer.h"

class GameTest : public EngineTest {
public:
    // Getting in

    /// Makes the account on the server, under the host's store identity. Gives the player's id.
    int createAccount(const Account& account = {});
    /// Starts the game, which shows its welcome scene, and goes no further.
    void launch();
    /// Starts the game and waits until the login has led on: home, or for a new player to the loading scene. The list
    /// of requests sent starts afresh then.
    void login();
    /// createAccount and login.
    void loginAs(const Account& account = {});
    /// Makes the running game log in again, as it does after a long idle time, and so reread all from the server.
    void loginAgain();

    /// Spends the level's stamina as its panel does, skips a comic before it, and waits until its battle takes touches.
    void startLevel(int level);
    /// Waits for a battle that is on its way, and taps through a comic before it.
    void runIntoBattle();
    /// Waits until the scene with this SceneTag runs and takes touches, and all replies are in.
    void runIntoScene(int sceneTag);
    /// Runs frames until no reply is on its way.
    void awaitReplies();

    /// Runs `play` in a child process with a game of its own, for an earlier start of this game or for another player.
    /// It shares the server's data, the stored settings and the clock. Call it before this process launches its game.
    void playInChildProcess(const std::function<void()>& play);

    // Looking

    static bool popupIsOpen(int tag) { return findPopup(tag) != nullptr; }
    /// The ConfirmId of the topmost open message, 0 without one.
    int openMessage() const;

    /// Waits for the replies, then compares all that the game works out for itself with the server's figures.
    void expectClientMatchesServer();
    /// The server's record of the host's store identity or, once the game is logged in, of its player.
    server::Player serverPlayer() { return m_server.player(playerId()); }
    /// Changes that record. The game learns of it at its next login.
    void editServerPlayer(const std::function<void(server::Player&)>& edit) { m_server.editPlayer(playerId(), edit); }
    server::Millis serverTime() const { return TestServer::StartTime + elapsedMs(); }

protected:
    GameTest();

    engine::HttpClient& httpClient() override { return m_network; }

    FakeHost m_host;
    /// Its `tables` are the server's own copy: a test that changes a row for the game changes it there too.
    TestServer m_server;
    TestNetwork m_network;
    GameApplication m_application;

private:
    int playerId();
    void markTutorialsDone(int playerId);
    void awaitLogin();
    [[noreturn]] void playAndExit(const std::function<void()>& play, int clockPipe);

    bool m_isLaunched = false;
};
