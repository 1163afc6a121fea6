/*
 * Trains units that hold a rally point and deals nearby ground monsters out to them. A purchase
 * puts the tower into Attacking; the frame event onAttackEnd then adds a unit and returns the
 * tower to Idle. Monsters are handed out only while it is Idle and not disabled, so none are
 * assigned during training. The site's rally point, copied once in awake(), fixes both the
 * stations and the centre of the search.
 */
#include "battle/towers/InterceptTower.h"

#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/InterceptRole.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle/towers/Squad.h"

#include <algorithm>

using namespace engine;

namespace {

bool takesOrders(const InterceptRole& unit)
{
    return !unit.isDead() && unit.m_state != RoleState::Dazed && unit.m_state != RoleState::Frozen &&
           unit.m_state != RoleState::Asleep;
}

} // namespace

InterceptTower* InterceptTower::create()
{
    return make<InterceptTower>();
}

bool InterceptTower::init()
{
    m_towerType = TowerType::Intercept;
    return true;
}

void InterceptTower::awake()
{
    loadTowerData(m_towerLevel);
    if (const Base* base = site()) {
        m_interceptRally = base->m_rallyPoint;
    }
    registerArmatures("InterceptRole.ExportJson");
    m_armature = addArmature(*this, {"InterceptTower", "towerStand", kAnchorCenter, {}, 50});
    reportEventsTo(m_armature, this);
    // Needs the range from loadTowerData() and the rally point from the site, so it comes after
    // both.
    m_partitionIndex = registry().getPartitionIndex(m_interceptRally, m_attackRange);
}

void InterceptTower::loadTowerData(int level)
{
    loadRangeAndInterval(level);
}

void InterceptTower::setState(int state)
{
    // A second purchase during the training animation is dropped here, since the state is already
    // Attacking.
    if (state == m_towerState || isLeaving()) {
        return;
    }
    m_towerState = state;
    if (state == TowerState::Idle) {
        m_armature->play("towerStand");
    } else if (state == TowerState::Attacking) {
        m_armature->play("towerAttack");
    }
}

void InterceptTower::update(float /*dt*/)
{
    if (m_isDisabled) {
        m_targetMonster = nullptr;
    } else if (isLeaving()) {
        leaveBattle(TowerState::Idle);
    } else if (m_towerState == TowerState::Idle) {
        onRoleUpData();
    }
}

void InterceptTower::onFrameEvent(const std::string& event)
{
    if (event == "onAttackEnd") {
        trainUnit();
        setState(TowerState::Idle);
    }
}

void InterceptTower::trainUnit()
{
    // The station depends on how many units are listed. With the rally point at (100, 200) a lone
    // unit stands on it; a second one moves the first to (80, 190) and takes (120, 190); a third
    // takes (100, 210).
    Vec2 station = m_interceptRally;
    if (m_units.size() == 1) {
        m_units.front()->m_stationPoint = m_interceptRally + Vec2{-20, -10};
        station += {20, -10};
    } else if (m_units.size() == 2) {
        station += {0, 10};
    }
    auto* unit = InterceptRole::create();
    unit->m_homePoint = position() + Vec2{0, -20};
    unit->setPosition(unit->m_homePoint);
    unit->m_tower = this;
    unit->m_stationPoint = station;
    m_units.emplace_back(unit);
    registry().addOjectToScene(unit);
}

void InterceptTower::onRoleUpData()
{
    // Emptied before the early return, so that no pointer from an earlier step stays behind.
    m_candidates.clear();
    if (std::ranges::none_of(m_units, [](InterceptRole* unit) { return !unit->m_blocking && takesOrders(*unit); })) {
        return;
    }
    for (Monster* monster : registry().getMonsterPartition(m_partitionIndex)) {
        if (isWithin(*monster, m_interceptRally, m_attackRange) && !monster->m_flying && canBeIntercepted(*monster)) {
            m_candidates.push_back(monster);
        }
    }
    handOut(m_candidates, m_units, takesOrders);
}

void InterceptTower::onDeleteRole(InterceptRole* unit)
{
    std::erase(m_units, unit);
}
