// The steps of the state machine that ordinary monsters and bosses share.
#include "battle/monsters/Monster.h"

#include "app/DataModel.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"

namespace {

/// How near a blocker must be for its hit to start the fight.
constexpr float kMeleeDistance = 30;
/// How near a monster must come to the place beside its target, on foot and in flight.
constexpr float kWalkTolerance = 3;
constexpr float kFlightTolerance = 5;

/// The kinds from 51 to 75 hover, and measure distances from the ground below them.
constexpr float hoverHeight(int monsterId)
{
    return monsterId >= 51 && monsterId <= 75 ? 30 : 0;
}

// States not named here pass, so a new RoleState can be shot at unless it is added.
bool canBeShotAt(const Role& unit)
{
    const int state = unit.m_state;
    return state != RoleState::Teleport && state != RoleState::Attack && state != RoleState::Dead &&
           state != RoleState::Asleep && !unit.m_reviveGuard;
}

} // namespace

bool Monster::isAlive(const Role* unit)
{
    return unit && !unit->isDead();
}

bool Monster::isPresent(const Role* unit)
{
    return isAlive(unit) && unit->m_state != RoleState::Teleport;
}

// The lower on the screen, the further in front: y 50 gives -50, which is above the -100 of y 100.
void Monster::updateDepth()
{
    setZOrder(-static_cast<int>(y()));
}

// The info bar is refreshed only when the hit points have changed, through select, which also
// marks this monster again.
void Monster::updateSelection()
{
    if (m_infoShown && m_hp != m_shownHp) {
        m_shownHp = m_hp;
        select();
    }
}

void Monster::select()
{
    battle().m_gameUI->setMonsterInfoBar(this);
    battle().m_markedMonster = this;
    battle().m_markedKind = MarkedKind::Monster;
}

void Monster::hold()
{
    m_armature->play("stand");
    m_state = MonsterState::Hold;
}

void Monster::stepHold()
{
    // The link is undone on both sides, but only if the blocker still targets this monster; one
    // that has turned to another is left alone.
    if (m_blocker && m_blocker->m_targetMonster == this) {
        m_blocker->dropTarget();
        if (!m_blocker->isDead()) {
            m_blocker->setState(RoleState::Stand);
        }
    }
    m_blocker = nullptr;
    m_rangedTarget = nullptr;
    if (!battleModeIs(GameMode::Attack)) {
        return;
    }
    // Rising and digging in end by their own events.
    const std::string_view animation = m_armature->currentAnimation();
    if (animation != "protection" && animation != "down") {
        m_armature->playIfNotCurrent("stand");
    }
    // A flier with way left does not stay in Hold, but flies on.
    if (m_flying && m_waypointIndex < m_lastWaypointIndex) {
        setState(MonsterState::Walk);
    }
}

void Monster::onTaunt()
{
    if (!m_taunted) {
        return;
    }
    // Cleared before the check below, so a monster that its blocker still holds stays taunted but
    // is no longer engaged.
    m_engaged = false;
    // A dead monster must not start walking: only its death animation's end takes it off the map. A flier is held by
    // no blocker: the hero that taunted it cannot strike it, and would wait on it for ever.
    if (isDead() || (!m_flying && isPresent(m_blocker) && m_blocker->x() >= 0)) {
        return;
    }
    m_taunted = false;
    m_blocker = nullptr;
    resumeWay();
}

bool Monster::walksOnAfter(const Role& target) const
{
    return target.m_heroId > 0;
}

void Monster::noteFelledHero()
{
    // A hero that a flier has felled cannot strike it back, and neither can the one that takes its post: the flier
    // flies on past heroes from then on, or two heroes in turn would hold it at their post for ever.
    if (m_flying && m_rangedTarget && m_rangedTarget->m_heroId > 0 && m_rangedTarget->isDead()) {
        m_passesHeroes = true;
    }
}

// Returns false when the monster must do nothing more in this step, because it is dead or has just
// gone into Hold. While an opponent still holds the engagement nothing changes; once none does,
// the monster resumes its way or holds.
bool Monster::stepEngagement()
{
    if (!m_engaged) {
        return true;
    }
    if (isDead()) {
        return false;
    }
    // Noted while the opponents are still known, as they are cleared below. In an attack it
    // decides the outcome: after a hero the monster walks on, after other blockers it holds.
    if ((m_blocker && m_blocker->m_heroId > 0) || (m_rangedTarget && walksOnAfter(*m_rangedTarget))) {
        m_resumeWay = true;
    }
    if (holdsEngagement(m_blocker) || holdsEngagement(m_rangedTarget)) {
        return true;
    }

    // Must come before m_rangedTarget is cleared, since it reads the felled hero from there.
    noteFelledHero();
    m_blocker = nullptr;
    m_rangedTarget = nullptr;
    m_engaged = false;
    if (battleModeIs(GameMode::Attack) && !m_resumeWay) {
        hold();
        return false;
    }
    m_resumeWay = false;
    resumeWay();
    return true;
}

// Dead, Hold, Skill and Parked fall to the default, so nothing is done for them here.
void Monster::stepState(float dt)
{
    switch (m_state) {
    case MonsterState::Stand:
        if (!DataModel::getInstance()->m_battlePaused) {
            setState(MonsterState::Walk);
        }
        break;
    case MonsterState::Blocked: stepBlocked(dt); break;
    case MonsterState::Walk: stepWalk(dt); break;
    case MonsterState::Melee:
        if (!m_hiddenWay) {
            stepMelee(dt);
        }
        break;
    case MonsterState::Ranged: stepRanged(dt); break;
    case MonsterState::Teleport: onDelivery(); break;
    default: break;
    }
}

// A ranged target goes before a blocker. A living blocker stops a monster at once unless it is
// taunted or engaged; then it walks on to m_to, the place beside its opponent, and fights there.
void Monster::advance(float dt)
{
    if (m_rangedTarget) {
        if (!approachRangedTarget()) {
            return;
        }
    } else if (isAlive(m_blocker)) {
        if (!m_taunted && !m_engaged) {
            setState(MonsterState::Blocked);
            return;
        }
        if (engine::distance(position(), m_to) < kWalkTolerance && !reachFightingPlace()) {
            return;
        }
    }
    checkedMove(dt);
}

// Returns true while the monster still has to move. A walker never does: it turns to Ranged where
// it stands. A flier first claims the engagement and sets its course, flies there in later steps,
// and turns to Ranged within kFlightTolerance.
bool Monster::approachRangedTarget()
{
    if (m_flying && !m_engaged) {
        m_engaged = true;
        setFlightAttackRole();
        return false;
    }
    if (m_flying) {
        if (engine::distance(position(), m_to) >= kFlightTolerance) {
            return true;
        }
        m_attackTimer = kReadyToStrike;
    }
    m_attacking = 0;
    setState(MonsterState::Ranged);
    return false;
}

// The true result lets advance still make its move in the step that enters Melee.
bool Monster::reachFightingPlace()
{
    m_attacking = 0;
    m_attackTimer = kReadyToStrike;
    setState(MonsterState::Melee);
    return true;
}

// Stops on the near side of the target: with a gap of 40 and a target at x 200, a monster at 100
// heads for 160 and one at 300 for 240. Both ends must be set before initArmatureDir, which
// measures the segment and picks the animation from them.
void Monster::flyBeside(const Role& target, float gap)
{
    m_from = position();
    m_to = {target.x() > x() ? target.x() - gap : target.x() + gap, target.y()};
    initArmatureDir();
}

// Returns true only in the step that starts the animation. m_attacking then stops the timer until
// endAttack clears it, so the interval is counted from the end of one attack to the start of the
// next.
bool Monster::tickAttack(float dt, std::string_view animation, const Role& target)
{
    if (m_attacking) {
        return false;
    }
    m_attackTimer += dt;
    if (m_attackTimer <= m_attackInterval) {
        return false;
    }
    m_attackTimer = 0;
    m_attacking = 1;
    m_armature->play(animation);
    faceTowards(target.x());
    return true;
}

void Monster::endAttack()
{
    m_attacking = 0;
    m_attackTimer = 0;
    m_armature->play("stand");
}

void Monster::answerBlocker()
{
    if (m_state == MonsterState::Blocked && m_blocker &&
        engine::distance(position(), m_blocker->position()) < kMeleeDistance) {
        m_attacking = 0;
        // The blocker's interval is credited to the timer, which brings the answer forward: with
        // an own interval of 2, a timer at 0 and a blocker's interval of 1.5, about half a second
        // remains.
        m_attackTimer += m_blocker->m_attackInterval;
        setState(MonsterState::Melee);
    }
}

int Monster::damageAgainst(const Role& target) const
{
    return target.m_roleClass == RoleClass::Building ? m_buildingAttack : m_attack;
}

// A hovering monster is measured from the ground: kind 51 at y 130 counts as standing at y 100.
float Monster::distanceTo(const Role& unit) const
{
    return engine::distance({x(), y() - hoverHeight(m_monsterId)}, unit.position());
}

Role* Monster::getClosestTarget() const
{
    Role* nearest = nullptr;
    // Starting from the range makes the search refuse units at or beyond it. Of two equally near
    // units the first in the registry wins.
    auto best = static_cast<float>(m_range);
    for (Role* unit : registry().m_roles) {
        if (!canBeShotAt(*unit)) {
            continue;
        }
        if (const float distance = distanceTo(*unit); distance < best) {
            best = distance;
            nearest = unit;
        }
    }
    return nearest;
}

// Takes the first boss in registry order, not the nearest, and unlike getClosestTarget accepts one
// exactly at the range.
Role* Monster::getNeutralBoss() const
{
    for (NeutralBoss* boss : registry().m_neutralBosses) {
        if (!boss->isDead() && !boss->m_reviveGuard && distanceTo(*boss) <= static_cast<float>(m_range)) {
            return boss;
        }
    }
    return nullptr;
}

void Monster::getClosestRemoteRole()
{
    if (m_engaged || m_range <= 0 || isDead() || !isVisible()) {
        return;
    }
    Role* target = getClosestTarget();
    if (target && m_passesHeroes && target->m_heroId > 0) {
        target = nullptr;
    }
    // Neutral bosses are a fallback, looked for only when no unit was accepted.
    m_rangedTarget = target ? target : getNeutralBoss();
    if (!m_rangedTarget) {
        return;
    }
    m_attacking = 0;
    m_attackTimer = 0;
    // A flier keeps its state here; advance sees the new target and flies it there.
    if (!m_flying) {
        m_armature->play("stand");
        faceTowards(m_rangedTarget->x());
        // The timer starts full, so the first shot falls in the next step instead of a whole
        // interval later.
        m_attackTimer = m_attackInterval;
        setState(MonsterState::Ranged);
    }
}

// Checks before each shot that the target still holds. A present blocker comes first and turns the
// monster to Blocked; a target that is gone sends it back to its way.
bool Monster::isRemoteAtttack()
{
    if (isPresent(m_blocker)) {
        setState(MonsterState::Blocked);
        m_attacking = 0;
        m_rangedTarget = nullptr;
        return false;
    }
    if (!isPresent(m_rangedTarget) || m_rangedTarget->m_state == RoleState::Entering) {
        noteFelledHero();
        m_rangedTarget = nullptr;
        m_attacking = 0;
        m_attackTimer = 0;
        setState(MonsterState::Walk);
        return false;
    }
    if (distanceTo(*m_rangedTarget) > static_cast<float>(m_range)) {
        // The state stays Ranged here; the next call finds no target and changes it to Walk.
        m_rangedTarget = nullptr;
        return false;
    }
    return true;
}

void Monster::stepRanged(float dt)
{
    // The order matters: only a true result from isRemoteAtttack guarantees that m_rangedTarget
    // may be dereferenced.
    if (isRemoteAtttack() && tickAttack(dt, rangedAnimation(), *m_rangedTarget)) {
        m_shotPoint = m_rangedTarget->position();
    }
}
