// Putting towers on their sites and taking them off.
#include "battle/scene/GameMainScene.h"

#include "app/DataModel.h"
#include "battle/scene/SceneController.h"
#include "battle/towers/ArrowTower.h"
#include "battle/towers/Base.h"
#include "battle/towers/DecelerationTower.h"
#include "battle/towers/EngineerTower.h"
#include "battle/towers/InterceptTower.h"
#include "battle/towers/TurretTower.h"
#include "battle/towers/UpgradeTower.h"

namespace {

/// Null for an unknown type.
Tower* createOfType(int type)
{
    switch (type) {
    case TowerType::Arrow: return ArrowTower::create();
    case TowerType::Engineer: return EngineerTower::create();
    case TowerType::Turret: return TurretTower::create();
    case TowerType::Deceleration: return DecelerationTower::create();
    case TowerType::Intercept: return InterceptTower::create();
    case TowerType::ArrowStatue:
    case TowerType::EngineerStatue:
    case TowerType::TurretStatue: {
        // The three statues share one class, so the type is stored on the object to tell them
        // apart.
        Tower* statue = UpgradeTower::create();
        statue->m_towerType = type;
        return statue;
    }
    default: return nullptr;
    }
}

Tower* createOnSite(int type, int level, engine::Vec2 point, int site, int pointId)
{
    Tower* tower = createOfType(type);
    // An unknown type passes through as null, and callers that accept such types have to check for
    // it.
    if (tower) {
        tower->setPosition(point);
        tower->m_baseIndex = site;
        tower->m_pointId = pointId;
        tower->m_towerLevel = level;
    }
    return tower;
}

} // namespace

// Gives null for a number outside the list, so callers can pass on an index they have not checked.
// With 12 sites, 0 to 11 are valid.
Base* GameMainScene::siteAt(int site) const
{
    return site >= 0 && site < std::ssize(m_bases) ? m_bases[site].get() : nullptr;
}

void GameMainScene::createTower(int type, int site, engine::Vec2 point, int pointId, int level)
{
    Base* base = siteAt(site);
    // The tower is used below without a null check, so each type let through here must be one that
    // createOfType knows.
    if (!base || type < TowerType::Arrow || type > TowerType::Turret) {
        return;
    }
    Tower* tower = createOnSite(type, level, point, site, pointId);
    m_sceneController->addOjectToScene(tower);
    // The tower joins the scene and its site before buildTowerComplete is called on it.
    base->setTower(tower);
    tower->buildTowerComplete();
}

// Places a tower with its stored level and upgrade progress. Unlike createTower it takes each type
// that createOfType knows, statues included, and quietly does nothing for an unknown type or site.
void GameMainScene::addNeutralTower(int type, int level, engine::Vec2 point, int site, int pointId, int upgradeSeconds,
                                    const std::string& towerKey, int upgradeTickMs, int segment)
{
    Base* base = siteAt(site);
    Tower* tower = base ? createOnSite(type, level, point, site, pointId) : nullptr;
    if (!tower) {
        return;
    }
    // The same index is used for m_bases and m_towerSites, so the two lists must line up. An
    // expand value of 0 or more marks the site as locked.
    const bool locked = DataModel::getInstance()->m_towerSites[site].expand >= 0;
    // Once true this stays true, and statues do not count. initPVPTeach reads it to skip the
    // tutorial for a player who already has a tower, so towers must be added before that call.
    m_towerPlaced = m_towerPlaced || !TowerType::isStatue(type);
    tower->m_chainIndex = segment;
    tower->m_upgradeSeconds = upgradeSeconds;
    tower->m_towerKey = towerKey;
    tower->m_upgradeTickMs = upgradeTickMs;
    m_sceneController->addOjectToScene(tower);
    tower->buildTowerComplete();
    base->setTower(tower);

    // These two types get a neutral button, or the ruined one while the site is locked, and no
    // tower info is set on the site.
    if (type == TowerType::Deceleration || type == TowerType::Intercept) {
        base->setButtonInfo(BaseTouchState::Idle, locked ? BaseButtonType::RuinedNeutral : BaseButtonType::Neutral);
        return;
    }
    base->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Tower);
    base->setTowerInfo(type, level, site);
    // The two branch levels are kept on the site as 1 and 2. Other levels leave m_branch as it
    // was.
    if (level == TowerLevel::FirstBranch || level == TowerLevel::SecondBranch) {
        base->m_branch = level == TowerLevel::FirstBranch ? 1 : 2;
    }
}

void GameMainScene::removeTower(int site)
{
    Base* base = siteAt(site);
    if (base && base->m_tower) {
        // The tower has to be told first, while the site still refers to it. An empty or unknown
        // site is left alone.
        base->m_tower->setState(TowerState::Removed);
        base->clearCreateTower();
        base->m_spent = 0;
    }
}

std::string GameMainScene::getTowerKey(int site) const
{
    const Base* base = siteAt(site);
    // Gives an empty string when there is no such site or no tower on it.
    return base && base->m_tower ? base->m_tower->m_towerKey : std::string();
}
