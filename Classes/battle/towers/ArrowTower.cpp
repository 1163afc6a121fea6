/*
 * Runs a tower whose shots are timed by its animations. step() finds a target and stepAttack()
 * starts an archer's attack once the interval is over; the frame event "onAttack" then rolls the
 * skills and releases the arrow, and "onEndAttack" frees the tower for the next shot.
 * m_isAttacking spans that time and holds back other animations. A skill that has been rolled
 * stays armed until a shot uses it, so its effect may fall to a later shot or another target.
 */
#include "battle/towers/ArrowTower.h"

#include "app/Global.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Bullet.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

// The numbers are also the statue levels that unlock the skills, so a statue of level 3 gives the
// first three. For Poison and Silence the tower's own level must reach the same number.
enum SkillNumber { KeenTips = 1, Poison, Silence, Burst, Bonus };
enum SkillFlag { PoisonFlag, SilenceFlag, BurstFlag, BonusFlag };

constexpr int kRightArcherTag = 201;
constexpr int kLeftArcherTag = 202;
constexpr int kBodyZ = 50;
constexpr int kArcherZ = 51;
// A z other than 0 replaces the registry's depth order, which is negative for objects at positive
// y, so arrows are drawn over them.
constexpr int kArrowZ = 55;

const TowerSkillInfo& skill(SkillNumber number)
{
    return *Global::getInstance()->getTowerSkillInfo(TowerType::Arrow, number);
}

} // namespace

ArrowTower* ArrowTower::create()
{
    return make<ArrowTower>();
}

bool ArrowTower::init()
{
    m_towerType = TowerType::Arrow;
    m_towerState = TowerState::Created;
    return true;
}

void ArrowTower::awake()
{
    loadTowerData(m_towerLevel);
    // step() does nothing in the Created state, so a tower that does not start building has to
    // become idle here.
    if (!startBuilding()) {
        setState(TowerState::Idle);
    }
}

void ArrowTower::loadTowerData(int level)
{
    loadRangeAndInterval(level);
    initSkillData();
}

void ArrowTower::initSkillData()
{
    const TowerInfo* info = Global::getInstance()->getTowerInfo(m_towerType, m_towerLevel);
    const int statue = statueLevel(m_towerType).value_or(0);
    // A tower without a statue counts as level 0 and keeps the table's attack. With attack 20, 2
    // per level and a statue of level 5 it is 30, and a KeenTips value of 10 percent raises it to
    // 33.
    m_attack = info->attack + statue * info->attackPerStatueLevel;
    if (statue >= KeenTips) {
        m_attack += percentOf(m_attack, skill(KeenTips).value);
    }
    if (statue >= Poison && m_towerLevel >= Poison) {
        m_poisonChance = skill(Poison).chance;
        m_poisonDuration = skill(Poison).duration;
        m_poisonValue = skill(Poison).value / 100.f;
        m_skillFlags[PoisonFlag] = true;
    }
    if (statue >= Silence && m_towerLevel >= Silence) {
        m_silenceChance = skill(Silence).chance;
        m_silenceDuration = skill(Silence).duration;
        m_skillFlags[SilenceFlag] = true;
    }
    if (statue >= Burst && m_towerLevel == TowerLevel::FirstBranch) {
        m_burstChance = skill(Burst).chance;
        // Uses m_attack with the bonuses above already in it: an attack of 40 and a value of 50
        // give 60. The second branch stores a flat addition in the same field instead.
        m_burstDamage = m_attack + m_attack * skill(Burst).value / 100.f;
        m_burstCount = skill(Burst).count;
        m_skillFlags[BurstFlag] = true;
    }
    if (statue == Bonus && m_towerLevel == TowerLevel::SecondBranch) {
        m_bonusChance = skill(Bonus).chance;
        m_burstDamage = skill(Bonus).value;
        m_skillFlags[BonusFlag] = true;
    }
}

void ArrowTower::buildTowerComplete()
{
    m_armature = addArmature(*this, {.name = "ArrowTower", .place = {0, -25}, .z = kBodyZ});
    m_rightArcher = addArcher(15, kRightArcherTag);
    m_leftArcher = addArcher(-15, kLeftArcherTag);
    addLights({0, 40}, [this](const std::string& event) { onFrameEvent(event); });
    showStand();
    // Mirrors the whole tower in defence. For an archer this lasts until setRoleDir() sets its
    // scale for a target.
    if (battleModeIs(BattleMode::Defence)) {
        for (Armature* part : {m_armature, m_rightArcher, m_leftArcher}) {
            part->setScaleX(-1);
        }
    }
    presentNewTower();
}

Armature* ArrowTower::addArcher(float x, int tag)
{
    Armature* archer = addArmature(*this, {.name = "ArrowRole", .place = {x, 45}, .z = kArcherZ, .tag = tag});
    reportEventsTo(archer, this);
    return archer;
}

// Changes the state and shows it. A frozen or ruined tower accepts only Removed, which is why
// step() writes m_towerState directly when the ice is gone.
void ArrowTower::setState(int state)
{
    const bool locked = m_towerState == TowerState::Frozen || m_towerState == TowerState::Ruined;
    if (state == m_towerState || isLeaving()) {
        return;
    }
    if (state == TowerState::Upgrading && m_armature) {
        // The level has been paid for, so it shows even if the state is refused or is replaced before the next step.
        m_armature->play(format("towerStand_%d", m_towerLevel));
    }
    if (locked && state != TowerState::Removed) {
        return;
    }
    m_towerState = state;
    m_attackWaitTime = 0;
    // While an attack plays, only the state changes. A stand animation now would replace the one
    // whose events release the arrow and clear m_isAttacking.
    if (m_isAttacking) {
        return;
    }
    if (state == TowerState::Attacking) {
        // Already past the interval, so the first shot at a new target does not wait.
        m_attackTimer = m_attackInterval + 1;
    } else if (state == TowerState::Upgrading) {
        showStand();
        presentNewLevel();
    } else if (state == TowerState::Idle) {
        showStand();
    }
}

void ArrowTower::step(float dt)
{
    if (m_towerState == TowerState::Created || m_towerState == TowerState::Gone || m_isDisabled) {
        m_targetMonster = nullptr;
        return;
    }
    // Runs before the frozen check, so a weakening also wears off while the tower is frozen.
    stepWeakening(dt);
    if (m_towerState == TowerState::Frozen) {
        if (stepFreeze(dt)) {
            m_towerState = TowerState::Idle;
        }
        return;
    }
    checkTargetMonster();
    if (isLiving(m_targetMonster)) {
        rememberTarget();
        // A target that turns stealthy is let go. An attack already playing goes on, and
        // onAttack() may still shoot without a target.
        if (m_targetMonster->m_stealth) {
            m_targetMonster = nullptr;
            setState(TowerState::Idle);
        }
    }

    if (m_towerState == TowerState::Idle && m_targetMonster) {
        setState(TowerState::Attacking);
    } else if (m_towerState == TowerState::Attacking) {
        stepAttack(dt);
    } else if (m_towerState == TowerState::Upgrading) {
        // Upgrading lasts until this step. Clearing m_isAttacking drops an attack that was under
        // way, so the new level starts from its stand.
        m_towerState = TowerState::Idle;
        m_isAttacking = false;
        m_archerFacing = ArcherFacing::RightDown;
        showStand();
    }
}

void ArrowTower::onSold()
{
    leaveBattle(m_towerState == TowerState::Removed ? TowerState::Gone : TowerState::Idle);
}

// Keeps the present target for as long as there is one. A new one is given to the archer on its
// side, the left one if the two x are equal, and a running attack is dropped so that a fresh one
// can turn towards it.
void ArrowTower::checkTargetMonster()
{
    if (m_targetMonster) {
        return;
    }
    if (Monster* found = getClosestTarget(m_towerType)) {
        m_targetMonster = found;
        m_useLeftArcher = found->x() <= x();
        m_isAttacking = false;
        setState(TowerState::Attacking);
    }
}

void ArrowTower::stepAttack(float dt)
{
    if (m_isAttacking) {
        watchAttack(dt);
        return;
    }
    m_attackTimer += dt;
    if (m_attackTimer < m_attackInterval) {
        return;
    }
    const Monster* target = m_targetMonster;
    // The target is examined only when a shot is due, so one that dies or walks out of range
    // during the wait is released here.
    if (target && (target->isDead() || target->m_hideMode == HideMode::Underground || !target->isVisible() ||
                   isOutOfRange(*target, position(), m_attackRange))) {
        clearTargetMonster();
        return;
    }
    m_attackTimer = 0;
    m_attackWaitTime = 0;
    // Set before setRoleDir(), which keeps the flag only if it is already true.
    m_isAttacking = true;
    setRoleDir(true);
}

void ArrowTower::onFrameEvent(const std::string& event)
{
    if (event == "onAttack") {
        // The skills are rolled first, so that a success counts for this very arrow.
        checkSkill();
        onAttack();
    } else if (event == "onEndAttack") {
        m_isAttacking = false;
        // The interval is counted from the end of the animation, as stepAttack() does not advance
        // the timer while one plays.
        m_attackTimer = 0;
    } else if (event == "effectsEnd") {
        hideLights();
    }
}

// Rolls only for skills that are unlocked and not yet armed, so a waiting success is neither lost
// nor doubled.
void ArrowTower::checkSkill()
{
    if (m_skillFlags[PoisonFlag] && !m_poisonArmed) {
        m_poisonArmed = rollPercent() <= m_poisonChance;
    }
    if (m_skillFlags[SilenceFlag] && !m_silenceArmed) {
        m_silenceArmed = rollPercent() <= m_silenceChance;
    }
    // The burst's figure in the table is the lowest roll that starts one.
    if (m_towerLevel == TowerLevel::FirstBranch && m_skillFlags[BurstFlag] && !m_burstArmed &&
        rollPercent() >= m_burstChance) {
        m_burstArmed = true;
        m_burstShots = 0;
    }
    if (m_towerLevel == TowerLevel::SecondBranch && m_skillFlags[BonusFlag] && !m_bonusArmed) {
        m_bonusArmed = rollPercent() < m_bonusChance;
    }
}

void ArrowTower::onAttack()
{
    Monster* target = m_targetMonster;
    // With neither a target nor a remembered place there is nothing to aim at, so the burst ends
    // and no arrow is made.
    if (!target && m_lastTargetX == 0 && m_lastTargetY == 0) {
        endBurst();
        setState(TowerState::Idle);
        return;
    }
    if (target) {
        // Poison and silence take hold when the arrow leaves, not when it lands.
        applyArmedEffects(*target);
    }
    int type = BulletType::Arrow;
    if (m_towerLevel == TowerLevel::FirstBranch) {
        type = BulletType::RapidArrow;
        playSound(BulletSound::ArrowBranch1, SoundTable::Bullet);
    } else if (m_towerLevel == TowerLevel::SecondBranch) {
        type = BulletType::HeavyBolt;
        playSound(BulletSound::ArrowBranch2, SoundTable::Bullet);
    }

    auto* arrow = Bullet::create(type);
    arrow->setPosition(position() + nextArcher()->position() + Vec2{0, 10});
    arrow->m_shooterLevel = m_towerLevel;
    arrow->m_targetMonster = target;
    // Has to come before advanceBurstOrTurn(), which may end the burst and with it the burst
    // damage of this last arrow.
    arrow->m_attack = takeShotDamage();
    arrow->setTargetPoint(takeAimPoint());
    registry().addOjectToScene(arrow, kArrowZ);
    if (!target) {
        setState(TowerState::Idle);
    }
    // Comes last because nextArcher() above placed the arrow, and this may pass the turn to the
    // other archer.
    advanceBurstOrTurn();
}

// An effect is used up only if it takes hold. Silence stays armed while the target is already
// silenced, and poison while applyDamageOverTime() returns false.
void ArrowTower::applyArmedEffects(Monster& target)
{
    if (m_poisonArmed && applyDamageOverTime(target, m_poisonValue, m_poisonDuration)) {
        m_poisonArmed = false;
    }
    if (m_silenceArmed && !target.m_silenced) {
        target.m_silenced = true;
        target.m_silenceDuration = m_silenceDuration;
        target.m_silenceTime = 0;
        m_silenceArmed = false;
    }
}

// A burst shot replaces the normal damage, while the bonus is added to it and used up: attack 40
// and bonus 25 give 65 before weakening. Without a target the bonus stays armed.
int ArrowTower::takeShotDamage()
{
    if (m_burstArmed) {
        return weakened(m_burstDamage);
    }
    int damage = m_attack;
    if (m_bonusArmed && m_targetMonster) {
        m_bonusArmed = false;
        damage += static_cast<int>(m_burstDamage);
    }
    return weakened(damage);
}

void ArrowTower::advanceBurstOrTurn()
{
    if (!m_burstArmed) {
        // The archers take turns on ordinary shots only; a burst is shot by one archer. With
        // m_burstCount at 3 the counter passes it on the fourth arrow, which ends the burst.
        m_useLeftArcher = !m_useLeftArcher;
    } else if (++m_burstShots > m_burstCount) {
        endBurst();
        m_attackTimer = 0;
    } else {
        m_attackTimer = m_attackInterval + 1;
    }
}

void ArrowTower::endBurst()
{
    m_burstShots = kNoBurst;
    m_burstArmed = false;
}

Armature* ArrowTower::nextArcher() const
{
    return m_useLeftArcher ? m_leftArcher : m_rightArcher;
}

void ArrowTower::setRoleDir(bool attack)
{
    if (!m_targetMonster) {
        return;
    }
    Armature* archer = nextArcher();
    // Measured from the archer, not from the tower's middle. A target level with him counts as up,
    // and one straight above or below as left.
    const Vec2 towards = m_targetMonster->position() - (position() + archer->position());
    const bool right = towards.x > 0;
    if (towards.y < 0) {
        m_archerFacing = right ? ArcherFacing::RightDown : ArcherFacing::LeftDown;
    } else {
        m_archerFacing = right ? ArcherFacing::RightUp : ArcherFacing::LeftUp;
    }
    m_isAttacking = m_isAttacking && attack;
    archer->play(archerAnimation(attack ? "Attack" : "Stand"));
    archer->setScaleX(right ? 1 : -1);
}

// Left and right share their animations, since setRoleDir() mirrors the archer. At level 3, LeftUp
// with "Attack" gives "upAttack_3" and RightDown with "Stand" gives "rightStand_3".
std::string ArrowTower::archerAnimation(const char* action) const
{
    const bool up = m_archerFacing == ArcherFacing::RightUp || m_archerFacing == ArcherFacing::LeftUp;
    return format("%s%s_%d", up ? "up" : "right", action, m_towerLevel);
}

void ArrowTower::showStand()
{
    // The parts exist only after buildTowerComplete(), but states may change before that.
    if (!m_armature) {
        return;
    }
    m_armature->playIfNotCurrent(format("towerStand_%d", m_towerLevel));
    m_rightArcher->play(archerAnimation("Stand"));
    m_leftArcher->play(archerAnimation("Stand"));
}

void ArrowTower::showArchers(bool shown)
{
    // One check covers all three parts, as the archers are added together with the body.
    if (m_armature) {
        m_rightArcher->setVisible(shown);
        m_leftArcher->setVisible(shown);
    }
}

void ArrowTower::showBody(bool shown)
{
    LineTower::showBody(shown);
    showArchers(shown);
}

void ArrowTower::setChooseState()
{
    LineTower::setChooseState();
    setHighlight(childByTag(TowerTag::Scaffold), true);
}

void ArrowTower::cancleChooseState()
{
    LineTower::cancleChooseState();
    setHighlight(childByTag(TowerTag::Scaffold), false);
}

void ArrowTower::setDamageState(int mode)
{
    LineTower::setDamageState(mode);
    // The archers are separate armatures, so they are hidden here until onEndDamage() shows them
    // again.
    showArchers(false);
}

void ArrowTower::addSmoke(Armature* smoke)
{
    smoke->setPosition({45, 25});
    smoke->setZOrder(555);
}

void ArrowTower::onEndDamage()
{
    LineTower::onEndDamage();
    showArchers(true);
}
