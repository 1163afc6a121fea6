/*
 * Drives a unit through standing, walking, fighting and a single death. update drops a lost target
 * and steps the current state, setState chooses the animation, and the frame events land the blows
 * and, at the end of the death animation, take the unit out of its tower and the registry.
 */
#include "battle/roles/InterceptRole.h"

#include "battle/roles/Combat.h"
#include "battle/roles/LifeBar.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/InterceptTower.h"

using namespace engine;

namespace {

/// The figure's feet are this far below the unit's position.
constexpr float kFootDrop = 20;
constexpr float kBlockerShift = 10;

float helperShift(int index)
{
    // Helpers stand at 5 and 15, on both sides of the blocker's 10; other indices share the
    // blocker's distance.
    return index == 1 ? 5 : index == 2 ? 15 : kBlockerShift;
}

} // namespace

InterceptRole* InterceptRole::create()
{
    return make<InterceptRole>();
}

void InterceptRole::awake()
{
    m_roleType = RoleType::Intercept;
    loadRoleInfo();
    addFigure("InterceptRole", "stand");
    m_armature->setY(-kFootDrop);
    LifeBar::addPicture(*this, "hp_big.png", LifeBar::BarTag, m_armature->contentSize().height / 2);
}

void InterceptRole::setState(int state)
{
    if (state == m_state || isDead()) {
        return;
    }
    m_stateTime = 0;
    m_state = state;
    switch (state) {
    case RoleState::Stand:
        // Standing always gives up the target, so stepFight only has to change the state.
        dropTarget();
        m_attacking = false;
        m_armature->play("stand");
        break;
    case RoleState::Engage:
    case RoleState::Return:
        // A switch between Engage and Return lets the running walk animation go on instead of
        // starting it again.
        m_armature->playIfNotCurrent("move");
        faceWalk();
        break;
    case RoleState::Attack:
        m_armature->play("attack");
        faceTowards(m_targetMonster);
        break;
    case RoleState::Dead: m_armature->play("dead"); break;
    default: break;
    }
}

void InterceptRole::setTargetMonster(Monster* monster, int index)
{
    if (m_blocking) {
        return;
    }
    m_targetMonster = monster;
    walkBeside(*monster, claimTarget() ? kBlockerShift : helperShift(index));
}

void InterceptRole::update(float dt)
{
    // Sorted by the feet, which are drawn below the unit's position.
    sortByDepth(kFootDrop);
    if (!m_targetMonster) {
        dropTarget();
    }
    if (stepDisabled(dt)) {
        return;
    }
    switch (m_state) {
    case RoleState::Stand: stepStation(dt); break;
    case RoleState::Engage: stepEngage(dt); break;
    case RoleState::Return: checkedMove(dt); break;
    case RoleState::Attack: stepFight(dt); break;
    default: break;
    }
}

void InterceptRole::stepFight(float dt)
{
    if (!isLiving(m_targetMonster)) {
        setState(RoleState::Stand);
        return;
    }
    keepBlocking();
    if (attackIsDue(dt)) {
        m_armature->play("attack");
    }
}

void InterceptRole::onDamage(int damage, int /*kind*/)
{
    // loseLife stands last because it changes the life: it must not run for a dead unit or for
    // damage of 0 or less.
    if (damage <= 0 || isDead() || !loseLife(damage)) {
        return;
    }
    setState(RoleState::Dead);
    if (m_targetMonster) {
        // Otherwise the monster would go on naming a dead unit as its blocker.
        m_targetMonster->m_blocker = nullptr;
    }
}

void InterceptRole::onFrameEvent(const std::string& event)
{
    if (event == "onAttack" && m_targetMonster) {
        m_targetMonster->onDamage(m_attack, AttackKind::Plain);
    } else if (event == "onAttackEnd") {
        resetAttack();
    } else if (event == "onDead") {
        onEndDead();
    }
}

void InterceptRole::onEndDead()
{
    m_stateTime = 0;
    m_armature->setVisible(false);
    // The tower may already be gone. It is told before the unit leaves the registry.
    if (m_tower) {
        m_tower->onDeleteRole(this);
    }
    registry().removeObjectFromScene(this);
}
