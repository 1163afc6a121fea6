/*
 * Fights through a squad of soldiers that gathers at a rally point. The state Attacking opens the
 * door; the body's onAttack event then returns the tower to Idle and creates the squad. In Idle
 * and Frozen, each step hands monsters near the rally point to soldiers who can take orders. An
 * empty m_soldiers is what lets the door open again, so disbandSquad() clears it when the tower is
 * sold or captured, or when a new level calls for a fresh squad.
 */
#include "battle/towers/EngineerTower.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/Global.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/EngineerRole.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle/towers/Squad.h"
#include "battle_ui/GameUI.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kSquadSize = 3;
constexpr int kLargerSquadSkill = 4;
constexpr std::size_t kLargestFormation = 6;

/// Where soldier `index` stands in a squad of four to six.
Vec2 formationOffset(std::size_t index, std::size_t squadSize)
{
    constexpr std::array<Vec2, kLargestFormation> kPlaces{
        {{-15, 10}, {15, 10}, {-15, -12}, {15, -12}, {-15, 0}, {15, 0}}};
    // In a squad of five the last soldier stands in the middle. With six, the fifth and sixth take
    // (-15, 0) and (15, 0) instead.
    return squadSize == 5 && index == 4 ? Vec2{} : kPlaces[index];
}

// A soldier still regrouping is passed over, so that a moved rally point is not overruled at once
// by a new monster.
bool takesOrders(const EngineerRole& soldier)
{
    const int state = soldier.m_state;
    return !soldier.m_regrouping && state != RoleState::Dead && state != RoleState::Dazed &&
           state != RoleState::Frozen && state != RoleState::Asleep;
}

void noteRallyMoved()
{
    if (battleModeIs(BattleMode::Defence)) {
        PVPSystem::getInstance()->m_soldiersChanged = true;
    }
}

} // namespace

EngineerTower* EngineerTower::create()
{
    return make<EngineerTower>();
}

bool EngineerTower::init()
{
    m_towerType = TowerType::Engineer;
    return true;
}

void EngineerTower::awake()
{
    // Must come before takeRallyPoint(), which measures against m_attack.
    loadTowerData(m_towerLevel);
    takeRallyPoint();
    startBuilding();
}

void EngineerTower::loadTowerData(int level)
{
    loadRangeAndInterval(level);
    // Here m_attack is used as a distance: how far the rally point may lie from the tower.
    m_attack = Global::getInstance()->getTowerInfo(m_towerType, level)->attack;
}

void EngineerTower::takeRallyPoint()
{
    const Base* base = site();
    if (!base) {
        return;
    }
    m_rallyPoint = base->m_rallyPoint;
    // A point of (0, 0) means that none was chosen, so the site's default is taken. A chosen point
    // is kept only within reach: with m_attack 150, one that lies 200 away gives way to the
    // default.
    if (m_rallyPoint == Vec2{}) {
        m_rallyPoint = base->m_defaultRallyPoint;
        noteRallyMoved();
    } else if (isOutOfRange(*this, m_rallyPoint, m_attack)) {
        m_rallyPoint = base->m_defaultRallyPoint;
    }
}

void EngineerTower::buildTowerComplete()
{
    m_armature = addArmature(*this, {.name = "engineerTower", .place = {10, -25}});
    reportEventsTo(m_armature, this);
    playBody("stand");
    addLights({-10, 40}, [this](const std::string& event) { onFrameEvent(event); });
    presentNewTower();
    // Elsewhere it is the end of the lights that opens the door.
    if (battleModeIs(BattleMode::Defence) && !m_isUpgrading) {
        setState(TowerState::Attacking);
    }
}

void EngineerTower::playBody(const char* action)
{
    // The armature is null until buildTowerComplete() has run. At level 2, "stand" plays
    // "engineerTower2stand".
    if (m_armature) {
        m_armature->play(format("engineerTower%d%s", m_towerLevel, action));
    }
}

void EngineerTower::setState(int state)
{
    const bool ruined = m_towerState == TowerState::Ruined;
    // A ruined tower accepts no state but Removed, so callers can't count on setState() having
    // taken effect.
    if (state == m_towerState || isLeaving() || (ruined && state != TowerState::Removed)) {
        return;
    }
    m_towerState = state;
    if (state == TowerState::Attacking) {
        playSound(BulletSound::BarracksDoor, SoundTable::Bullet);
        playBody("attack");
    } else if (state == TowerState::Idle) {
        playBody("stand");
    } else if (state == TowerState::Upgrading) {
        playBody("stand");
        // When this returns true the old squad is dismissed and the loop below finds nobody;
        // otherwise the soldiers stay and are raised to the new level.
        if (presentNewLevel()) {
            disbandSquad();
        }
        for (EngineerRole* soldier : m_soldiers) {
            soldier->onUpLevel(m_towerLevel);
        }
    }
}

void EngineerTower::step(float dt)
{
    if (stepWeakening(dt)) {
        for (EngineerRole* soldier : m_soldiers) {
            soldier->m_attackPenalty = 0;
        }
    }
    if (m_towerState == TowerState::Idle) {
        engineerUpData();
    } else if (m_towerState == TowerState::Upgrading) {
        // Upgrading lasts until the next step only, as its work is done on entering the state.
        setState(TowerState::Idle);
    } else if (m_towerState == TowerState::Frozen) {
        // The soldiers still receive targets while the tower itself is frozen.
        engineerUpData();
        if (stepFreeze(dt)) {
            setState(TowerState::Idle);
        }
    }
}

void EngineerTower::onFrameEvent(const std::string& event)
{
    if (event == "onAttack") {
        setState(TowerState::Idle);
        playSound(RoleSound::SoldiersOut, SoundTable::Role);
        // setState() above refuses to leave Ruined, so this check still sees it and no squad comes
        // out of a ruin.
        if (m_towerState != TowerState::Ruined) {
            onCreateEngineerRole();
        }
    } else if (event == "effectsEnd") {
        hideLights();
        // The lights of one upgrade may end when the countdown of the next has begun.
        if (m_soldiers.empty() && !m_isUpgrading) {
            setState(TowerState::Attacking);
        }
    }
}

void EngineerTower::onCreateEngineerRole()
{
    // Keeps a second opening of the door from adding another squad.
    if (!m_soldiers.empty()) {
        return;
    }
    int size = kSquadSize;
    // Extra soldiers need both the first branch and a statue level of at least 4; a missing statue
    // level counts as 0. A skill count of 2 makes a squad of 5.
    if (m_towerLevel == TowerLevel::FirstBranch && statueLevel(m_towerType).value_or(0) >= kLargerSquadSkill) {
        size += Global::getInstance()->getTowerSkillInfo(m_towerType, kLargerSquadSkill)->count;
    }
    for (int number = 1; number <= size; ++number) {
        auto* soldier = EngineerRole::create();
        soldier->m_homePoint = position() + Vec2{0, -20};
        soldier->setPosition(soldier->m_homePoint);
        soldier->m_tower = this;
        soldier->m_level = m_towerLevel;
        soldier->m_stationPoint = m_rallyPoint;
        soldier->m_groupIndex = number;
        registry().addOjectToScene(soldier);
        m_soldiers.emplace_back(soldier);
        // Called after each soldier, it does nothing for the first three. From the fourth on it
        // places the whole squad anew, since the places depend on the size.
        setAddRoleStartPoint();
    }
    playSound(RoleSound::SoldiersOut, SoundTable::Role);
}

void EngineerTower::setAddRoleStartPoint()
{
    const std::size_t size = m_soldiers.size();
    // Up to three soldiers keep the rally point itself as their station. Above six, kPlaces would
    // be read past its end.
    if (size <= kSquadSize || size > kLargestFormation) {
        return;
    }
    for (std::size_t index = 0; index < size; ++index) {
        m_soldiers[index]->m_stationOffset = formationOffset(index, size);
        m_soldiers[index]->m_stationPoint = m_rallyPoint + m_soldiers[index]->m_stationOffset;
    }
}

void EngineerTower::setRoleStartPoint(Vec2 point)
{
    noteRallyMoved();
    m_rallyPoint = point;
    for (EngineerRole* soldier : m_soldiers) {
        // Each soldier keeps his place in the formation. The dead get the new station too, but
        // only the living are sent there and drop their targets.
        soldier->m_stationPoint = point + soldier->m_stationOffset;
        if (!soldier->isDead()) {
            soldier->m_regrouping = true;
            soldier->setState(RoleState::Stand);
            soldier->releaseTarget();
        }
    }
}

void EngineerTower::engineerUpData()
{
    bool anyFree = false;
    for (EngineerRole* soldier : m_soldiers) {
        if (m_weakenRatio > 0 && soldier->m_attackPenalty == 0) {
            soldier->m_attackPenalty = m_weakenRatio;
        }
        if (!soldier->isDead()) {
            soldier->setVisible(true);
        }
        // A soldier who is blocking a monster counts only while dazed, any other while alive. One
        // match is enough to start the search; takesOrders() then decides who really gets a
        // target.
        anyFree = soldier->m_blocking ? soldier->m_state == RoleState::Dazed : !soldier->isDead();
        if (anyFree) {
            break;
        }
    }
    if (anyFree) {
        findCandidates();
        handOut(m_candidates, m_soldiers, takesOrders);
    }
}

void EngineerTower::findCandidates()
{
    m_candidates.clear();
    // Burrowers come first: only a soldier can bring them up.
    for (const bool underground : {true, false}) {
        for (Monster* monster : registry().getMonsterPartition(m_partitionIndex)) {
            // Each monster fits just one of the two passes. Flying ones are left out of the
            // second, and the distance is measured from the rally point, not from the tower.
            if ((monster->m_hideMode == HideMode::Underground) == underground && (underground || !monster->m_flying) &&
                isWithin(*monster, m_rallyPoint, m_attackRange) && monster->isVisible() && canBeIntercepted(*monster)) {
                m_candidates.push_back(monster);
            }
        }
    }
}

void EngineerTower::disbandSquad()
{
    // The exchange empties m_soldiers before the loop, so whatever is called from it already sees
    // a tower without a squad.
    for (EngineerRole* soldier : std::exchange(m_soldiers, {})) {
        soldier->setState(RoleState::Dead);
        soldier->releaseTarget();
        registry().removeObjectFromScene(soldier);
    }
}

void EngineerTower::onSold()
{
    disbandSquad();
    if (battleModeIs(BattleMode::Defence) && site()) {
        // Back to (0, 0), so that the next tower on this site starts from the default rally point.
        site()->m_rallyPoint = {};
    }
    LineTower::onSold();
}

void EngineerTower::setDamageState(int mode)
{
    LineTower::setDamageState(mode);
    if (mode == TowerDamage::Captured) {
        disbandSquad();
    }
}

void EngineerTower::onEndDamage()
{
    LineTower::onEndDamage();
    playBody("stand");
    // After a capture the squad is gone and the door opens for a new one; soldiers who are still
    // there simply carry on.
    if (m_soldiers.empty()) {
        setState(TowerState::Attacking);
    }
}
