/*
 * Runs a summoned fighter as a state machine that update() drives one frame at a time. A frame
 * first checks death, guard, age and disabling effects, then may look for a target, and then runs
 * the step of the current state. setState() starts the animation that belongs to a state, and the
 * armature's events carry the fight on: blows land and shots leave from onFrameEvent(). m_ranged
 * tells whether the present target is shot at or blocked and struck. leaveHero() undoes both sides
 * of the link between hero and elemental.
 */
#include "battle/roles/WaterElementalRole.h"

#include "app/SoundManager.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Bullet.h"

using namespace engine;

namespace {

constexpr float kWalkSpeed = 50;
constexpr int kAttackPerSkillLevel = 20;
constexpr int kLifePerSkillLevel = 30;

/// Around the hero. An elemental to one side of it looks that way.
constexpr std::array<Vec2, 7> kPlaces{{{15, 5}, {-15, -15}, {0, 10}, {0, -10}, {15, 10}, {15, -10}, {-15, -10}}};

} // namespace

WaterElementalRole* WaterElementalRole::create()
{
    return make<WaterElementalRole>();
}

bool WaterElementalRole::init()
{
    addFigure("Role_3", "stand");
    LifeBar::addPicture(*this, "hp.png", LifeBar::BarTag, m_armature->contentSize().height);
    return true;
}

void WaterElementalRole::awake()
{
    m_roleType = RoleType::WaterElemental;
    if (loadRoleInfo()) {
        // With a skill level of 3, attack grows by 60 and maximum life by 90.
        const int learned = SectionHero::ownFirstSkillLevel(HeroId::WaterMage);
        m_attack += kAttackPerSkillLevel * learned;
        addMaxHp(kLifePerSkillLevel * learned);
    }
    m_speed = kWalkSpeed;
}

void WaterElementalRole::takePlace()
{
    // A facing outside 0 to 6 gives no offset, so the elemental stays where it is and keeps its
    // direction.
    const Vec2 offset = m_facing >= 0 && m_facing < std::ssize(kPlaces) ? kPlaces[m_facing] : Vec2{};
    // The offset is added to the current position, so a second call without moving the node back
    // would shift it again.
    m_stationPoint = position() + offset;
    setPosition(m_stationPoint);
    if (offset.x != 0) {
        faceLeft(offset.x < 0);
    }
}

void WaterElementalRole::setState(int state)
{
    if (state == m_state || isDead()) {
        return;
    }
    m_state = state;
    switch (state) {
    case RoleState::Stand:
        m_stateTime = 0;
        m_armature->play("stand");
        break;
    case RoleState::Engage:
    case RoleState::Return:
        m_armature->playIfNotCurrent("move");
        faceWalk();
        break;
    case RoleState::Attack:
        m_stateTime = kFirstBlowTime;
        m_armature->playIfNotCurrent(attackMovement());
        faceTowards(m_targetMonster);
        break;
    case RoleState::Dead:
        m_stateTime = 0;
        playSound(RoleSound::ElementalDeath, SoundTable::Role);
        m_armature->play("dead");
        break;
    case RoleState::Guard:
        m_armature->playIfNotCurrent("protection");
        takePlace();
        break;
    // Teleport has no case here; the state is just stored, and the next update() that reaches its
    // switch carries it out.
    default: break;
    }
}

const char* WaterElementalRole::attackMovement() const
{
    return m_ranged ? "attack2" : "attack1";
}

void WaterElementalRole::update(float dt)
{
    if (isDead() || m_state == RoleState::Guard) {
        return;
    }
    if (m_ownerHero && m_ownerHero->isDead()) {
        leaveHero();
    }
    sortByDepth();
    m_age += dt;
    // m_lifeTime must be set beforehand: left at 0, the first frame with a positive dt ends the
    // elemental. Expiry removes it in this same frame, while a death by damage waits for
    // "onDeadEnd".
    if (m_age > m_lifeTime) {
        m_age = 0;
        setState(RoleState::Dead);
        onEndDead();
        return;
    }
    if (stepDisabled(dt)) {
        return;
    }
    if (isGetTargetMonster()) {
        chooseTarget();
    }
    switch (m_state) {
    case RoleState::Stand: stepStation(dt); break;
    case RoleState::Engage:
        if (isLiving(m_targetMonster)) {
            stepEngage(dt);
        } else {
            setState(RoleState::Stand);
        }
        break;
    case RoleState::Return: checkedMove(dt); break;
    case RoleState::Teleport:
        releaseTarget();
        takePlace();
        setState(RoleState::Stand);
        setVisible(true);
        break;
    case RoleState::Attack: stepFight(dt); break;
    default: break;
    }
}

void WaterElementalRole::chooseTarget()
{
    dropTarget();
    Monster* target = getClosestTarget(TargetMode::All);
    if (!target) {
        return;
    }
    // Melee comes first; a monster out of reach is shot at from the spot if canBeShot() accepts
    // it.
    if (isInMeleeRange(*target)) {
        m_targetMonster = target;
        setTargetMonster();
    } else if (canBeShot(*target)) {
        m_targetMonster = target;
        m_ranged = true;
        m_attacking = false;
        setState(RoleState::Attack);
    }
}

void WaterElementalRole::setTargetMonster()
{
    m_ranged = false;
    claimTarget();
    walkBeside(*m_targetMonster, 5);
}

void WaterElementalRole::stepFight(float dt)
{
    Monster* target = m_targetMonster;
    if (!isLiving(target) || !target->isVisible() || target->m_stealth) {
        dropTarget();
        setState(RoleState::Stand);
        return;
    }
    if (!m_ranged) {
        keepBlocking();
    } else if (isInMeleeRange(*target)) {
        // A monster under fire that has come close is now claimed and walked up to, and m_ranged
        // is cleared so that later blows are melee ones.
        setTargetMonster();
        resetAttack();
        return;
    } else if (isOutOfRange(*target, position(), m_range)) {
        if (blocksTarget()) {
            letTargetWalkOn();
        }
        dropTarget();
        resetAttack();
        setState(RoleState::Stand);
        return;
    }
    if (attackIsDue(dt)) {
        playSound(RoleSound::ElementalAttack, SoundTable::Role);
        // This just starts the blow; the damage or the bullet follows at the animation's frame
        // event.
        m_armature->play(attackMovement());
        faceTowards(target);
    }
}

void WaterElementalRole::shoot()
{
    auto* shot = Bullet::create(BulletType::Water);
    shot->setPosition(position() + Vec2{5, -5});
    shot->m_targetMonster = m_targetMonster;
    shot->setTargetPoint(m_targetMonster->position());
    shot->m_attack = m_attack;
    registry().addOjectToScene(shot);
}

void WaterElementalRole::onFrameEvent(const std::string& event)
{
    if (event == "onAttack1" && m_targetMonster) {
        m_targetMonster->onDamage(m_attack, AttackKind::Plain);
    } else if (event == "onAttack2" && m_targetMonster) {
        shoot();
    } else if (event == "onAttackEnd") {
        resetAttack();
        m_armature->play("stand");
    } else if (event == "onDeadEnd") {
        onEndDead();
    } else if (event == "endProtection") {
        setState(RoleState::Stand);
    }
}

void WaterElementalRole::onDamage(int damage, int /*kind*/)
{
    // The order matters: loseLife() is not called for damage of zero or less, or on a dead
    // elemental.
    if (damage <= 0 || isDead() || !loseLife(damage)) {
        return;
    }
    setState(RoleState::Dead);
    if (blocksTarget()) {
        releaseTarget();
    }
}

void WaterElementalRole::onEndDead()
{
    // Written directly, since setState() would return without effect once isDead() holds.
    m_state = RoleState::Dead;
    LifeBar::setVisible(*this, false);
    releaseAttackers();
    leaveHero();
    registry().removeObjectFromScene(this);
}

void WaterElementalRole::leaveHero()
{
    if (m_ownerHero) {
        // The entry is erased while the link still exists; afterwards the hero's list could not be
        // reached.
        std::erase(m_ownerHero->m_elementals, this);
        m_ownerHero = nullptr;
    }
}
