/*
 * Builds the campaign map screen from one map layer, over which the level panel and the result of
 * a sweep are laid as tagged children. Changes of stamina, gold and diamonds are passed on to the
 * map layer, so init has to create it before they are called.
 */
#include "campaign/WorldMapScene.h"

#include "app/Global.h"
#include "app/JsonParse.h"
#include "app/LevelId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "battle_ui/GameResultLayer.h"
#include "campaign/LevelInsLayer.h"
#include "campaign/WorldMapLayer.h"

namespace {

// The result is one step higher, so that it covers a level panel that is still open beneath it.
constexpr int kLevelPanelZ = 20;
constexpr int kSweepResultZ = 21;

} // namespace

WorldMapScene* WorldMapScene::createScene(bool popInfo, int level)
{
    return engine::make<WorldMapScene>(popInfo, level);
}

bool WorldMapScene::init(bool popInfo, int level)
{
    // The level table lives in Global and outlasts the scene, so a later visit finds it filled and
    // skips the reading.
    if (Global::getInstance()->m_levelMap.empty()) {
        JsonParse::readLevelJson();
    }
    setTag(SceneTag::WorldMap);
    m_mapLayer = WorldMapLayer::create(popInfo, level);
    addChild(m_mapLayer);
    if (popInfo) {
        popLevelInfo(level);
    }
    SoundManager::sharedGameSoundManager()->playBackgroundMusic(Music::WorldMap);
    return true;
}

void WorldMapScene::popLevelInfo(int level)
{
    if (level >= LevelId::First && level <= LevelId::LastCampaign) {
        addChild(LevelInsLayer::create(level), kLevelPanelZ, PopupTag::LevelPanel);
    }
}

void WorldMapScene::changeTili(int stamina)
{
    m_mapLayer->setTiLi(stamina);
}

void WorldMapScene::changeCoin(int delta)
{
    // The current gold comes from the account here, whereas changeDiamonds is told the current
    // amount by its caller.
    m_mapLayer->setCoin(UserInfo::getInstance()->m_gold, delta);
}

void WorldMapScene::changeDiamonds(int current, int delta)
{
    m_mapLayer->setDiamonds(current, delta);
}

void WorldMapScene::onEndGame(int gold, int stars, int itemId, int heroExp, int secondHeroExp)
{
    addChild(GameResultLayer::create(0, stars, gold, itemId, heroExp, secondHeroExp, true), kSweepResultZ,
             PopupTag::SweepResult);
    // The lookup by tag gives null when no panel is open, and then there is nothing to refresh.
    if (auto* panel = childByTag<LevelInsLayer>(PopupTag::LevelPanel)) {
        panel->updateSweep();
    }
    changeCoin(gold);
    changeTili(UserInfo::getInstance()->m_stamina);
}
