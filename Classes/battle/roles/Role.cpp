/*
 * Holds what the units share: choosing and blocking a target, walking, timers and life. The step
 * methods advance one of these and either switch the state through the virtual setState or tell
 * the caller by their result. A block is noted on both sides, as m_blocking here and m_blocker on
 * the monster, so forgetting a target is not the same as releasing it. Regeneration, attacks and
 * disabling all count in m_stateTime, and time counted for one carries over to the next unless it
 * is reset.
 */
#include "battle/roles/Role.h"

#include "app/Global.h"
#include "battle/props/Looks.h"
#include "battle/props/Shout.h"
#include "battle/roles/Combat.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/Parking.h"
#include "battle/scene/Stride.h"

using namespace engine;

namespace {

constexpr float kFightingGap = 20;
constexpr int kShoutBelowRoll = 50;
constexpr int kShoutZ = 8888;

/// For a monster that comes from the left; mirrored for one from the right.
constexpr std::array<Vec2, 10> kPullPlaces{
    {{-25, 0}, {-21, 11}, {-20, -9}, {-15, 16}, {-15, -14}, {25, 0}, {21, 11}, {20, -9}, {15, 16}, {15, -14}}};

bool isTargetable(const Monster& monster, int mode)
{
    // In Ground mode the left comparison is false, so the right one must be false too, which
    // leaves the monsters that do not fly.
    return canBeFought(&monster) && !monster.m_hiddenWay && monster.m_state != MonsterState::Hold &&
           (mode == TargetMode::All || (mode == TargetMode::Flying) == (monster.m_flying != 0)) &&
           kTargetField.contains(monster.position());
}

} // namespace

Role::Role()
{
    m_objectKind = SceneObjectKind::Role;
}

Rect Role::rect()
{
    const Size size = m_armature->contentSize();
    return toTouchBox({{x() - size.width / 2, y()}, size});
}

bool Role::isParked() const
{
    return ::isParked(*this);
}

// Targets

bool Role::isGetTargetMonster() const
{
    const bool busy = m_state == RoleState::Teleport || m_state == RoleState::Cast || isDead();
    return !isParked() && !busy && !isLiving(m_targetMonster);
}

// With a range of 100, a flier at 80 listed before a walker at 50 is returned, although the walker
// is nearer. Listed the other way round, the flier is skipped because 80 is not below 50, and the
// walker is returned. A monster exactly at the range is not taken.
Monster* Role::getClosestTarget(int mode) const
{
    Monster* nearest = nullptr;
    Monster* flier = nullptr;
    auto best = static_cast<float>(m_range);
    for (Monster* monster : registry().getMonsterPartition(m_partitionIndex)) {
        const float away = distance(position(), monster->position());
        if (away >= best || !isTargetable(*monster, mode)) {
            continue;
        }
        // A flier wins only if it was the nearest so far, so the order of the list matters.
        if (monster->m_flying) {
            flier = monster;
        }
        nearest = monster;
        best = away;
    }
    return flier ? flier : nearest;
}

NeutralBoss* Role::getTargetNeutralBoss() const
{
    // The first boss in range is taken, not the nearest.
    for (NeutralBoss* boss : registry().m_neutralBosses) {
        if (isWithin(*boss, position(), m_range)) {
            return boss;
        }
    }
    return nullptr;
}

void Role::clearTargetMonster()
{
    dropTarget();
    breakOffAttack();
}

void Role::clearTargetNeutralBoss()
{
    m_targetNeutralBoss = nullptr;
    m_targetRole = nullptr;
    breakOffAttack();
}

void Role::breakOffAttack()
{
    if (m_state == RoleState::Attack) {
        setState(RoleState::Stand);
        m_attacking = false;
    }
}

void Role::dropTarget()
{
    // The monster's own m_blocker is left as it is; releaseTarget clears that too.
    m_targetMonster = nullptr;
    m_blocking = false;
}

void Role::letTargetWalkOn()
{
    Monster* target = m_targetMonster;
    if (!target) {
        return;
    }
    target->m_blocker = nullptr;
    // A monster that is being sent back walks on by itself, once it can be seen again.
    if (target->m_state != MonsterState::Teleport) {
        target->setState(MonsterState::Walk);
    }
}

void Role::releaseTarget()
{
    // letTargetWalkOn still needs m_targetMonster, so it has to come first.
    letTargetWalkOn();
    dropTarget();
}

bool Role::isInMeleeRange(const Monster& monster) const
{
    return !monster.m_flying && isWithin(monster, position(), m_meleeRange);
}

bool Role::blocksTarget() const
{
    return m_targetMonster && m_targetMonster->m_blocker == this;
}

// Needs a target. The result is also false when this unit is already the blocker.
bool Role::claimTarget()
{
    if (m_targetMonster->m_blocker) {
        return false;
    }
    m_targetMonster->m_blocker = this;
    m_blocking = true;
    return true;
}

void Role::keepBlocking()
{
    Weak<Role>& blocker = m_targetMonster->m_blocker;
    // claimTarget refuses while a blocker is set, so a dead one has to be removed first.
    if (blocker && blocker->isDead()) {
        blocker = nullptr;
    }
    claimTarget();
}

void Role::releaseAttackers()
{
    for (Monster* monster : registry().m_monsters) {
        if (!monster->isDead() && (monster->m_blocker == this || monster->m_rangedTarget == this)) {
            monster->m_blocker = nullptr;
            monster->m_rangedTarget = nullptr;
            monster->setState(MonsterState::Walk);
        }
    }
}

void Role::drawIn(Monster& monster)
{
    // Slot 0 puts a monster from the left at 25 to the left of the unit, and one from the right at
    // 25 to the right. After slot 9 the count returns to 0.
    Vec2 offset = kPullPlaces.at(m_pullSlot);
    m_pullSlot = (m_pullSlot + 1) % static_cast<int>(kPullPlaces.size());
    if (monster.x() > x()) {
        offset.x = -offset.x;
    }
    monster.walkTo(position() + offset);
    monster.m_engaged = true;
    monster.m_blocker = this;
}

// Figure and numbers

void Role::addFigure(std::string_view armature, std::string_view animation)
{
    m_armature = addArmature(*this, {armature, animation});
    reportEventsTo(m_armature, this);
}

// Without a row all fields keep their values. With one, life is set to the full amount, so bonuses
// have to be added afterwards.
bool Role::loadRoleInfo()
{
    const RoleInfo* info = Global::getInstance()->getRoleInfo(m_roleType, m_level);
    if (!info) {
        return false;
    }
    m_hp = m_maxHp = info->hp;
    m_speed = info->speed;
    m_attack = info->attack;
    m_attackInterval = info->attackInterval;
    m_meleeRange = info->meleeRange;
    m_range = info->range;
    m_reviveTime = static_cast<int>(info->reviveTime);
    m_regenAmount = info->regenAmount;
    m_regenInterval = info->regenInterval;
    return true;
}

void Role::addMaxHp(int amount)
{
    // The life already lost stays the same: 80 of 100 raised by 50 becomes 130 of 150.
    m_maxHp += amount;
    m_hp += amount;
}

void Role::sortByDepth(float offset)
{
    // A unit at y 120 gets -120 and one at y 200 gets -200, so the lower one has the higher order.
    setZOrder(static_cast<int>(offset - y()));
}

void Role::faceLeft(bool left)
{
    // Taking the absolute value keeps a repeated call from flipping the figure back.
    const float scale = std::abs(m_armature->scaleX());
    m_armature->setScaleX(left ? -scale : scale);
}

void Role::faceTowards(const Node* target)
{
    if (target) {
        faceLeft(x() > target->x());
    }
}

void Role::faceWalk()
{
    faceLeft(m_moveFrom.x >= m_moveTo.x);
}

// Walking

void Role::startWalk(Vec2 destination, int state)
{
    // The way has to be set before setState, which may turn the figure by it.
    m_moveFrom = position();
    m_moveTo = destination;
    m_moveDistance = distance(m_moveFrom, m_moveTo);
    setState(state);
    // setState does not turn a unit that was walking already.
    if (m_state == state) {
        faceWalk();
    }
}

void Role::walkBeside(const Node& foe, float dy)
{
    // A unit at x 100 with a foe at 150 walks to 130. At equal x it goes to the right side.
    startWalk(foe.position() + Vec2{x() < foe.x() ? -kFightingGap : kFightingGap, dy}, RoleState::Engage);
}

void Role::checkedMove(float dt)
{
    // Arriving in Engage changes nothing here; stepEngage notices it at its next call.
    if (stride(*this, m_moveFrom, m_moveTo, m_moveDistance, m_speed * dt) && m_state == RoleState::Return) {
        setState(RoleState::Stand);
    }
}

void Role::stepEngage(float dt)
{
    if (position() == m_moveTo) {
        setState(RoleState::Attack);
    } else {
        checkedMove(dt);
    }
}

// Timers

bool Role::stepStation(float dt)
{
    if (position() != m_stationPoint) {
        startWalk(m_stationPoint, RoleState::Return);
        return false;
    }
    // At full life regenerate is not called, so its timer stands still.
    return m_hp < m_maxHp && regenerate(dt);
}

bool Role::regenerate(float dt)
{
    m_stateTime += dt;
    if (m_hp >= m_maxHp || m_stateTime <= m_regenInterval) {
        return false;
    }
    // The timer restarts only when life is given. At full life it runs on, so the first gain after
    // a wound can come at once.
    m_stateTime = 0;
    heal(m_regenAmount);
    return true;
}

bool Role::stepDisabled(float dt)
{
    if (m_state != RoleState::Frozen && m_state != RoleState::Asleep) {
        return false;
    }
    m_stateTime += dt;
    if (m_stateTime < m_disableTime) {
        return true;
    }
    if (m_state == RoleState::Asleep) {
        // setState lets only death end a sleep.
        m_state = RoleState::Stand;
        hideChild(*this, RoleTag::Sleep);
    } else {
        setState(RoleState::Stand);
        removeChildByTag(RoleTag::Ice);
    }
    m_stateTime = 0;
    // The step that ends the freeze or sleep still counts as disabled, so the caller acts again
    // only at its next update.
    return true;
}

bool Role::attackIsDue(float dt)
{
    if (m_attacking) {
        return false;
    }
    m_stateTime += dt;
    // With an interval of 1.5, a timer preset to 3 passes at the first call.
    if (m_stateTime <= m_attackInterval) {
        return false;
    }
    m_stateTime = 0;
    m_attacking = true;
    return true;
}

void Role::resetAttack()
{
    m_attacking = false;
    m_stateTime = 0;
}

// Life

void Role::heal(int amount)
{
    m_hp = std::min(m_hp + amount, m_maxHp);
    LifeBar::setShare(*this, m_hp, m_maxHp);
}

bool Role::loseLife(int damage)
{
    // Life stops at 0: 30 less 50 leaves 0. At 0 the result is true for each further call, so
    // callers test isDead first to count a death once.
    m_hp = std::max(m_hp - damage, 0);
    LifeBar::setShare(*this, m_hp, m_maxHp);
    // The bar appears with the first wound, but a killing blow does not bring it up.
    if (m_hp > 0) {
        LifeBar::setVisible(*this, true);
    }
    return m_hp == 0;
}

void Role::maybeShout(int shoutId)
{
    if (rollPercent() >= kShoutBelowRoll) {
        return;
    }
    auto* shout = Shout::create(shoutId);
    shout->setAnchor(kAnchorTail);
    // The figure's scaled height is added to reach its top: y 100, no offset, height 80 and scale
    // 0.5 give 140.
    shout->setPosition({x(), y() + m_armature->y() + m_armature->contentSize().height * m_armature->scaleY()});
    registry().addOjectToScene(shout, kShoutZ, LifeBar::BarTag);
}
