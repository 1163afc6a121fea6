/*
 * Runs a soldier that waits at its station, walks up to the monster it is handed, fights it and
 * rises again some time after its death. setState switches the state and its animation, update
 * steps the current state, and the animation's frame events land the blow, end it and start the
 * clearing away of a fallen body. The claim on a monster outlives a single state, so the paths
 * that end a fight give it up through dropTarget or releaseTarget.
 */
#include "battle/roles/EngineerRole.h"

#include "app/Global.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/props/Shout.h"
#include "battle/roles/Combat.h"
#include "battle/roles/LifeBar.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/LineTower.h"
#include "battle_ui/GameUI.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

// Each number is both the key of the skill's data and the statue level from which the skill works.
enum SkillNumber { MoreLife = 1, Armour, Veteran, Dodge = 5 };

constexpr float kWalkSpeed = 50;
constexpr float kGuardSeconds = 2;
constexpr float kLongestAttackSeconds = 5;
constexpr float kBodyLiesSeconds = 3;

const TowerSkillInfo& skill(SkillNumber number)
{
    return *Global::getInstance()->getTowerSkillInfo(TowerType::Engineer, number);
}

Vec2 stationOffsetOf(int groupIndex)
{
    switch (groupIndex) {
    case 1: return {0, 10};
    case 2: return {-20, -10};
    case 3: return {20, -10};
    default: return {};
    }
}

/// Keeps the helpers around one monster from standing on each other.
float helperShift(int index)
{
    switch (index) {
    case 1: return 5;
    case 2: return -5;
    case 3: return 10;
    case 4: return 3;
    default: return -3;
    }
}

// Compares without the fractions, so 100.2 and 100.9 are the same place, while 99.9 and 100.1 are
// not. A walk therefore need not hit its goal exactly.
bool onSameWholePoint(Vec2 a, Vec2 b)
{
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

} // namespace

EngineerRole* EngineerRole::create()
{
    return make<EngineerRole>();
}

bool EngineerRole::init()
{
    m_roleClass = RoleClass::Soldier;
    m_roleType = RoleType::Soldier;
    m_level = 1;
    m_reviveGuard = true;
    return true;
}

void EngineerRole::awake()
{
    auto* shadow = make<Sprite>("yinying.png");
    shadow->setScale(0.2f);
    addChild(shadow, -1);
    addFigure("engineerRole", movement("Stand"));
    LifeBar::attach(*this, m_armature->contentSize().height);
    m_stationOffset = stationOffsetOf(m_groupIndex);
    // The offset is added to the point in place. The rally point must be set before this runs, and
    // a second run would shift the station again.
    m_stationPoint += m_stationOffset;
    loadFigures();
}

void EngineerRole::loadFigures()
{
    if (loadRoleInfo()) {
        loadTowerSkillData();
    }
    m_speed = kWalkSpeed;
}

// Adds the statue's bonuses on top of figures that have just been loaded, which is why loadFigures
// calls it only after loadRoleInfo has succeeded. Armour and Veteran need both the statue and the
// soldier's own level: at statue level 3 a level 2 soldier gets MoreLife and Armour, but not
// Veteran.
void EngineerRole::loadTowerSkillData()
{
    const int statue = LineTower::statueLevel(TowerType::Engineer).value_or(0);
    if (!battleModeIs(BattleMode::Attack)) {
        addMaxHp(statue * Global::getInstance()->getTowerInfo(TowerType::Engineer, m_level)->attackPerStatueLevel);
    }
    if (statue >= MoreLife) {
        addMaxHp(skill(MoreLife).count);
    }
    if (statue >= Armour && m_level >= Armour) {
        m_damageReduction = skill(Armour).value;
    }
    if (statue >= Veteran && m_level >= Veteran) {
        addMaxHp(skill(Veteran).value);
    }
    if (statue >= Dodge && m_level == TowerLevel::SecondBranch) {
        m_dodgeChance = skill(Dodge).chance;
    }
}

// Keeps the state and replays the matching animation, because the animation names contain the
// level: standing goes from "engineer1Stand" to "engineer2Stand".
void EngineerRole::onUpLevel(int level)
{
    m_level = level;
    loadFigures();
    if (isDead()) {
        // The fall ends as every fall does, which puts the revival off. Once the body has gone, though, the end of a
        // second fall can come after the revival, and would hide the risen soldier and put it back at the door.
        if (isVisible()) {
            m_armature->play(movement("Dead"));
        }
        return;
    }
    LifeBar::setShare(*this, m_hp, m_maxHp);
    if (m_state == RoleState::Stand) {
        m_armature->play(movement("Stand"));
    } else if (m_state == RoleState::Engage) {
        m_armature->play(movement("Move"));
    } else if (m_state == RoleState::Attack) {
        m_armature->play(movement("Attack"));
    }
}

std::string EngineerRole::movement(const char* action) const
{
    return format("engineer%d%s", m_level, action);
}

void EngineerRole::setState(int state)
{
    // Entering the current state again is ignored, so its animation and timers are not restarted.
    // A sleeping soldier accepts nothing but death.
    if (state == m_state || (m_state == RoleState::Asleep && state != RoleState::Dead)) {
        return;
    }
    m_state = state;
    // A change of state cuts off a blow in progress, whose onAttackEnd may then never come, so the
    // flag and its watch are cleared here.
    m_attacking = false;
    m_attackWatch = 0;
    switch (state) {
    case RoleState::Stand:
        m_stateTime = 0;
        faceLeft(false);
        m_armature->play(movement("Stand"));
        break;
    case RoleState::Engage:
    case RoleState::Return:
        m_armature->play(movement("Move"));
        faceWalk();
        break;
    case RoleState::Attack:
        m_stateTime = kFirstBlowTime;
        playSound(RoleSound::SoldierAttack, SoundTable::Role);
        m_armature->play(movement("Attack"));
        faceTowards(isLiving(m_targetMonster) ? m_targetMonster.get() : nullptr);
        break;
    case RoleState::Dead:
        m_stateTime = 0;
        m_armature->play(movement("Dead"));
        hideChild(*this, RoleTag::Sleep);
        if (std::exchange(m_infoShown, false)) {
            battle().m_gameUI->infoBarMoveDown();
        }
        break;
    case RoleState::Dazed: m_stateTime = 0; break;
    case RoleState::Asleep: m_armature->play(movement("Stand")); break;
    default: break;
    }
}

// A soldier that already blocks a monster keeps it and ignores the new one. The one whose claim
// succeeds walks to the shift -5; helpers spread around it, index 1 at -10 and index 2 at 0. The
// monster must not be null.
void EngineerRole::setTargetMonster(Monster* monster, int index)
{
    if (m_blocking) {
        return;
    }
    m_targetMonster = monster;
    const float shift = claimTarget() ? 0 : helperShift(index);
    walkBeside(*monster, -5 - shift);
}

void EngineerRole::update(float dt)
{
    sortByDepth();
    // Monsters and skills take a target away without knowing of the claim.
    if (!m_targetMonster || m_state == RoleState::Frozen) {
        dropTarget();
    }
    if (m_state != RoleState::Asleep) {
        stepReviveGuard(dt);
    }
    if (stepDisabled(dt)) {
        return;
    }
    switch (m_state) {
    case RoleState::Stand:
        // Regrouping ends once the soldier stands exactly on its station; in Return it ends as
        // soon as the walk leaves that state.
        m_regrouping = m_regrouping && position() != m_stationPoint;
        stepStation(dt);
        break;
    case RoleState::Engage:
        if (onSameWholePoint(position(), m_moveTo)) {
            setState(RoleState::Attack);
        } else {
            checkedMove(dt);
        }
        break;
    case RoleState::Return:
        checkedMove(dt);
        m_regrouping = m_regrouping && m_state == RoleState::Return;
        break;
    case RoleState::Attack: stepFight(dt); break;
    case RoleState::Dead: stepDead(dt); break;
    case RoleState::Dazed:
        m_stateTime += dt;
        if (m_stateTime >= m_dazeTime) {
            setState(RoleState::Stand);
        }
        break;
    default: break;
    }
}

void EngineerRole::stepReviveGuard(float dt)
{
    if (!m_reviveGuard) {
        return;
    }
    m_guardTime += dt;
    if (m_guardTime >= kGuardSeconds) {
        m_reviveGuard = false;
        m_guardTime = 0;
    }
}

void EngineerRole::stepFight(float dt)
{
    // Checked every frame, since the monster can die, hide, turn stealthy or be teleported between
    // two blows.
    if (!canBeFought(m_targetMonster)) {
        dropTarget();
        setState(RoleState::Stand);
        return;
    }
    // Normally onAttackEnd ends a blow. If that event does not come, the flag is dropped after
    // five seconds, so that the soldier does not stay stuck in one blow.
    if (m_attacking) {
        m_attackWatch += dt;
        m_attacking = m_attackWatch <= kLongestAttackSeconds;
    }
    keepBlocking();
    if (attackIsDue(dt)) {
        m_attackWatch = 0;
        playSound(RoleSound::SoldierAttack, SoundTable::Role);
        m_armature->play(movement("Attack"));
    }
}

// Counts up to the revival, and stands still while the revival is blocked. onEndDead sets the
// clock back to 0 when the body goes, so a revive time of 10, if it has not run out by then, is
// counted in full from that moment and not from the fall.
void EngineerRole::stepDead(float dt)
{
    if (m_reviveBlocked) {
        return;
    }
    m_stateTime += dt;
    if (m_stateTime < m_reviveTime) {
        return;
    }
    if (m_tower) {
        m_tower->setState(TowerState::Attacking);
    }
    setState(RoleState::Stand);
    setVisible(true);
    dropTarget();
    heal(m_maxHp);
    LifeBar::setVisible(*this, true);
    // The guard starts again from 0, so the risen soldier has it for the full two seconds.
    m_reviveGuard = true;
    m_guardTime = 0;
}

void EngineerRole::onDamage(int damage, int /*kind*/)
{
    // With a dodge chance of 20 the rolls 1 to 19 avoid the damage.
    if (isDead() || rollPercent() < m_dodgeChance) {
        return;
    }
    // A negative reduction counts as 0. With a reduction of 4, a blow of 10 costs 6 life and a
    // blow of 4 costs nothing.
    damage -= std::max(m_damageReduction, 0);
    if (damage <= 0) {
        return;
    }
    if (!loseLife(damage)) {
        if (m_targetMonster) {
            maybeShout(Shout::kUnitHurt);
        }
        return;
    }
    playSound(RoleSound::SoldierDeath, SoundTable::Role);
    setState(RoleState::Dead);
    releaseTarget();
    maybeShout(Shout::kUnitDying);
    hideIce();
}

void EngineerRole::hideIce()
{
    removeChildByTag(RoleTag::Ice);
    m_disableTime = 0;
}

void EngineerRole::onFrameEvent(const std::string& event)
{
    if (event == "onAttack" && m_targetMonster) {
        // The penalty is a share and the result is truncated: an attack of 15 with a penalty of
        // 0.25 gives 11.25 and deals 11.
        m_targetMonster->onDamage(static_cast<int>(m_attack - m_attackPenalty * m_attack), AttackKind::Soldier);
    } else if (event == "onAttackEnd") {
        resetAttack();
        m_armature->play(movement("Stand"));
    } else if (event == "onDeadEnd") {
        LifeBar::hideBackground(*this);
        hideIce();
        after(kBodyLiesSeconds, [this] { onEndDead(); });
    }
}

// Moves the body to the door only after hiding it, so the jump is not seen, and starts the wait
// for the revival afresh.
void EngineerRole::onEndDead()
{
    m_stateTime = 0;
    setVisible(false);
    setPosition(m_homePoint);
    dropTarget();
}

void EngineerRole::touchBeganResponse()
{
    m_touched = true;
}

void EngineerRole::touchEndResponse()
{
    // The release counts only after a touch that began on this soldier, and clearing the flag
    // makes it count once.
    if (!std::exchange(m_touched, false)) {
        return;
    }
    m_infoShown = true;
    GameMainScene& scene = battle();
    scene.m_gameUI->setRoleInfoBar(this);
    scene.m_markedRole = this;
    scene.m_markedKind = MarkedKind::Role;
}
