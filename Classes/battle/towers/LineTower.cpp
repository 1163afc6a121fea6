/*
 * Runs what the player-built towers have in common and leaves their own work to step(). Each frame
 * update() first lets a sold tower go, then holds back one that is unfinished, ruined or counting
 * down, and otherwise calls step(). An upgrade in the defence editor runs from announceUpgrade()
 * through the countdown to upgradeTowerFinsh(), which sets the state in which work resumes. The
 * freeze and weakening counters move only when a subclass advances them from its step().
 */
#include "battle/towers/LineTower.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/DataModel.h"
#include "app/MapLookup.h"
#include "app/SoundManager.h"
#include "battle/monsters/Monster.h"
#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"

using namespace engine;

namespace {

constexpr float kReplayedRuinSeconds = 5;
constexpr float kLongestAttackSeconds = 5;

} // namespace

std::optional<int> LineTower::statueLevel(int towerType)
{
    if (battleModeIs(BattleMode::Attack)) {
        return DataModel::getInstance()->m_statueLevels.at(towerType - TowerType::Arrow);
    }
    const StatueData* statue = findIn(SingleSystem::getInstance()->m_statueMap, TowerType::statueOf(towerType));
    return statue ? std::optional(statue->statueLevel) : std::nullopt;
}

void LineTower::update(float dt)
{
    // The countdown advances inside isPVPDefceneUpgread(), which is tested last, so it gets no
    // step while the tower is ruined. It still returns true in the frame that ends the countdown,
    // so step() first runs a frame later.
    if (isLeaving()) {
        onSold();
    } else if (isUnfinishedInAttack() || m_towerState == TowerState::Ruined || isPVPDefceneUpgread()) {
        m_targetMonster = nullptr;
    } else {
        step(dt);
    }
}

void LineTower::onSold()
{
    leaveBattle(TowerState::Idle);
}

bool LineTower::isUnfinishedInAttack() const
{
    return m_upgradeSeconds > 0 && battleModeIs(BattleMode::Attack);
}

void LineTower::setChooseState()
{
    m_isChosen = true;
    setHighlight(m_armature, true);
}

void LineTower::cancleChooseState()
{
    m_isChosen = false;
    setHighlight(m_armature, false);
}

void LineTower::showBody(bool shown)
{
    if (m_armature) {
        m_armature->setVisible(shown);
    }
}

bool LineTower::startBuilding()
{
    if (isUnfinishedInAttack()) {
        showScaffold({});
        return true;
    }
    // While the editor's list holds towers, a new tower is one of those being put back.
    if (!battleModeIs(BattleMode::Defence) || battle().m_gameUI->m_towerListShown) {
        return false;
    }
    // Zero seconds and no key mark a newly placed tower that must still be announced. With a key
    // the server knows it already, and zero seconds mean that it is finished.
    if (m_upgradeSeconds == 0 && m_towerKey.empty()) {
        announceUpgrade(m_towerLevel);
    } else if (m_upgradeSeconds <= 0) {
        m_upgradeSeconds = 0;
        return false;
    }
    // setState() may itself call presentNewLevel(); a time above zero keeps that from announcing
    // the same upgrade again.
    setState(TowerState::Upgrading);
    initUpgradeCountdown();
    return true;
}

void LineTower::presentNewTower()
{
    if (m_isUpgrading || isUnfinishedInAttack()) {
        showBody(false);
    } else if (!battleModeIs(BattleMode::Defence)) {
        playLights();
    }
    if (battleModeIs(BattleMode::Campaign)) {
        playSound(UiSound::TowerBuilt);
    }
}

bool LineTower::presentNewLevel()
{
    if (!battleModeIs(BattleMode::Defence)) {
        playSound(BulletSound::TowerLevelUp, SoundTable::Bullet);
        playLights();
        return false;
    }
    playSound(UiSound::TowerBuilt);
    showBuilders({});
    m_upgradeSeconds = std::max(m_upgradeSeconds, 0);
    // Level 1 is announced by startBuilding(), and time left means an upgrade already under way.
    // Only a tower with no time left at level 2 or more starts a new countdown here.
    if (m_towerLevel <= 1 || m_upgradeSeconds > 0) {
        return false;
    }
    announceUpgrade(m_towerLevel);
    initUpgradeCountdown();
    showBody(false);
    return true;
}

void LineTower::upgradeTowerFinsh()
{
    // The flag is raised only where the countdown label exists, and endCountdown() uses that label
    // without a check.
    if (!m_isUpgrading) {
        return;
    }
    endCountdown();
    showBody(true);
    setState(stateAfterCountdown());
}

bool LineTower::stepWeakening(float dt)
{
    if (m_weakenTime <= 0 && m_weakenRatio <= 0) {
        return false;
    }
    m_weakenTime -= dt;
    if (m_weakenTime > 0) {
        return false;
    }
    // With both figures at zero the test at the top fails, so the end is reported just once.
    m_weakenTime = 0;
    m_weakenRatio = 0;
    removeChildByTag(TowerTag::Weakening);
    return true;
}

bool LineTower::stepFreeze(float dt)
{
    m_targetMonster = nullptr;
    // Counts on from wherever the timer stands, so a freeze must begin with it at zero;
    // TurretTower::setState() sees to that.
    m_attackTimer += dt;
    if (m_attackTimer < m_frozenTime) {
        return false;
    }
    m_attackTimer = 0;
    removeChildByTag(TowerTag::Ice);
    return true;
}

int LineTower::weakened(float damage) const
{
    // The cast cuts off the fraction: 50 weakened by 0.25 gives 37.5 and so 37.
    return static_cast<int>(damage - m_weakenRatio * damage);
}

void LineTower::watchAttack(float dt)
{
    m_attackWaitTime += dt;
    if (m_attackWaitTime >= kLongestAttackSeconds) {
        m_attackWaitTime = 0;
        m_isAttacking = false;
    }
}

void LineTower::rememberTarget()
{
    m_lastTargetX = m_targetMonster->x();
    m_lastTargetY = m_targetMonster->y();
}

Vec2 LineTower::takeAimPoint()
{
    if (m_targetMonster) {
        return m_targetMonster->position();
    }
    return {std::exchange(m_lastTargetX, 0), std::exchange(m_lastTargetY, 0)};
}

void LineTower::setDamageState(int mode)
{
    if (isLeaving()) {
        return;
    }
    m_towerState = TowerState::Ruined;
    m_targetMonster = nullptr;
    removeChildByTag(TowerTag::Weakening);
    removeChildByTag(TowerTag::Ice);
    removeChildByTag(TowerTag::Smoke);
    addSmoke(addArmature(*this, {.name = "pvp_yan1", .animation = "Animation2", .tag = TowerTag::Smoke}));
    showRuin(*m_armature, 1);
    if (mode == TowerDamage::Replayed) {
        after(kReplayedRuinSeconds, [this] { onEndDamage(); });
    }
}

void LineTower::addSmoke(Armature* smoke)
{
    smoke->setPosition({40, 40});
    smoke->setZOrder(-1);
}

void LineTower::onEndDamage()
{
    // A tower sold during the ruin keeps its leaving state. The field is written directly because
    // TurretTower::setState() accepts only Removed from a ruined tower.
    if (m_towerState == TowerState::Ruined) {
        m_towerState = TowerState::Idle;
    }
    m_armature->run(act::tintTo(1, kWhite));
    hideChild(*this, TowerTag::Smoke);
}
