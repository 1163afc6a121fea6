/*
 * Supplies what the tower types share: choosing a target, leaving the battle, the upgrade
 * countdown and the effects around a site. The target choice walks the monsters of the tower's
 * partition and filters them by range, by exposure and by the rules of the mode. The countdown
 * depends on its order: m_upgradeSeconds is set first, initUpgradeCountdown() shows it and raises
 * m_isUpgrading, isPVPDefceneUpgread() takes seconds off from frame to frame, and endCountdown()
 * resets the shared fields.
 */
#include "battle/towers/Tower.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/Global.h"
#include "app/SoundManager.h"
#include "app/TimeText.h"
#include "app/WidgetHelpers.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 55;
constexpr int kBuilderZ = 56;
constexpr int kCountdownZ = 57;

bool isExposed(const Monster& monster, int towerType)
{
    if (!monster.isVisible() || monster.m_hiddenWay || monster.isDead() || monster.m_state == MonsterState::Hold) {
        return false;
    }
    return (canBeShot(monster) || towerType == TowerType::Engineer) && kTargetField.contains(monster.position());
}

// Underground monsters are barred here in arrow mode alone. Deceleration mode looks at nothing but
// an existing slow, so it takes stealthy monsters too, and findsHidden counts only in turret mode.
bool suitsMode(const Monster& monster, int mode, bool findsHidden)
{
    switch (mode) {
    case TowerType::Arrow: return monster.m_hideMode != HideMode::Underground && !monster.m_stealth;
    case TowerType::Turret: return !monster.m_flying && (!monster.m_stealth || findsHidden);
    case TowerType::Deceleration: return monster.m_slowAmount <= 0;
    default: return !monster.m_stealth;
    }
}

bool isPreferred(const Monster& monster, int mode)
{
    return (mode == TowerType::Arrow && monster.m_flying) || (mode == TowerType::Turret && monster.m_priorityTarget);
}

} // namespace

Tower::Tower()
{
    m_objectKind = SceneObjectKind::Tower;
}

void Tower::clearTargetMonster()
{
    m_targetMonster = nullptr;
    m_isAttacking = false;
    m_attackTimer = 0;
    setState(TowerState::Idle);
}

Monster* Tower::getClosestTarget(int mode) const
{
    Monster* nearest = nullptr;
    Monster* preferred = nullptr;
    // Starts at the range and shrinks with each monster taken, so one exactly at the range is left
    // out.
    auto best = static_cast<float>(m_attackRange);
    // In arrow mode with range 100, a flyer at 80, a walker at 50 and a flyer at 60, listed in
    // that order, give the flyer at 80: the walker shrinks the limit to 50, which rules out the
    // flyer at 60. With the walker listed first, the walker is the answer.
    for (Monster* monster : registry().getMonsterPartition(m_partitionIndex)) {
        const float away = distance(position(), monster->position());
        if (away >= best || !isExposed(*monster, m_towerType) || !suitsMode(*monster, mode, m_skillFlags[0])) {
            continue;
        }
        // A preferred monster wins only if it was the nearest so far, so the order of the list matters.
        if (isPreferred(*monster, mode)) {
            preferred = monster;
        }
        nearest = monster;
        best = away;
    }
    return preferred ? preferred : nearest;
}

Base* Tower::site() const
{
    return battle().siteAt(m_baseIndex);
}

void Tower::loadRangeAndInterval(int level)
{
    m_towerLevel = level;
    const TowerInfo* info = Global::getInstance()->getTowerInfo(m_towerType, level);
    // Assigned afresh, so a bonus that a subclass adds to the range afterwards does not pile up
    // over several loads.
    m_attackRange = info->range;
    m_attackInterval = info->attackInterval;
}

bool Tower::isLeaving() const
{
    return m_towerState == TowerState::Removed || m_towerState == TowerState::Clearing;
}

void Tower::leaveBattle(int finalState)
{
    // The old state decides whether the site is emptied, so it must be read before finalState
    // replaces it. Removed leaves the site untouched.
    if (m_towerState == TowerState::Clearing && site()) {
        site()->clearCreateTower();
    }
    registry().removeObjectFromScene(this);
    m_towerState = finalState;
}

void Tower::initUpgradeCountdown()
{
    if (!m_countdownLabel) {
        m_countdownLabel = makeDigitLabel({}, 0.3f);
        m_countdownLabel->setPosition({0, 60});
        addChild(m_countdownLabel, kCountdownZ);
    }
    m_countdownLabel->setVisible(true);
    updateUpgradeCountdown(m_upgradeSeconds);
    m_isUpgrading = true;
}

void Tower::updateUpgradeCountdown(int seconds)
{
    if (m_countdownLabel) {
        m_countdownLabel->setText(hoursMinutesSecondsText(seconds));
    }
}

bool Tower::isPVPDefceneUpgread()
{
    if (!m_isUpgrading) {
        return false;
    }
    // The clock starts with the first step after initUpgradeCountdown(), and that step normally
    // takes nothing off.
    if (m_upgradeTickMs == 0) {
        m_upgradeTickMs = Global::millisecondNow();
    }
    // Whole seconds only: 2300 ms since the last tick take off 2. Below 1000 ms the tick is left
    // alone, so short frames add up.
    const int seconds = Global::millisecondsSince(m_upgradeTickMs) / 1000;
    if (seconds < 1) {
        return true;
    }
    m_upgradeSeconds -= seconds;
    m_upgradeTickMs = Global::millisecondNow();
    updateUpgradeCountdown(m_upgradeSeconds);
    if (m_upgradeSeconds < 1) {
        upgradeTowerFinsh();
        PVPSystem::getInstance()->sendFinshUpgreadTowerMessage(m_towerKey);
    }
    return true;
}

void Tower::announceUpgrade(int level)
{
    // Replaces whatever time was left, so the callers in LineTower first check that none is.
    m_upgradeSeconds = Global::getInstance()->getTowerInfo(m_towerType, level)->upgradeTime;
    PVPSystem::getInstance()->sendUpgreadTowerMessage(m_pointId, m_towerType, level, m_towerKey, m_rallyPoint);
}

void Tower::endCountdown()
{
    playSound(UiSound::TowerUpgraded);
    m_upgradeSeconds = 0;
    m_upgradeTickMs = 0;
    m_isUpgrading = false;
    m_countdownLabel->setText({});
    m_countdownLabel->setVisible(false);
    hideBuilders();
    playLights();
}

void Tower::addLights(Vec2 place, Armature::EventHandler onFrontEvent)
{
    constexpr std::string_view kLight = "anim_tower_shengjiguangxiao";
    addArmature(*this, {kLight, {}, kAnchorCenter, place, kEffectZ, TowerTag::BackLight});
    // Only the front light carries the handler, so an event arrives once for the pair.
    addArmature(*this, {kLight, {}, kAnchorCenter, place, kEffectZ, TowerTag::FrontLight})
        ->setEventHandler(std::move(onFrontEvent));
    hideLights();
}

void Tower::playLights()
{
    for (const auto& [tag, animation] :
         {std::pair{TowerTag::BackLight, "Animation2"}, std::pair{TowerTag::FrontLight, "Animation1"}}) {
        // A tower that never called addLights() has no such child and shows nothing.
        if (auto* light = childByTag<Armature>(tag)) {
            light->setVisible(true);
            light->play(animation);
        }
    }
}

void Tower::hideLights()
{
    hideChild(*this, TowerTag::BackLight);
    hideChild(*this, TowerTag::FrontLight);
}

void Tower::showScaffold(Vec2 place)
{
    showArmature(*this, {"xiujiandonghua", "Animation1", kAnchorCenter, place, kEffectZ, TowerTag::Scaffold});
}

void Tower::showBuilders(Vec2 scaffoldPlace)
{
    showScaffold(scaffoldPlace);
    const Vec2 place = scaffoldPlace + Vec2{-30, -40};
    showArmature(*this, {"farmer", "farmerAttack_3", kAnchorFoot, place, kBuilderZ, TowerTag::Builder})->setScale(0.3f);
}

void Tower::hideBuilders()
{
    hideChild(*this, TowerTag::Scaffold);
    hideChild(*this, TowerTag::Builder);
}
