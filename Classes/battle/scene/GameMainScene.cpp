// Creation of a battle, and its teardown.
#include "battle/scene/GameMainScene.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/SceneTag.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/monsters/Monster.h"
#include "battle/scene/SceneController.h"
#include "battle/scene/Wave.h"
#include "battle_ui/BuildButton.h"
#include "battle_ui/ExpandButton.h"
#include "battle_ui/GameUI.h"
#include "battle_ui/NeutralButton.h"
#include "battle_ui/NewUpdateButton.h"
#include "battle_ui/TowerRange.h"
#include "engine/Engine.h"

namespace {

constexpr int kBarZ = 12;
constexpr int kHudZ = 400;
constexpr int kCloudsZ = 55555;
// On the map.
constexpr int kMarkerZ = 999;
constexpr int kSiteMenuZ = 50000;
constexpr int kExpandButtonTag = 14;
constexpr int kNeutralButtonTag = 15;
constexpr int kTowerRangeTag = 16;

// The shares of a level's gold. Without bosses, the ordinary monsters carry theirs too.
constexpr double kStartShare = 0.2;
// The shares make up the whole gold in both cases: 0.2 + 0.3 + 0.1 + 0.4 with bosses, and 0.2 +
// 0.3 + 0.5 without.
constexpr double kNeutralBossShare = 0.3;
constexpr double kBossShare = 0.1;
constexpr double kMonsterShare = 0.4;
constexpr double kMonsterShareWithoutBosses = 0.5;

template <class T>
T* createHidden()
{
    T* node = T::create();
    node->setVisible(false);
    return node;
}

} // namespace

engine::Scene* GameMainScene::scene(int mode)
{
    auto* scene = engine::make<engine::Scene>();
    scene->setTag(SceneTag::Battle);
    scene->addChild(create(mode));
    return scene;
}

GameMainScene* GameMainScene::create(int mode)
{
    return engine::make<GameMainScene>(mode);
}

GameMainScene::GameMainScene() = default;

GameMainScene::~GameMainScene()
{
    // A newer layer may already have put itself in m_instance, and its pointer must survive the
    // end of this one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

bool GameMainScene::init(int mode)
{
    m_mode = mode;
    // Set before anything is built, since battle() hands out whatever this points to.
    m_instance = this;
    m_chapterId = Global::getInstance()->m_chapter;
    m_levelId = Global::getInstance()->m_level;
    if (mode == GameMode::Attack) {
        engine::Armature* clouds = makeArmature("pvp_yunsankai", "Animation2");
        clouds->setPosition(engine::kScreenCenter);
        addChild(clouds, kCloudsZ);
        initArmyCapacity();
    }

    // The registry and the HUD must exist before the mode's data loads: the loaders add buttons to
    // m_sceneController, and the level steps write lives, coins and time to m_gameUI.
    setSceneController();
    m_gameUI = GameUI::create();
    addChild(m_gameUI, kHudZ);
    m_teachPveDone = Global::getBoolForKey(SettingsKey::TeachCampaign);
    m_teachPvpDone = Global::getBoolForKey(SettingsKey::TeachDefence);
    m_teachPvpAttackDone = Global::getBoolForKey(SettingsKey::TeachAttack);

    switch (mode) {
    case GameMode::Campaign:
        loadSingleData();
        initPVETeach();
        break;
    case GameMode::Defence:
        loadNetworkDefense();
        initPVPTeach();
        break;
    case GameMode::Attack:
        loadNetworkAttack();
        initPVPAttackTeach();
        break;
    default: break;
    }

    startUpdates();
    listenForTouches();
    m_sceneController->m_paused = false;
    SoundManager::sharedGameSoundManager()->playBackgroundMusic(mode == GameMode::Attack ? Music::Attack
                                                                                         : Music::BattlePreparation);
    return true;
}

void GameMainScene::setSceneController()
{
    // Code that ran on after the last battle was cleared may have left objects in a new registry.
    SceneController::getInstance()->clearSceneController();
    m_sceneController = SceneController::getInstance();
    m_sceneController->startScene();
    m_sceneController->m_objectLayer = engine::make<engine::Node>();
    addChild(m_sceneController);
}

void GameMainScene::loadSingleData()
{
    initLevelInfo();
    loadMap(m_chapterId, m_levelId);
    loadTowerButtonInfo();
    loadShelterInfo();
    initBase();
    initSceneButton();
    loadTeleportInfo();
    loadEntranceInfo();
    initUI();
    loadWay();
    loadWayPolygon();
    initTeleport();
    changeWaveInfo();
    initSingleCreateMonster();
    initMarker();
}

// Neither initLevelInfo() nor initAttackLevelInfo() runs for the editor, so m_levelInfo stays
// null.
void GameMainScene::loadNetworkDefense()
{
    loadMap(m_chapterId, m_levelId);
    loadTeleportInfo();
    loadTowerButtonInfo();
    loadShelterInfo();
    initTeleport();
    loadWayPolygon();
    onSetNetWorkDefenseData();
    initBase();
    initSceneButton();
    loadWay();
    initCityzen();
    initGoldPiles();
}

void GameMainScene::loadNetworkAttack()
{
    initAttackLevelInfo();
    loadMap(m_chapterId, m_levelId);
    loadEntranceInfo();
    loadTeleportInfo();
    loadTowerButtonInfo();
    onSetNetWorkDefenseData();
    loadShelterInfo();
    initBase();
    initSceneButton();
    loadWay();
    initTeleport();
    initAttackUI();
    initSendSchedule();
}

void GameMainScene::initLevelInfo()
{
    m_levelInfo = Global::getInstance()->getLevelInfo(m_levelId);
    // For an unknown level the HUD gets no lives, coins or wave number from here, and
    // initCoinValues() returns early too.
    if (!m_levelInfo) {
        return;
    }
    m_battleKind = BattleKind::Campaign;
    m_attackTimeLeft = m_levelInfo->levelTime;
    m_gameUI->setLife(m_levelInfo->lives);
    // 1000 gold gives 200 coins to start with; a fraction is dropped.
    m_gameUI->setCoin(static_cast<int>(m_levelInfo->gold * kStartShare));
    m_gameUI->setCurWave(0);
}

void GameMainScene::initAttackLevelInfo()
{
    DataModel* model = DataModel::getInstance();
    m_battleKind = BattleKind::Attack;
    m_attackTimeLeft = model->m_attackTime;
    // Until the first second has passed, and all through the tutorial.
    m_gameUI->setAtkTime(m_attackTimeLeft);
    // The castle has as many lives as its level, set afresh here so that damage from an earlier
    // attack does not carry over.
    model->m_castleLife = model->m_defenderCastleLevel;
    m_gameUI->setAtkLife(model->m_castleLife);
    m_gameUI->setAtkRes(UserInfo::getInstance()->m_gold);
}

// Splits the level's gold into a coin value per unit, rounded down. The unit totals in DataModel
// must be counted before this runs. A count of zero skips the division and leaves that value as it
// was.
void GameMainScene::initCoinValues(int neutralBosses)
{
    if (!m_levelInfo) {
        return;
    }
    DataModel* model = DataModel::getInstance();
    auto& [monsterCoin, bossCoin, neutralBossCoin] = model->m_coinValues;
    const double gold = m_levelInfo->gold;
    if (neutralBosses > 0) {
        // The share is cut to a whole number first: 1000 gold and 2 neutral bosses give 300 / 2 =
        // 150.
        neutralBossCoin = static_cast<int>(gold * kNeutralBossShare) / neutralBosses;
    }
    const bool hasBosses = model->m_bossUnitTotal > 0;
    if (hasBosses) {
        bossCoin = static_cast<int>(gold * kBossShare / model->m_bossUnitTotal);
    }
    if (model->m_monsterUnitTotal > 0) {
        // With 1000 gold and 40 monsters, one is worth 400 / 40 = 10 when the level has bosses,
        // and 500 / 40, cut to 12, when it has none.
        const double share = hasBosses ? kMonsterShare : kMonsterShareWithoutBosses;
        monsterCoin = static_cast<int>(gold * share / model->m_monsterUnitTotal);
    }
}

void GameMainScene::initSceneButton()
{
    // The expand and neutral menus and the tower range go on the map through the registry, above
    // the marker; the build and update buttons sit on this layer, below the HUD.
    m_expandButton = createHidden<ExpandButton>();
    m_sceneController->addOjectToScene(m_expandButton, kSiteMenuZ, kExpandButtonTag);
    m_buildButton = createHidden<BuildButton>();
    addChild(m_buildButton, kBarZ);
    m_neutralButton = createHidden<NeutralButton>();
    m_sceneController->addOjectToScene(m_neutralButton, kSiteMenuZ, kNeutralButtonTag);
    m_updateButton = createHidden<NewUpdateButton>();
    addChild(m_updateButton, kBarZ);
    m_towerRange = createHidden<TowerRange>();
    m_sceneController->addOjectToScene(m_towerRange, kSiteMenuZ, kTowerRangeTag);
}

void GameMainScene::initMarker()
{
    m_marker = engine::make<engine::Sprite>("choose.png");
    m_marker->setVisible(false);
    // Needs the object layer that setSceneController() made.
    m_sceneController->m_objectLayer->addChild(m_marker, kMarkerZ);
}

void GameMainScene::removePopups(int tag)
{
    removeChildByTag(tag);
    // Touch comes back even when no child carries the tag.
    m_touchEnabled = true;
}

void GameMainScene::clearData()
{
    // A null controller marks a finished teardown, so a second call does nothing.
    if (!m_sceneController) {
        return;
    }
    m_state = BattleState::Cleared;
    // This drops the HUD and the registry from the tree; m_sceneController still holds the
    // registry for the steps below.
    removeAllChildren();
    stopAllActions();
    // The layer lives on until the scene changes, so the cover fills the screen in place of the
    // removed battle.
    auto* cover = engine::make<engine::Sprite>("menubg.jpg");
    cover->setPosition(engine::kScreenCenter);
    addChild(cover);

    DataModel::getInstance()->clearDataModel();
    for (Monster* monster : m_sceneController->m_monsters) {
        m_sceneController->removeObjectFromScene(monster);
    }
    m_sceneController->clearSceneController();
    m_sceneController = nullptr;

    // These lists own their objects, so they are emptied here rather than when the layer is
    // destroyed.
    m_bases.clear();
    m_teleportPoints.clear();
    m_citizens.clear();
    m_touchPoints.clear();
    // This clears the handlers of the whole stage, not just this layer's, so the next scene must
    // register its own after this call.
    engine::stage().removeAllTouchHandlers();
}
