/*
 * Handles the launch and the moves to background and foreground. Launch sets the server and the
 * search path before it shows the welcome scene, so both are in place for whatever that scene
 * requests or loads. Background and foreground mirror each other in suspending the stage and
 * pausing the music.
 */
#include "app/GameApplication.h"

#include "NetWork/NetworkManager.h"
#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/WelcomeScene.h"
#include "engine/Services.h"

#include <utility>

void GameApplication::onLaunch()
{
    NetworkManager::getInstance()->setServerUrl(m_server.address);
    NetworkManager::getInstance()->setCheckMultiplier(m_server.checkMultiplier);
    // What an earlier run's resource update has installed.
    engine::files().addSearchPath(UpdataSystem::downloadDirectory());

    engine::stage().setFrameInterval(1.0 / 60);
    engine::stage().showScene(WelcomeScene::scene());
}

void GameApplication::onBackground()
{
    engine::stage().setSuspended(true);
    if (SoundManager* sound = SoundManager::sharedGameSoundManager(); sound->isOpenMusic) {
        sound->pauseBackgroundMusic();
    }
}

void GameApplication::onForeground()
{
    engine::stage().setSuspended(false);
    // exchange returns the old flag and clears it, so the first foreground event stops here, with
    // the stage running but no music resumed and no request sent.
    if (std::exchange(m_firstForeground, false)) {
        return;
    }
    if (runningSceneIs(SceneTag::Home)) {
        GoldMineSystem::getInstance()->sendGoldMineData();
    }
    if (SoundManager* sound = SoundManager::sharedGameSoundManager(); sound->isOpenMusic) {
        sound->resumeBackgroundMusic();
    }
}
