/*
 * Takes the player from the start screen to the login, by way of a forced update if there is one.
 * After a short delay checkStart loads the hero and monster tables, waits for a network and then
 * either logs in again or asks for the current version. updateUI receives the outcome and offers
 * the login or the update button. A started update reports back through showUpdateProgress,
 * showUpdateButton and displayLandButton, and onNextScene requests what the next screen needs.
 */
#include "app/WelcomeScene.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/ProtocolManager.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/Global.h"
#include "app/JsonParse.h"
#include "app/LevelId.h"
#include "app/LoginLayer.h"
#include "app/SettingsKey.h"
#include "app/Upgrade.h"
#include "app/UserInfo.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float StartCheckDelay = 1;
constexpr float NetworkPollSeconds = 3;
/// Any other update type is a full package.
constexpr int ResourceUpdate = 2;
constexpr int UpdateLayerZ = 5555;

} // namespace

bool WelcomeScene::init()
{
    registerArmatures("loading.ExportJson");
    SoundManager* sound = SoundManager::sharedGameSoundManager();
    // The manager's present value is passed as the fallback. Both switches must be set before the
    // welcome sound below, because playEffect checks isOpenEffect.
    sound->isOpenMusic = Global::getBoolForKey(SettingsKey::Music, sound->isOpenMusic);
    sound->isOpenEffect = Global::getBoolForKey(SettingsKey::Effects, sound->isOpenEffect);
    setTag(SceneTag::Welcome);

    auto* background = make<Sprite>("langbg.png");
    background->setPosition(kScreenCenter);
    addChild(background);

    Widget* layout = addLayout(this, "UI_Land.ExportJson");
    m_offlineNote = layout->find("Image_offline");
    m_updateImage = layout->find("Image_6");
    // The image and the progress bar stay hidden until updateUI meets a forced update.
    m_updateImage->setVisible(false);
    m_progressBar = layout->find<LoadingBar>("ProgressBar");
    m_progressBar->setPercent(0);
    m_progressBar->setVisible(false);

    UpdataSystem::getInstance()->readResourceVersions();
    playSound(UiSound::Welcome);
    after(StartCheckDelay, [this] { checkStart(); });
    return true;
}

void WelcomeScene::checkStart()
{
    // This method runs again on each network poll, so a filled map is the sign that its table has
    // been read and need not be loaded twice.
    if (Global::getInstance()->m_heroMap.empty()) {
        JsonParse::readHeroJson();
        SoundManager::sharedGameSoundManager()->onLoadingRoleEffect();
    }
    if (Global::getInstance()->m_monsterMap.empty()) {
        JsonParse::readMonsterJson();
    }

    const bool online = UserInfo::getInstance()->m_isNetworking;
    m_offlineNote->setVisible(!online);
    if (!online) {
        // The flag is refreshed before the whole check is repeated, so while the device is offline
        // this goes on every 3 seconds and continues by itself once a network is found.
        after(NetworkPollSeconds, [this] {
            UserInfo::getInstance()->getNetWorking();
            checkStart();
        });
    } else if (LoginSystem::getInstance()->m_reloginPending) {
        // A pending re-login goes straight to the login request and skips the version check.
        LoginSystem::getInstance()->onSendLogicclientloginloginRequest();
    } else {
        UpdataSystem::getInstance()->sendVersionMessage();
    }
}

void WelcomeScene::updateUI(bool isUpdate, bool isForced, int updateType, const std::string& downloadUrl,
                            const std::string& versionUrl, const std::string& md5)
{
    m_updateType = updateType;
    // An update that is offered but not forced is passed over, and the login starts as if there
    // were none.
    if (!isUpdate || !isForced) {
        newLoginButton();
        return;
    }
    // Kept in members because the player may press the button again after a failed download, and
    // startUpdate needs them each time.
    m_downloadUrl = downloadUrl;
    m_versionUrl = versionUrl;
    m_md5 = md5;
    m_updateImage->setVisible(true);
    m_progressBar->setVisible(true);
    showUpdateButton();
}

void WelcomeScene::showUpdateButton()
{
    // The button is built once. After a failed download the same item is shown again, with the bar
    // set back to 0.
    if (!m_updateItem) {
        auto* pressed = make<Sprite>("land_update.png");
        pressed->setScale(1.1f);
        m_updateItem =
            make<MenuItem>(make<Sprite>("land_update.png"), pressed, nullptr, [this](MenuItem&) { startUpdate(); });
        m_updateItem->setPosition({0, -100});

        auto* menu = make<Menu>();
        menu->setPosition(kScreenCenter);
        menu->addChild(m_updateItem);
        addChild(menu, 0, PopupTag::UpdateMenu);
    }
    showUpdateProgress(0);
    setUpdateButtonOffered(true);
}

void WelcomeScene::setUpdateButtonOffered(bool offered)
{
    if (m_updateItem) {
        m_updateItem->setVisible(offered);
        m_updateItem->setEnabled(offered);
    }
}

void WelcomeScene::showUpdateProgress(int percent)
{
    m_progressBar->setPercent(static_cast<float>(percent));
}

void WelcomeScene::startUpdate()
{
    setUpdateButtonOffered(false);
    // A failed attempt leaves its layer here, with the error text on it. It has to go before the
    // next one takes the same tag.
    removeChildByTag(PopupTag::Update);

    Upgrade* update = Upgrade::create();
    update->m_packageUrl = m_downloadUrl;
    update->m_versionFileUrl = m_versionUrl;
    update->m_md5String = m_md5;
    // Must be set before initDownloadDir, which chooses the folder by it.
    update->m_isApk = m_updateType != ResourceUpdate;
    update->initDownloadDir();
    // Added under its tag before the download starts, so that displayLandButton can find and
    // remove it when the download ends.
    addChild(update, UpdateLayerZ, PopupTag::Update);
    update->upgrade();
}

void WelcomeScene::displayLandButton()
{
    m_updateImage->setVisible(false);
    m_progressBar->setVisible(false);
    setUpdateButtonOffered(false);
    removeChildByTag(PopupTag::Update);
    newLoginButton();
}

void WelcomeScene::newLoginButton()
{
    UserInfo* user = UserInfo::getInstance();
    // Store players get no login form: the host's answer arrives later through
    // UserInfo::handOverStoreLogin, and UserInfo::update sends the request. Players of other
    // channels sign in on the layer.
    if (user->m_channelId == UserInfo::StoreChannel) {
        user->onLoginLumora();
    } else {
        addChild(LoginLayer::create(), 0, PopupTag::Login);
    }
}

void WelcomeScene::onNextScene()
{
    SoundManager::sharedGameSoundManager()->onLoadingBulletEffect();
    ProtocolManager::sharedProtocolManager()->onRegisterNoNeedResopnseMession(MessageId::LogoutRequest, nullptr);
    SoundManager::sharedGameSoundManager()->onLoadingMonsterEffect();

    // An existing account only asks for its gold mine data. A new one is set up for the first
    // campaign level, and this must be done before the stamina request, whose reply depends on the
    // game mode.
    if (!UserInfo::getInstance()->m_isNew) {
        GoldMineSystem::getInstance()->sendGoldMineData();
        return;
    }
    Global* global = Global::getInstance();
    global->m_chapter = 0;
    global->m_level = LevelId::First;
    // A re-login may come from a PvP screen, and in another mode the stamina reply starts nothing.
    global->m_gameMode = GameMode::Campaign;
    HeartSystem::getInstance()->sendUseHeartRequest(false);
}
