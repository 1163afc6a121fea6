/*
 * Carries out the casts of the bosses on the units, towers and lanes in the registry. Swarm,
 * sleep, freezing, summoning, conversion and the storm do their work inside the one call. The
 * plague and the weakening only store their values there, and update() drives them from then on:
 * an optional run along the way, then either one tick a second or a single pass over the towers. A
 * mark on each infected unit links the placing of the cloud to its later ticks. Summoning and
 * conversion share one helper that puts a new monster into the scene.
 */
#include "battle/monsters/BossSkill.h"

#include "app/DataModel.h"
#include "app/MonsterId.h"
#include "battle/monsters/BasicsMonster.h"
#include "battle/props/Looks.h"
#include "battle/roles/EngineerRole.h"
#include "battle/roles/Skill.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/EngineerTower.h"
#include "engine/core/Random.h"

namespace {

// The plague and the weakening run this fast, and this long, ahead of the boss.
constexpr float kRunSpeed = 8000;
constexpr float kRunSeconds = 0.08f;

/// The summoned rise on a waypoint as near as this to the boss.
constexpr float kSummonDistance = 70;

constexpr ArmatureLook kUnitIce{"Boss_skill_effect_5", "effect", kAnchorFoot, {}, 0, RoleTag::Ice};
constexpr ArmatureLook kTowerIce{"Boss_skill_effect_5", "effect", kAnchorFoot, {}, 22222, TowerTag::Ice};
constexpr ArmatureLook kSleep{"buff_shuimian", "Animation1", kAnchorFoot, {0, 20}, 0, RoleTag::Sleep};
constexpr ArmatureLook kHex{"Boss_skill_effect_6", "effect", kAnchorFoot, {-10, 0}, 10000, TowerTag::Weakening};
constexpr ArmatureLook kPlagueCloud{"Boss_skill_effect_2", "effect", kAnchorCenter};
constexpr ArmatureLook kConversion{"Boss_skill_effect_10", "effect"};

constexpr int kMeteorZ = 555556;

// A meteor falls straight down, so one x serves both ends: the first goes from (100, 750) to (100,
// 120).
struct Meteor {
    int x;
    int fromY;
    int toY;
};

constexpr Meteor kMeteors[] = {{100, 750, 120},  {200, 880, 300},   {300, 1000, 400}, {400, 780, 200},  {500, 900, 380},
                               {600, 1200, 600}, {700, 820, 210},   {800, 1500, 400}, {900, 1000, 310}, {350, 890, 200},
                               {1000, 1400, 80}, {1100, 1600, 600}, {420, 800, 300},  {750, 1200, 200}, {200, 700, 50}};

// Strictly nearer than the radius; an object exactly on the edge is out. weakenTowers measures for
// itself and includes the edge.
bool within(const engine::Node& object, engine::Vec2 point, int radius)
{
    return engine::distance(object.position(), point) < static_cast<float>(radius);
}

/// One of the three that the player builds, and neither being upgraded nor ruined.
bool isAtWork(const Tower& tower)
{
    // The range test relies on the order of TowerType. A frozen tower still passes, so the tower
    // freeze excludes those separately.
    return tower.m_towerType >= TowerType::Arrow && tower.m_towerType <= TowerType::Turret &&
           tower.m_towerState != TowerState::Upgrading && tower.m_towerState != TowerState::Ruined;
}

void disable(Role& unit, float seconds)
{
    unit.m_disableTime = seconds;
    unit.m_stateTime = 0;
    unit.releaseTarget();
}

// The blow comes after the change of state and may kill, so the ice is shown only on a unit that
// survived it.
void freeze(Role& unit, float seconds, int damage)
{
    unit.setState(RoleState::Frozen);
    unit.onDamage(damage, AttackKind::Plain);
    disable(unit, seconds);
    if (!unit.isDead()) {
        showArmature(unit, kUnitIce);
    }
}

struct Reinforcement {
    int monsterId;
    int level;
    int lifeBonus;
    int attackBonus;
};

// The way, lane and index must be filled in before getCurrentWaypoint, which looks the waypoint up
// by them; the position is then taken from m_from.
BasicsMonster* raise(const Reinforcement& kind, int wayId, int lane, int waypointIndex)
{
    BasicsMonster* monster = BasicsMonster::create();
    monster->m_monsterId = kind.monsterId;
    monster->m_level = kind.level;
    monster->m_wayId = wayId;
    monster->m_wayType = lane;
    monster->m_waypointIndex = waypointIndex;
    monster->getCurrentWaypoint();
    monster->setPosition(monster->m_from);
    registry().addOjectToScene(monster);
    // In an attack, adding it has set it up.
    if (!battleModeIs(GameMode::Attack)) {
        monster->initAwake();
    }
    // Raises the maximum and fills the life to it: 200 with a bonus of 50 starts at 250 of 250.
    // Negative bonuses count as 0.
    monster->m_hp = monster->m_maxHp += std::max(kind.lifeBonus, 0);
    monster->m_attack += std::max(kind.attackBonus, 0);
    return monster;
}

} // namespace

BossSkill* BossSkill::create()
{
    return engine::make<BossSkill>();
}

BossSkill::BossSkill()
{
    m_objectKind = SceneObjectKind::Other;
}

// Resetting the type makes update() return at once, should it still be called after the skill has
// left.
void BossSkill::onDead()
{
    m_skillType = BossSkillType::Immediate;
    registry().removeObjectFromScene(this);
}

void BossSkill::onFrameEvent(const std::string& event)
{
    if (event == "onDead" || event == "onDelete") {
        onDead();
    }
}

void BossSkill::update(float dt)
{
    if (m_skillType == BossSkillType::Immediate) {
        return;
    }
    const bool plague = m_skillType == BossSkillType::Plague;
    // A plague placed directly on a target never runs, so it comes here from its first update.
    if (!m_moving) {
        // The weakening strikes on the first update after the run has ended, and removes itself in
        // the same call.
        plague ? tickPlague(dt) : weakenTowers();
        return;
    }
    // The time is taken off before the move, and the frame that uses it up does not move. At 60
    // frames a second that leaves four moving frames of 133 points, about 533 in all.
    m_moveTime -= dt;
    if (m_moveTime > 0) {
        checkedMove(dt);
        return;
    }
    m_moving = false;
    if (plague) {
        placeCloud();
    }
}

// Copies the boss's place and next waypoint once; what the boss does afterwards has no influence
// on the run.
void BossSkill::runAheadOf(const Monster& boss)
{
    setPosition(boss.position());
    m_wayId = boss.m_wayId;
    m_waypointIndex = boss.m_waypointIndex;
    m_to = boss.m_to;
    m_moveTime = kRunSeconds;
    m_moving = true;
}

void BossSkill::checkedMove(float dt)
{
    // Follows the middle lane from here on, whichever lane the boss walks.
    const Way* way = DataModel::getInstance()->getWayMapData(Way::key(m_wayId, Lane::Middle));
    // At this speed one frame crosses several waypoints.
    float left = kRunSpeed * dt;
    // Spends the frame's distance segment by segment: with 133 points left, a waypoint 50 away and
    // the next 60 further, it ends 23 points into the third segment.
    while (left >= engine::distance(position(), m_to)) {
        left -= engine::distance(position(), m_to);
        setPosition(m_to);
        // At the end of the way, or without one, the skill leaves without having had an effect.
        // The test also keeps the index below within the way.
        if (!way || m_waypointIndex >= way->lastIndex()) {
            onDead();
            return;
        }
        const int type = way->m_points[m_waypointIndex].m_pointType;
        if (type == WayPointType::TunnelEntry || type == WayPointType::TunnelExit) {
            // Out of sight between a tunnel's entry and its exit.
            setVisible(type == WayPointType::TunnelExit);
        }
        m_to = way->m_points[++m_waypointIndex].m_position;
    }
    // The loop ends only when the target is farther than what is left, so this cannot overshoot,
    // and the direction always has a length.
    setPosition(position() + (m_to - position()).normalized() * left);
}

void BossSkill::onUseSwarmSkill(engine::Vec2 point, int radius, int damage)
{
    for (Role* unit : registry().m_roles) {
        if (within(*unit, point, radius)) {
            unit->onDamage(damage, AttackKind::Plain);
        }
    }
    onDead();
}

void BossSkill::onUseSleepSkillRole(engine::Vec2 point, int radius, int duration)
{
    for (Role* unit : registry().m_roles) {
        // A unit already asleep is passed over, so a second cast does not prolong its sleep.
        if (within(*unit, point, radius) && unit->m_state != RoleState::Asleep && !unit->isDead() &&
            unit->m_roleType != RoleType::Phoenix) {
            unit->setState(RoleState::Asleep);
            disable(*unit, static_cast<float>(duration));
            showArmature(*unit, kSleep);
        }
    }
    onDead();
}

// The unit may be null. Heroes, the dead and units still entering are spared, but one that is
// already frozen is hit again and its time starts anew.
void BossSkill::onUseSingleFrozenSkill(Role* unit, float duration, int damage)
{
    if (unit && unit->m_state != RoleState::Entering && !unit->isDead() && unit->m_heroId == 0) {
        freeze(*unit, duration, damage);
    }
    onDead();
}

void BossSkill::onUseGroupFrozenSkill(engine::Vec2 point, float duration, int radius, int damage)
{
    for (Role* unit : registry().m_roles) {
        // Unlike the single freeze, this passes over units that are frozen already, and those
        // under a revive guard.
        if (within(*unit, point, radius) && unit->m_heroId == 0 && !unit->m_reviveGuard && !unit->isDead() &&
            unit->m_state != RoleState::Frozen && unit->m_roleType != RoleType::Phoenix) {
            freeze(*unit, duration, damage);
        }
    }
}

void BossSkill::onUseFrozenTowerSkill(engine::Vec2 point, float duration, int radius)
{
    for (Tower* tower : registry().m_towers) {
        if (within(*tower, point, radius) && isAtWork(*tower) && tower->m_towerState != TowerState::Frozen) {
            tower->setState(TowerState::Frozen);
            tower->m_frozenTime = duration;
            // With its timer at zero and no target, the tower has to aim afresh once it thaws.
            tower->m_attackTimer = 0;
            tower->m_targetMonster = nullptr;
            showArmature(*tower, kTowerIce)->setScale(1.2f);
        }
    }
    onDead();
}

void BossSkill::onWeakenedTowerAttack(const Monster& boss, int duration, int radius, float ratio)
{
    m_skillType = BossSkillType::Weakening;
    m_duration = static_cast<float>(duration);
    m_radius = radius;
    m_ratio = ratio;
    runAheadOf(boss);
}

void BossSkill::weakenTowers()
{
    for (Tower* tower : registry().m_towers) {
        // A tower that is already weakened keeps its ratio and time; casts do not add up.
        if (engine::distance(tower->position(), position()) <= static_cast<float>(m_radius) && isAtWork(*tower) &&
            tower->m_weakenRatio == 0) {
            tower->m_weakenRatio = m_ratio;
            tower->m_weakenTime = m_duration;
            showArmature(*tower, kHex);
        }
    }
    onDead();
}

void BossSkill::onUsePlagueSkill(const Monster& boss, engine::Vec2 point, int radius, float ticks, int damage)
{
    m_skillType = BossSkillType::Plague;
    m_radius = radius;
    m_ticks = ticks;
    m_damage = damage;
    // An exact (0, 0) means that there is no target. The values above are stored first because
    // placeCloud needs them, at once or after the run.
    if (point == engine::Vec2{}) {
        runAheadOf(boss);
    } else {
        setPosition(point);
        placeCloud();
    }
}

void BossSkill::placeCloud()
{
    engine::Armature* cloud = addArmature(*this, kPlagueCloud);
    cloud->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
    // Infection happens only at this moment: a unit that walks into the cloud later stays clear,
    // and one that carries a mark is not marked again.
    for (Role* unit : registry().m_roles) {
        if (within(*unit, position(), m_radius) && unit->m_plagueMark == 0 && !unit->isDead()) {
            unit->m_plagueMark = m_ticks;
        }
    }
}

// Goes by the mark and not by distance, so an infected unit suffers on after it has left the
// cloud.
void BossSkill::tickPlague(float dt)
{
    m_timer += dt;
    if (m_timer < 1) {
        return;
    }
    m_timer = 0;
    // A fraction of a tick counts as a whole one: 2.5 falls to 1.5, 0.5 and -0.5, which makes
    // three ticks. The last still hurts, and clears the marks.
    const bool last = --m_ticks <= 0;
    for (Role* unit : registry().m_roles) {
        if (unit->m_plagueMark > 0) {
            if (last) {
                unit->m_plagueMark = 0;
            }
            unit->onDamage(m_damage, AttackKind::Plain);
        }
    }
    if (last) {
        onDead();
    }
}

void BossSkill::onUseSummonSkeletons(int wayId, engine::Vec2 point, int level, int count, int monsterId, int lifeBonus,
                                     int attackBonus)
{
    // Starts on a random lane and steps down, wrapping from First to Last, so the group spreads
    // out. With lanes 1 to 3 and a start on 2, the order is 2, 1, 3.
    int lane = engine::randomInt(Lane::First, Lane::Last);
    for (int i = 0; i < count; ++i) {
        BasicsMonster* monster = raise({monsterId, level, lifeBonus, attackBonus}, wayId, lane, 0);
        const Way* way = monster->way();
        if (!way) {
            break;
        }
        // Searched from the end, so among several waypoints in reach the one farthest along the
        // way wins. If none is near, the monster stays at the start of its lane.
        for (int index = way->lastIndex(); index >= 0; --index) {
            if (engine::distance(way->m_points[index].m_position, point) < kSummonDistance) {
                monster->placeAtWaypoint(index);
                monster->m_armature->setScaleX(monster->m_from.x > monster->m_to.x ? -1 : 1);
                monster->setState(MonsterState::Hold);
                break;
            }
        }
        lane = lane == Lane::First ? Lane::Last : lane - 1;
    }
    onDead();
}

void BossSkill::onUseConversionRoleSkill(Monster& boss, int radius, int lifeBonus, int count, int attackBonus)
{
    int taken = 0;
    for (Role* unit : registry().m_roles) {
        // Heroes and the dead do not use up the count, which limits the units actually converted.
        if (taken >= count || !within(*unit, boss.position(), radius) || unit->m_heroId > 0 || unit->isDead()) {
            continue;
        }
        ++taken;
        // The boss's index is the waypoint it walks to, so one less is where its segment starts.
        BasicsMonster* monster = raise({MonsterId::GreaterSkeleton, 0, lifeBonus, attackBonus}, boss.m_wayId,
                                       engine::randomInt(Lane::First, Lane::Last), boss.m_waypointIndex - 1);
        monster->setPosition(unit->position());
        // The segment now begins where the unit stood, so its length has to be measured again.
        monster->m_from = unit->position();
        monster->measureSegment();
        addArmature(*monster, kConversion);

        // The unit is gone without dying: it leaves no body, and waits at home for its revival.
        unit->m_stateTime = 0;
        unit->setVisible(false);
        unit->m_hp = 0;
        // Written directly instead of through setState, so that the change starts nothing else.
        unit->m_state = RoleState::Dead;
        unit->dropTarget();
        unit->setPosition(unit->m_homePoint);
    }
    // With nobody to convert, the effect still plays beside the boss, so the cast is seen.
    if (taken == 0) {
        addArmature(boss, kConversion)->setX(100);
    }
    onDead();
}

void BossSkill::onUseMeteoriteStorm()
{
    for (Tower* tower : registry().m_towers) {
        tower->m_isDisabled = true;
        // The cast gives null for the other towers, which have no soldiers to keep from reviving.
        if (const auto* barracks = dynamic_cast<EngineerTower*>(tower)) {
            for (EngineerRole* soldier : barracks->m_soldiers) {
                soldier->m_reviveBlocked = true;
            }
        }
    }
    for (const Meteor& path : kMeteors) {
        // Each meteor is a scene object of its own and falls on after this skill has left.
        Skill* meteor = Skill::create();
        meteor->setPosition({path.x, path.fromY});
        meteor->m_moveTo = {path.x, path.toY};
        registry().addOjectToScene(meteor, kMeteorZ);
    }
    onDead();
}
