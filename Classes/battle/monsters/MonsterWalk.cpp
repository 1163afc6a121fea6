// How a monster follows its way.
#include "battle/monsters/Monster.h"

#include "app/DataModel.h"
#include "app/SoundManager.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/Stride.h"
#include "battle_ui/GameUI.h"

#include <algorithm>

namespace {

/// How long a monster is still seen in a tunnel's mouth, and still safe after coming out.
constexpr float kTunnelMouthSeconds = 1;

} // namespace

// May be null, so the callers here check it before they use it.
const Way* Monster::way() const
{
    return DataModel::getInstance()->getWayMapData(Way::key(m_wayId, m_wayType));
}

void Monster::getCurrentWaypoint()
{
    if (const Way* lane = way()) {
        m_waypointIndex = std::clamp(m_waypointIndex, 0, lane->lastIndex());
        m_currentWaypoint = &lane->m_points[m_waypointIndex];
        m_from = m_currentWaypoint->m_position;
    }
}

void Monster::getNextWaypoint()
{
    if (const Way* lane = way()) {
        // Zero stands for not yet set, so a last index that was set earlier is kept.
        if (m_lastWaypointIndex == 0) {
            m_lastWaypointIndex = lane->lastIndex();
        }
        // At the end of the way the index stays on the last point.
        m_waypointIndex = std::min(m_waypointIndex + 1, lane->lastIndex());
        m_nextWaypoint = &lane->m_points[m_waypointIndex];
        m_to = m_nextWaypoint->m_position;
    }
}

// The order matters, as getNextWaypoint raises the index that getCurrentWaypoint reads. Starting
// at index 2, the segment runs from point 2 to point 3 and the index is left at 3, the point
// ahead.
void Monster::startSegment()
{
    getCurrentWaypoint();
    getNextWaypoint();
    measureSegment();
}

void Monster::placeAtWaypoint(int index)
{
    if (way()) {
        m_waypointIndex = index;
        startSegment();
        setPosition(m_from);
    }
}

// The longer side of the segment decides, and equal sides count as vertical: (30, -40) faces down,
// (40, -30) right. The given level is returned only for a segment without length.
int Monster::segmentFacing(int level) const
{
    const engine::Vec2 span = m_to - m_from;
    if (std::abs(span.x) > std::abs(span.y)) {
        return span.x < 0 ? Facing::Left : Facing::Right;
    }
    if (span.y == 0) {
        return level;
    }
    return span.y > 0 ? Facing::Up : Facing::Down;
}

void Monster::showWalk(int facing)
{
    m_facing = facing;
    if (facing == Facing::Up || facing == Facing::Down) {
        m_armature->playIfNotCurrent(facing == Facing::Up ? "upMove" : "downMove");
        return;
    }
    m_armature->playIfNotCurrent("rightMove");
    m_armature->setScaleX(facing == Facing::Left ? -m_scale : m_scale);
}

void Monster::initArmatureDir()
{
    showWalk(segmentFacing(Facing::Up));
    measureSegment();
}

void Monster::onSetMonsetrDir()
{
    const float scale = m_armature->scaleX();
    showWalk(segmentFacing(Facing::Down));
    // On a segment to the right the former scaleX is put back, so this does not turn the picture
    // round as initArmatureDir would.
    if (m_facing == Facing::Right) {
        m_armature->setScaleX(scale);
    }
}

void Monster::faceTowards(float targetX)
{
    m_armature->setScaleX(targetX > x() ? m_scale : -m_scale);
}

void Monster::walkTo(engine::Vec2 point)
{
    m_from = position();
    m_to = point;
    measureSegment();
    m_armature->play("rightMove");
    faceTowards(point.x);
}

// Walks straight from where the fight left the monster, not from a waypoint.
void Monster::resumeWay()
{
    getNextWaypoint();
    walkTo(m_to);
    setState(MonsterState::Walk);
}

void Monster::checkedMove(float dt)
{
    if (stride(*this, m_from, m_to, m_segmentLength, static_cast<float>(m_speed) * dt)) {
        reachWaypoint();
    }
}

void Monster::reachWaypoint()
{
    const Way* lane = way();
    if (!lane) {
        return;
    }
    setVisible(true);
    const bool attack = battleModeIs(GameMode::Attack);
    // The comparison keeps the speed above 0 when the boost is taken off.
    if (attack && m_speed > kDeployBoost) {
        m_speed -= kDeployBoost;
    }

    // A taunted monster has reached its place beside the opponent, not a waypoint, so the index
    // must not advance.
    if (m_taunted) {
        setState(MonsterState::Melee);
        m_attacking = 0;
        m_attackTimer = kReadyToStrike;
    } else if (m_waypointIndex < lane->lastIndex()) {
        // startSegment makes the point just reached the current one, and passWaypoint then applies
        // that point's type.
        startSegment();
        passWaypoint(m_currentWaypoint->m_pointType);
        initArmatureDir();
    } else if (!attack) {
        escape();
    } else {
        const AttackBuilding* goal = m_wayId == PvpWay::ToGoldMine ? battle().m_rightBuilding : battle().m_leftBuilding;
        if (goal && goal->isDead()) {
            hold();
        }
    }
}

void Monster::passWaypoint(int type)
{
    switch (type) {
    case WayPointType::TunnelEntry:
        // Stealth begins at the entry at once, but the monster is hidden only after the delay. At
        // the exit it is the stealth that lasts for the delay.
        m_inTunnel = m_stealth = true;
        after(kTunnelMouthSeconds, [this] { onEnterTunnel(); });
        break;
    case WayPointType::TunnelExit:
        m_inTunnel = false;
        after(kTunnelMouthSeconds, [this] { onEnterTunnel(); });
        break;
    // Others are ordered by -y, so a positive y puts the monster in front of them.
    case WayPointType::DrawInFront: setZOrder(static_cast<int>(y())); break;
    case WayPointType::DrawByDepth: updateDepth(); break;
    default: break;
    }
}

// Serves both ends of a tunnel by reading m_inTunnel when the delay is over. A monster that is
// through sooner is therefore not hidden at all.
void Monster::onEnterTunnel()
{
    if (m_inTunnel) {
        setVisible(false);
    } else {
        m_stealth = false;
    }
}

void Monster::escape()
{
    m_waypointIndex = 0;
    battle().m_gameUI->setLifeChange(-m_lives);
    playSound(UiSound::LifeLost);
    // Dead is final, so stepState does nothing more for the monster until it is taken away.
    m_state = MonsterState::Dead;
    setVisible(false);
    leaveSoon();
}
