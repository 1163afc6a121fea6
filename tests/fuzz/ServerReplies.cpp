// Fuzzes the replies of the game server. Each input is the body of one reply, which reaches the game in place of the
// server's answer to a request, while a logged-in player is at home. After it the game is brought home again.
//
// A plain build bakes the content first. Then, from the project's root:
//     cmake --preset fuzz && cmake --build --preset fuzz && cd build/fuzz
//     TMPDIR=/dev/shm bin/fuzz-ServerReplies -max_total_time=300 corpus/ServerReplies cases/ServerReplies
// The first folder gathers what the fuzzer learns, the second holds the kept cases. A crash is written to
// ./crash-*; once mended, it goes into the second folder.
#include "FuzzEntries.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/ProtocolManager.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "home/MenuScene.h"
#include "support/GameTest.h"

#include <set>

namespace {

/// Frames that an input has for its handlers, the replies that they ask for, and a scene change.
constexpr int FramesPerInput = 4;
constexpr int FramesToSettle = 200;

class HomeGame : public GameTest {
public:
    HomeGame()
    {
        SetUp();
        fuzz::quietenEngine();
        loginAs({.levelsWon = 6, .diamonds = 500});
        // The fuzzer's replies provoke requests that the server has every right to refuse.
        m_network.allowsRejections = true;
        rememberHome();
    }

    void TestBody() override {}

    void answer(std::string_view body)
    {
        // An earlier input may have named another server in a login reply, or none.
        ProtocolManager::sharedProtocolManager()->setNetWorkServerUrl(TestServer::Address);
        m_network.replaceNextReply(MessageId::StaminaDataRequest, std::string(body));
        HeartSystem::getInstance()->sendHeartDataRequest();
        runFrames(FramesPerInput);
        comeHome();
        m_network.forgetSent();
        engine::takeContentProblems();
    }

private:
    /// Brings the game back to the home scene as it was after the login, less what the input opened.
    void comeHome()
    {
        for (int frame = 0; frame < FramesToSettle && !m_network.isIdle(); ++frame) {
            runFrame();
        }
        if (runningScene() != m_home || engine::stage().pendingScene()) {
            fadeToScene(MenuScene::scene());
            settleScene();
            rememberHome();
            return;
        }
        const auto children = m_home->children();
        for (const auto& child : children) {
            if (!m_homeChildren.contains(child.get())) {
                m_home->removeChild(child.get());
            }
        }
        runFrame();
    }

    void settleScene()
    {
        for (int frame = 0; frame < FramesToSettle && (engine::stage().pendingScene() || engine::stage().isFading());
             ++frame) {
            runFrame();
        }
    }

    void rememberHome()
    {
        m_home = runningScene();
        m_homeChildren.clear();
        for (const auto& child : m_home->children()) {
            m_homeChildren.insert(child.get());
        }
    }

    engine::Scene* m_home = nullptr;
    std::set<const engine::Node*> m_homeChildren;
};

} // namespace

void fuzz::serverReply(Input body)
{
    // Made once and never destroyed: the game's singletons live as long as the process.
    static HomeGame* const game = new HomeGame;
    game->answer({reinterpret_cast<const char*>(body.data()), body.size()});
}

#ifdef VALE_FUZZER
VALE_FUZZ_TARGET(fuzz::serverReply)
#endif
