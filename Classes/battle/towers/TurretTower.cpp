/*
 * Fires shells at ground monsters and strikes those around the tower. step() leads from Idle,
 * where a target is sought, to Attacking, where a timer starts the attack animation; frame events
 * then fire the shell, strike the ground and report the end. The body, the impact effect and the
 * front light all report to onFrameEvent(). The statue's level and the tower's level decide the
 * skills, which initSkillData() turns into the figures and flags that the target choice and the
 * attack read.
 */
#include "battle/towers/TurretTower.h"

#include "app/Global.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Bullet.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

// The number is also the statue level that the skill needs. For MoreDamage and WiderBurst it is
// the lowest tower level as well: with statue level 3, a tower of level 2 has the longer range and
// the extra damage but not the wider burst.
enum SkillNumber { LongRange = 1, MoreDamage, WiderBurst, Slow, Burn };
// The slow comes first: the target choice reads that flag to find hidden monsters.
enum SkillFlag { SlowFlag, MoreDamageFlag, BurnFlag, WiderBurstFlag };

constexpr int kBaseSplashRadius = 35;
constexpr int kSplashPerLevel = 5;
constexpr int kBodyTag = 101;
constexpr int kImpactTag = 10101;
constexpr int kShellZ = 5555;

const TowerSkillInfo& skill(SkillNumber number)
{
    return *Global::getInstance()->getTowerSkillInfo(TowerType::Turret, number);
}

bool isInsideField(Vec2 point)
{
    // Points on the border count as outside.
    return point.x > kTargetField.x && point.x < kTargetField.right() && point.y > kTargetField.y &&
           point.y < kTargetField.top();
}

} // namespace

TurretTower* TurretTower::create()
{
    return make<TurretTower>();
}

bool TurretTower::init()
{
    m_towerType = TowerType::Turret;
    // The field starts as Idle, and setState(Idle) in awake() would then return as no change.
    // Until that call step() does no work.
    m_towerState = TowerState::Created;
    return true;
}

void TurretTower::awake()
{
    loadTowerData(m_towerLevel);
    if (!startBuilding()) {
        setState(TowerState::Idle);
    }
}

void TurretTower::loadTowerData(int level)
{
    // Must come first: it sets the level and the plain range that initSkillData() builds on.
    loadRangeAndInterval(level);
    initSkillData();
}

void TurretTower::initSkillData()
{
    const TowerInfo* info = Global::getInstance()->getTowerInfo(m_towerType, m_towerLevel);
    const int statue = statueLevel(m_towerType).value_or(0);
    m_splashRadius = kBaseSplashRadius;
    m_attack = info->attack + statue * info->attackPerStatueLevel;
    if (statue >= LongRange) {
        m_attackRange += skill(LongRange).count;
    }
    if (statue >= MoreDamage && m_towerLevel >= MoreDamage) {
        // The percentage applies to the attack with the statue's bonus already in it: 100 plus 2
        // statue levels of 10 make 120, and 10 percent of that adds 12.
        m_attack += percentOf(m_attack, skill(MoreDamage).count);
        m_skillFlags[MoreDamageFlag] = true;
    }
    if (statue >= WiderBurst && m_towerLevel >= WiderBurst) {
        m_splashRadius += skill(WiderBurst).count;
        m_skillFlags[WiderBurstFlag] = true;
    }
    // The tower is on one branch at a time, so Slow and Burn can share m_skillChance and
    // m_skillValue. Statue level 4 gives a tower on the second branch neither of them.
    if (statue >= Slow && m_towerLevel == TowerLevel::FirstBranch) {
        m_skillChance = skill(Slow).chance;
        m_skillValue = skill(Slow).value;
        m_slowDuration = skill(Slow).duration;
        m_skillFlags[SlowFlag] = true;
    }
    if (statue >= Burn && m_towerLevel == TowerLevel::SecondBranch) {
        m_skillChance = skill(Burn).chance;
        m_skillValue = skill(Burn).value;
        m_burnDuration = skill(Burn).duration;
        m_skillFlags[BurnFlag] = true;
    }
}

void TurretTower::buildTowerComplete()
{
    m_armature = addArmature(*this, {.name = "shellTower", .place = {0, -25}, .tag = kBodyTag});
    reportEventsTo(m_armature, this);
    playBody("Stand");
    addLights({-10, 40}, [this](const std::string& event) { onFrameEvent(event); });
    m_impact = addArmature(*this, {"Turret_Bullet_2", "effect", kAnchorCenter, {}, -1, kImpactTag});
    m_impact->setVisible(false);
    reportEventsTo(m_impact, this);
    // Needs the body and the lights in place, since it may hide the one or play the others.
    presentNewTower();
}

void TurretTower::playBody(const char* action)
{
    // There is no body before buildTowerComplete(), which plays Stand itself, so an earlier state
    // change just skips the animation.
    if (m_armature) {
        m_armature->play(format("tower%s_%d", action, m_towerLevel));
    }
}

void TurretTower::setState(int state)
{
    const bool ruined = m_towerState == TowerState::Ruined;
    // While the tower is ruined, only Removed gets through.
    if (state == m_towerState || isLeaving() || (ruined && state != TowerState::Removed)) {
        return;
    }
    m_towerState = state;
    m_attackTimer = 0;
    m_attackWaitTime = 0;
    m_isAttacking = false;
    if (state == TowerState::Attacking) {
        // Lets the first attack begin without a wait: with an interval of 2 the timer already
        // stands at 3.
        m_attackTimer = m_attackInterval + 1;
    } else if (state == TowerState::Upgrading) {
        playBody("Stand");
        presentNewLevel();
    } else if (state == TowerState::Idle) {
        playBody("Stand");
    }
}

void TurretTower::step(float dt)
{
    if (m_towerState == TowerState::Created || m_towerState == TowerState::Gone || m_isDisabled) {
        m_targetMonster = nullptr;
        return;
    }
    if (m_targetMonster && !isInsideField(m_targetMonster->position())) {
        m_targetMonster = nullptr;
    }
    if (m_targetMonster) {
        rememberTarget();
    }
    stepWeakening(dt);

    if (m_towerState == TowerState::Idle) {
        checkTargetMonster();
    } else if (m_towerState == TowerState::Attacking) {
        stepAttack(dt);
    } else if (m_towerState == TowerState::Upgrading || (m_towerState == TowerState::Frozen && stepFreeze(dt))) {
        setState(TowerState::Idle);
    }
}

void TurretTower::checkTargetMonster()
{
    if (!m_targetMonster) {
        m_targetMonster = getClosestTarget(m_towerType);
    }
    if (m_targetMonster) {
        rememberTarget();
        setState(TowerState::Attacking);
    }
}

void TurretTower::stepAttack(float dt)
{
    if (!isLiving(m_targetMonster)) {
        // A replacement is attacked in a later step at the earliest. With none found the tower
        // goes Idle below, which also clears m_isAttacking.
        m_targetMonster = getClosestTarget(m_towerType);
    } else if (m_isAttacking) {
        watchAttack(dt);
    } else {
        m_attackTimer += dt;
        if (m_attackTimer >= m_attackInterval) {
            beginAttack();
        }
    }
    if (!m_targetMonster) {
        setState(TowerState::Idle);
    }
}

void TurretTower::beginAttack()
{
    const Monster& target = *m_targetMonster;
    if (isOutOfRange(target, position(), m_attackRange) || target.m_hideMode == HideMode::Underground) {
        // The timer is not reset, so a new target is tried in the next step.
        m_targetMonster = getClosestTarget(m_towerType);
        return;
    }
    if (target.m_inTunnel) {
        // stepAttack() finds the target empty and returns the tower to Idle.
        m_targetMonster = nullptr;
        return;
    }
    m_isAttacking = true;
    m_attackWaitTime = 0;
    m_attackTimer = 0;
    playBody("Attack");
    if (m_towerLevel == TowerLevel::FirstBranch) {
        playSound(BulletSound::ShellBranchShot, SoundTable::Bullet);
    }
}

void TurretTower::onFrameEvent(const std::string& event)
{
    if (event == "onCreateBullet") {
        fireShell();
    } else if (event == "onAttack") {
        strikeGround();
    } else if (event == "onEndBulletEffect") {
        m_impact->setVisible(false);
    } else if (event == "onEndAttack") {
        m_isAttacking = false;
        m_attackTimer = 0;
        playBody("Stand");
    } else if (event == "effectsEnd") {
        hideLights();
    }
}

void TurretTower::fireShell()
{
    auto* shell = Bullet::create(BulletType::Shell);
    shell->setPosition(position() + Vec2{0, 60});
    shell->m_shooterLevel = m_towerLevel;
    shell->m_attack = weakened(m_attack);
    // Without the wider burst a tower of level 3 reaches 35 + 5 * 3 = 50.
    shell->m_splashRadius = m_splashRadius + kSplashPerLevel * m_towerLevel;
    shell->m_targetMonster = m_targetMonster;
    shell->setTargetPoint(takeAimPoint());
    if (m_skillFlags[BurnFlag] && rollPercent() <= m_skillChance) {
        shell->m_hasDebuff = true;
        shell->m_debuffValue = m_skillValue;
        shell->m_debuffDuration = m_burnDuration;
    }
    registry().addOjectToScene(shell, kShellZ);
}

void TurretTower::strikeGround()
{
    m_impact->setVisible(true);
    m_impact->play("effect");
    checkRangeMonster(Shock::Strike);
    // One roll decides for the whole group in range, not for each monster.
    if (m_skillFlags[SlowFlag] && rollPercent() <= m_skillChance) {
        checkRangeMonster(Shock::Slow);
    }
}

void TurretTower::checkRangeMonster(Shock shock)
{
    for (Monster* monster : registry().getMonsterPartition(m_partitionIndex)) {
        if (monster->isDead() || monster->m_flying || !isWithin(*monster, position(), m_attackRange)) {
            continue;
        }
        if (shock == Shock::Strike) {
            monster->onDamage(m_attack, AttackKind::Plain);
        } else if (monster->m_slowAmount <= 0) {
            // Monsters that are still slowed do not get here, so slows neither add up nor last
            // longer, and only a freshly slowed monster loses its stealth.
            slowDown(*monster, m_skillValue, m_slowDuration);
            if (monster->m_hideMode == HideMode::Stealthy && monster->m_stealth) {
                monster->setStealth(false);
            }
        }
    }
}
