/*
 * Runs a statue that begins as a bare pedestal at level 0 and rises to level 1 once enough
 * finished towers of its line stand. The pictures are built in awake, which also resumes an
 * upgrade that still has seconds left; from then on update keeps testing for the first level,
 * while setState and upgradeTowerFinsh open and close the later upgrades. In the defence editor
 * the level is also written to SingleSystem's statue map, so it has to be recorded again after a
 * change.
 */
#include "battle/towers/UpgradeTower.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/DataModel.h"
#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTowersToUnlock = 2;

} // namespace

UpgradeTower* UpgradeTower::create()
{
    return make<UpgradeTower>();
}

bool UpgradeTower::init()
{
    m_towerLevel = 0;
    return true;
}

// Turns the statue's type back into the type of the towers it serves, which is why the result can
// be compared with an ordinary tower's m_towerType.
int UpgradeTower::line() const
{
    return m_towerType - TowerType::statueOf(0);
}

void UpgradeTower::awake()
{
    auto* pedestal = make<Sprite>(format("upgradeTower_%d_0.png", line()));
    addChild(pedestal);
    m_statuePicture = make<Sprite>(format("upgradeTower_%d.png", line()));
    m_statuePicture->setAnchor(kAnchorFoot);
    m_statuePicture->setY(-pedestal->contentSize().height / 2);
    addChild(m_statuePicture);
    m_armature = addArmature(*this, {"anim_tower_shengxiang", {}, kAnchorCenter, {0, 110}});
    addLights({0, 20}, [this](const std::string& event) { onFrameEvent(event); });
    showStatue(m_towerLevel > 0);

    if (!battleModeIs(BattleMode::Defence)) {
        return;
    }
    // With seconds still left, setState does not announce the upgrade a second time.
    if (m_upgradeSeconds > 0) {
        initUpgradeCountdown();
        setState(TowerState::Upgrading);
    } else if (m_towerLevel == 0) {
        checkTowerUpgrade();
    }
    recordLevel();
}

void UpgradeTower::showStatue(bool shown)
{
    m_statuePicture->setVisible(shown);
    m_armature->setVisible(shown);
    if (shown) {
        m_armature->play(format("Animation%d", m_towerLevel));
    }
}

void UpgradeTower::recordLevel() const
{
    SingleSystem::getInstance()->m_statueMap[m_towerType] = {m_towerType, m_towerLevel};
}

void UpgradeTower::update(float /*dt*/)
{
    if (m_towerLevel == 0) {
        checkTowerUpgrade();
    }
    isPVPDefceneUpgread();
}

void UpgradeTower::checkTowerUpgrade()
{
    const auto finished = std::ranges::count_if(registry().m_towers, [this](const Tower* tower) {
        // A tower with upgrade seconds left does not count yet.
        return tower->m_towerType == line() && tower->m_upgradeSeconds == 0;
    });
    if (finished < kTowersToUnlock) {
        return;
    }
    m_towerLevel = 1;
    // Arrow is the first line and has slot 0.
    DataModel::getInstance()->m_statueLevels.at(line() - TowerType::Arrow) = m_towerLevel;
    playLights();
    showStatue(true);
    // Anywhere else the statue is not the player's own.
    if (battleModeIs(BattleMode::Defence)) {
        PVPSystem::getInstance()->sendUpgreadTowerMessage(m_pointId, m_towerType, m_towerLevel, m_towerKey, {});
        recordLevel();
    }
}

void UpgradeTower::setState(int state)
{
    // The exchange stores the new state before the test, so other states are kept too, but the
    // work below runs only on entering Upgrading, not on a repeat.
    if (std::exchange(m_towerState, state) == state || state != TowerState::Upgrading) {
        return;
    }
    showStatue(false);
    if (m_upgradeSeconds <= 0) {
        announceUpgrade(m_towerLevel + 1);
        initUpgradeCountdown();
    }
    showBuilders({0, 10});
}

void UpgradeTower::upgradeTowerFinsh()
{
    // Without this guard, a call while no upgrade runs would still raise the level.
    if (!m_isUpgrading) {
        return;
    }
    endCountdown();
    setState(TowerState::Idle);
    // The level must rise before the next two calls, which read it: going from 1 to 2 records 2
    // and plays Animation2.
    ++m_towerLevel;
    recordLevel();
    showStatue(true);
}

void UpgradeTower::setChooseState()
{
    m_isChosen = true;
    setHighlight(m_statuePicture, true);
}

void UpgradeTower::cancleChooseState()
{
    m_isChosen = false;
    setHighlight(m_statuePicture, false);
}

void UpgradeTower::onFrameEvent(const std::string& event)
{
    if (event == "effectsEnd") {
        hideLights();
    }
}
