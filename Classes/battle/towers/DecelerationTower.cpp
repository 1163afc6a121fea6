/*
 * Lets an operator on a neutral building throw slowing shots at one monster after another. awake()
 * shows only the building; update() adds the operator when the state is Created and moves on to
 * Idle. Idle looks for a target, Attacking times the throws, and the shot leaves when the
 * operator's animation reports onAttack. The slow itself travels in the bullet's fields and is
 * applied on its arrival.
 */
#include "battle/towers/DecelerationTower.h"

#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Bullet.h"

using namespace engine;

namespace {

constexpr int kSlowPercent = 50;
constexpr float kSlowSeconds = 5;
constexpr int kShotZ = 5555;

} // namespace

DecelerationTower* DecelerationTower::create()
{
    return make<DecelerationTower>();
}

bool DecelerationTower::init()
{
    m_towerType = TowerType::Deceleration;
    return true;
}

void DecelerationTower::awake()
{
    registerArmatures("DecelerationRole.ExportJson");
    m_armature = addArmature(*this, {"DecelerationTower", "stand", kAnchorCenter});
    reportEventsTo(m_armature, this);
    loadTowerData(m_towerLevel);
    // Uses m_attackRange, so it has to follow loadTowerData().
    m_partitionIndex = registry().getPartitionIndex(position(), m_attackRange);

    auto* circle = make<CircleOutline>(m_attackRange);
    circle->setOpacity(110);
    addChild(circle, -1);
}

void DecelerationTower::loadTowerData(int level)
{
    loadRangeAndInterval(level);
}

void DecelerationTower::setTowerDamage(bool ruined)
{
    m_armature->play(ruined ? "damage" : "stand");
}

void DecelerationTower::onCreateRole()
{
    m_operator = addArmature(*this, {"DecelerationRole", "standDown", kAnchorFoot, {0, 10}});
    reportEventsTo(m_operator, this);
}

void DecelerationTower::setState(int state)
{
    if (state == m_towerState || isLeaving()) {
        return;
    }
    m_towerState = state;
    m_attackTimer = 0;
    if (state == TowerState::Idle && m_operator) {
        m_operator->play(m_facingDown ? "standDown" : "standUp");
    } else if (state == TowerState::Attacking) {
        m_isAttacking = false;
        // Starting above the interval makes the first throw come at the next step: with an
        // interval of 2 the timer starts at 3.
        m_attackTimer = m_attackInterval + 1;
    }
}

void DecelerationTower::update(float dt)
{
    // The state is kept while disabled, so an attacking tower goes on by picking a new target in
    // stepAttack().
    if (m_isDisabled) {
        m_targetMonster = nullptr;
    } else if (isLeaving()) {
        leaveBattle(TowerState::Idle);
    } else if (m_towerState == TowerState::Created) {
        if (!m_operator) {
            onCreateRole();
        }
        setState(TowerState::Idle);
    } else if (m_operator && m_towerState == TowerState::Idle) {
        checkTargetMonster();
    } else if (m_operator && m_towerState == TowerState::Attacking) {
        stepAttack(dt);
    }
}

void DecelerationTower::checkTargetMonster()
{
    if (!m_targetMonster) {
        m_targetMonster = getClosestTarget(m_towerType);
    }
    if (m_targetMonster) {
        setState(TowerState::Attacking);
    }
}

void DecelerationTower::stepAttack(float dt)
{
    const Monster* target = m_targetMonster;
    // One throw for each target: it is the slow's arrival that frees the operator for the next.
    if (!isLiving(target) || target->m_slowAmount > 0 || isOutOfRange(*target, position(), m_attackRange)) {
        m_targetMonster = getClosestTarget(m_towerType);
        m_isAttacking = false;
        if (!m_targetMonster) {
            setState(TowerState::Idle);
        }
        return;
    }
    // Set from the start of a throw until the target is slowed, lost or out of range, which
    // prevents a second throw at it.
    if (m_isAttacking) {
        return;
    }
    m_attackTimer += dt;
    if (m_attackTimer >= m_attackInterval) {
        m_isAttacking = true;
        m_attackTimer = 0;
        m_facingDown = target->y() <= y();
        m_operator->play(m_facingDown ? "attackDown" : "attackUp");
    }
}

void DecelerationTower::onFrameEvent(const std::string& event)
{
    // The monster may have gone between the start of the animation and this event.
    if (event == "onAttack" && m_targetMonster) {
        throwShot();
    } else if (event == "onAttackEnd") {
        m_attackTimer = 0;
    }
}

void DecelerationTower::throwShot()
{
    auto* shot = Bullet::create(BulletType::Slowing);
    shot->setPosition(position() + Vec2{m_facingDown ? -5 : 5, 30});
    shot->m_shooterLevel = m_towerLevel;
    // For a slowing shot this field holds the percentage of speed taken, here 50, not damage.
    shot->m_attack = kSlowPercent;
    shot->m_debuffDuration = kSlowSeconds;
    shot->m_targetMonster = m_targetMonster;
    // The flight aims at the monster, but checkedMove() removes a bullet whose target point is (0,
    // 0), so it has to be set as well.
    shot->setTargetPoint(m_targetMonster->position());
    registry().addOjectToScene(shot, kShotZ);
}
