/*
 * Runs a summoned bird through three forms: bird, egg and hatched bird. awake loads the figures
 * and starts the entrance, whose end event leads to Stand; from there each blow passes through
 * Attack and back. When the life time runs out, stepLifeTime only starts the change, and the
 * events onEndHatching and onEndEgg complete it. Both changes and the egg itself use the state
 * Hatch, so m_isEgg and m_hatched tell them apart.
 */
#include "battle/roles/PhoenixRole.h"

#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/BattleAccess.h"

using namespace engine;

namespace {

constexpr int kAttackPerSkillLevel = 10;
constexpr int kLifePerSkillLevel = 50;
constexpr int kEggRange = 20;
constexpr float kEggBarDrop = 50;
constexpr int kFlameTag = 9981;
/// An age that keeps the timer from running out again while the form changes.
constexpr float kChangingAge = -200000;

} // namespace

PhoenixRole* PhoenixRole::create()
{
    return make<PhoenixRole>();
}

bool PhoenixRole::init()
{
    m_state = RoleState::Entering;
    m_roleType = RoleType::Phoenix;
    addFigure("Hero_Skill_Effect_7", "stand");
    m_armature->setVisible(false);
    LifeBar::attach(*this, m_armature->contentSize().height + 20);
    return true;
}

void PhoenixRole::awake()
{
    if (loadRoleInfo()) {
        const int learned = SectionHero::ownFirstSkillLevel(HeroId::FireMage);
        // Each learned level adds 10 attack and 50 life, so level 3 gives 30 and 150. This has to
        // follow loadRoleInfo, which overwrites both values.
        m_attack += kAttackPerSkillLevel * learned;
        addMaxHp(kLifePerSkillLevel * learned);
        // becomeEgg overwrites m_range, so the bird's own range is kept for after the hatching.
        m_savedRange = m_range;
    }
    m_armature->setVisible(true);
    faceLeft(m_facing == kFacingLeft);
    m_armature->play("init");
}

void PhoenixRole::setState(int state)
{
    if (state == m_state || isDead()) {
        return;
    }
    // This must be read before m_state changes. m_isEgg alone is not enough, since a hatched bird
    // still has it set but dies as a bird.
    const bool inShell = m_isEgg && m_state == RoleState::Hatch;
    m_state = state;
    if (state == RoleState::Stand) {
        m_armature->playIfNotCurrent("stand");
    } else if (state == RoleState::Dead && inShell) {
        m_armature->play("eggDead");
    } else if (state == RoleState::Dead) {
        m_armature->play("dead");
        playSound(RoleSound::PhoenixDeath, SoundTable::Role);
    }
}

void PhoenixRole::update(float dt)
{
    sortByDepth();
    // A frozen or sleeping unit returns here, so its life time stands still meanwhile.
    if (isDead() || stepDisabled(dt)) {
        return;
    }
    stepLifeTime(dt);
    switch (m_state) {
    case RoleState::Stand: stepStand(dt); break;
    case RoleState::Attack: stepFight(dt); break;
    case RoleState::Hatch: stepEgg(); break;
    default: break;
    }
}

// The first time the limit is reached m_isEgg is false, so m_hatched stays false and the change to
// an egg begins. The second time m_isEgg is true, so m_hatched is set and the timer stops for
// good.
void PhoenixRole::stepLifeTime(float dt)
{
    if (m_hatched) {
        return;
    }
    m_age += dt;
    if (m_age < m_lifeTime) {
        return;
    }
    m_state = RoleState::Hatch;
    m_attacking = false;
    m_age = kChangingAge;
    heal(m_maxHp);
    releaseTarget();
    m_hatched = m_isEgg;
    m_armature->play(m_isEgg ? "eggChange" : "hatching");
}

void PhoenixRole::stepStand(float dt)
{
    if (!m_targetMonster) {
        m_targetMonster = getClosestTarget(TargetMode::All);
    }
    if (m_targetMonster) {
        setState(RoleState::Attack);
    }
    // At full life m_stateTime just keeps growing, and setState does not clear it, so after a long
    // wait the first attack is due at once.
    regenerate(dt);
}

void PhoenixRole::stepFight(float dt)
{
    if (!canBeFought(m_targetMonster)) {
        // This target is just forgotten, while one that has left the range is also told to walk
        // on.
        dropTarget();
        m_attacking = false;
        setState(RoleState::Stand);
    } else if (isOutOfRange(*m_targetMonster, position(), m_range)) {
        releaseTarget();
        resetAttack();
        setState(RoleState::Stand);
    } else if (attackIsDue(dt)) {
        playSound(RoleSound::PhoenixAttack, SoundTable::Role);
        m_armature->playIfNotCurrent("attack");
        faceTowards(m_targetMonster);
    }
}

void PhoenixRole::stepEgg()
{
    if (!m_isEgg || m_hatched || m_targetMonster) {
        return;
    }
    m_targetMonster = getClosestTarget(TargetMode::Ground);
    if (m_targetMonster) {
        setTargetMonster();
    }
}

void PhoenixRole::setTargetMonster()
{
    // A monster that already has a blocker is left as it is.
    if (claimTarget()) {
        m_targetMonster->setState(MonsterState::Blocked);
        // A hit from close by is what makes a waiting monster fight.
        m_targetMonster->onDamage(0, AttackKind::Plain);
    }
}

void PhoenixRole::burnTarget()
{
    if (Monster* target = m_targetMonster) {
        showArmature(*target, {"phoneix_attack", "Animation2", kAnchorFoot, {0, -15}, 1, kFlameTag});
        target->onDamage(m_attack, AttackKind::OverTime);
    }
}

void PhoenixRole::becomeEgg()
{
    // The same distance is added again at onEndEgg, so the bar ends where it began.
    LifeBar::moveBy(*this, -kEggBarDrop);
    m_armature->play("eggStand");
    m_isEgg = true;
    m_age = 0;
    m_lifeTime = m_eggTime;
    m_range = kEggRange;
    m_stateTime = 0;
}

void PhoenixRole::onFrameEvent(const std::string& event)
{
    if (event == "onEndStart") {
        setState(RoleState::Stand);
    } else if (event == "onAttack") {
        burnTarget();
    } else if (event == "onEndAttack") {
        resetAttack();
        // The target is kept, so stepStand goes back to Attack without a new search.
        setState(RoleState::Stand);
    } else if (event == "onEndHatching") {
        becomeEgg();
    } else if (event == "onEndEgg") {
        m_range = m_savedRange;
        setState(RoleState::Stand);
        LifeBar::moveBy(*this, kEggBarDrop);
    } else if (event == "onDeadEnd") {
        onEndDead();
    }
}

void PhoenixRole::onDamage(int damage, int /*kind*/)
{
    if (damage <= 0 || isDead() || !loseLife(damage)) {
        return;
    }
    setState(RoleState::Dead);
    // A target that was only attacked from a distance may be held by another unit, so it is let go
    // only if this one blocks it.
    if (blocksTarget()) {
        releaseTarget();
    }
}

void PhoenixRole::onEndDead()
{
    releaseAttackers();
    registry().removeObjectFromScene(this);
}
