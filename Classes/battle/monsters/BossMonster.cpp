// A boss's numbers, fighting, death and finale.
#include "battle/monsters/BossMonster.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/MapLookup.h"
#include "app/SettingsKey.h"
#include "battle/monsters/MonsterBullet.h"
#include "battle/monsters/MonsterKinds.h"
#include "battle/props/Looks.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/Role.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace {

constexpr float kBossScale = 0.4f;
constexpr float kFlightGap = 30;

// How the hits of one fight develop.
constexpr int kGrowingHits = 1;
constexpr int kFadingHits = 3;
// Each hit adds or takes 2 more than the one before, for at most kMaxCombo steps, so the change
// ends at 20.
constexpr int kComboStep = 2;
constexpr int kMaxCombo = 10;
constexpr int kWeakestHit = 2;

// The finale: at this share of his life the last boss turns invulnerable and deadly, except to one hero.
constexpr double kFinaleLifeShare = 0.05;
constexpr int kFinaleHit = 20000;
constexpr int kFinaleBreakingHit = 10000;
constexpr int kFinaleHero = HeroId::Last;

// The phase lives in the DataModel, not in the boss: runFinale() sets it to 1 and
// onDeathAnimationEnd() puts it back to 0.
bool finaleRuns()
{
    return DataModel::getInstance()->m_bossScriptPhase == 1;
}

MonsterBulletKind shotOf(int bossId)
{
    switch (bossId) {
    case MonsterId::Bonecaller: return MonsterBulletKind::Skull;
    case MonsterId::FrostWyrm: return MonsterBulletKind::Shard;
    default: return MonsterBulletKind::Orb;
    }
}

} // namespace

BossMonster* BossMonster::create()
{
    return engine::make<BossMonster>();
}

BossMonster::BossMonster()
{
    // Set before awake(), which already needs the scale to place the life bar.
    m_priorityTarget = true;
    m_scale = kBossScale;
}

void BossMonster::awake()
{
    m_flying = m_monsterId == MonsterId::FrostWyrm ? 1 : 0;
    loadMonsterData();
    startSegment();
    // Read once, so the fight keeps its finale to the end even though onDeathAnimationEnd() stores
    // the key during it.
    m_stormSeen = m_monsterId == MonsterId::CinderKing && Global::getBoolForKey(SettingsKey::FinaleSeen);

    attachArmature(engine::format("BossMonster_%d", m_monsterId - MonsterId::BossBase));
    showWalk(segmentFacing(Facing::Down));
    LifeBar::addPicture(*this, "hp_big.png", LifeBar::BarTag, m_armature->contentSize().height * m_scale)
        ->setVisible(false);
}

// Collects the numbers in layers: the row of the level first, then, for a boss with stars, the
// attack values of the star level's row over it. The player's own record is ignored in the
// campaign.
void BossMonster::loadMonsterData()
{
    const auto* owned =
        battleModeIs(GameMode::Campaign) ? nullptr : findIn(UpGradeSystem::getInstance()->m_bosses, m_monsterId);
    if (owned) {
        m_level = owned->level;
    }
    const Global* global = Global::getInstance();
    if (const MonsterInfo* row = global->getMonsterInfo(m_monsterId, m_level)) {
        takeNumbers(*row);
    }

    // Outside the campaign the record always gives the level, but its stars and skill levels count
    // only in an attack.
    const bool ownedAttacker = owned && battleModeIs(GameMode::Attack);
    if (ownedAttacker) {
        m_starLevel = owned->starLevel;
        m_skill1Level = owned->skill1;
        m_skill2Level = owned->skill2;
    }
    if (ownedAttacker || (battleModeIs(GameMode::Campaign) && m_starLevel > 0)) {
        // The stars raise the two skills in turn, and the blows come from the row of the star level.
        m_skill1Bonus = (m_starLevel + 1) / 2;
        // Three stars give the first skill 2 levels and the second 1; four stars give 2 to each.
        m_skill2Bonus = m_starLevel / 2;
        if (const MonsterInfo* row = global->getMonsterInfo(m_monsterId, m_starLevel)) {
            m_attack = row->attack;
            m_buildingAttack = row->buildingAttack;
        }
    }
    m_skill1 = loadSkill(1);
    m_skill2 = loadSkill(2);
}

void BossMonster::update(float dt)
{
    updateDepth();
    // A parked boss only keeps its drawing depth; it neither moves, fights nor runs a timer.
    if (m_state == MonsterState::Parked) {
        return;
    }
    updateSelection();
    // Stands ahead of the Hold check, so the campaign's skill timing goes on while the boss is
    // held.
    if (battleModeIs(GameMode::Campaign) && !isDead()) {
        onSkillTime(dt);
    }
    if (m_state == MonsterState::Hold) {
        stepHold();
        return;
    }
    onCoolingSkillTime(dt);
    onMovementSpeed(dt);
    onNothingness(dt);
    onTaunt();
    if (stepEngagement()) {
        stepState(dt);
    }
}

void BossMonster::setState(int state)
{
    // A silenced boss is refused the Skill state, whoever asks for it, while its other states stay
    // open.
    if (state == m_state || isDead() || (state == MonsterState::Skill && m_silenced)) {
        return;
    }
    m_state = state;
    // Each change of state starts the growing or fading of the hits anew.
    m_combo = 0;
    if (m_hp < 1 && (state <= MonsterState::Melee || state == MonsterState::Skill)) {
        m_state = MonsterState::Dead;
        return;
    }

    switch (state) {
    case MonsterState::Stand:
    case MonsterState::Blocked: m_armature->play("stand"); break;
    case MonsterState::Walk:
        m_blocker = nullptr;
        showWalk(m_facing);
        break;
    case MonsterState::Melee: m_attacking = 0; break;
    case MonsterState::Skill: beginCast(); break;
    case MonsterState::Dead:
        m_armature->play("dead");
        playEffect(Sound::Death);
        if (battleModeIs(GameMode::Campaign)) {
            dropCoin(DataModel::getInstance()->m_coinValues[1]);
        } else {
            // Bosses are counted in the slots that follow those of the ordinary monsters.
            countLoss(DataModel::MonsterSlots, DataModel::ArmySlots);
        }
        break;
    default: break;
    }
}

// Unlike an ordinary monster, a boss has no patience limit: it waits for as long as the blocker is
// present.
void BossMonster::stepBlocked(float /*dt*/)
{
    if (!isPresent(m_blocker)) {
        setState(MonsterState::Walk);
    }
}

void BossMonster::stepWalk(float dt)
{
    getClosestRemoteRole();
    if (DataModel::getInstance()->m_battlePaused) {
        setState(MonsterState::Stand);
    } else if (!battleModeIs(GameMode::Attack) || battle().m_teachPvpAttackDone) {
        advance(dt);
    }
}

void BossMonster::stepMelee(float dt)
{
    if (isPresent(m_blocker)) {
        tickAttack(dt, "attack1", *m_blocker);
    } else {
        setState(MonsterState::Walk);
    }
}

// A flying boss also walks on after a target whose m_roleType is above 0, on top of the cases of
// the base class.
bool BossMonster::walksOnAfter(const Role& target) const
{
    return Monster::walksOnAfter(target) || (m_flying && target.m_roleType > 0);
}

void BossMonster::setFlightAttackRole()
{
    flyBeside(*m_rangedTarget, kFlightGap);
}

void BossMonster::onDelivery()
{
    playTeleportEffect();
    // The fight stayed behind at the old place. The facing is then taken from the new segment: one
    // that leads left mirrors the armature.
    m_engaged = false;
    m_armature->setScaleX(m_from.x > m_to.x ? -m_scale : m_scale);
}

void BossMonster::clearTargetRole()
{
    m_rangedTarget = nullptr;
    m_blocker = nullptr;
    // Left engaged with nothing, it would hold instead of walking on from its new place.
    m_engaged = false;
    checkDeadClearTargetObject();
}

// Copies the way, the segment and the position, so that this boss goes on exactly where the other
// one fell. The facing is worked out after the segment is copied, and entering Walk ends a Parked
// state. The interface then shows this boss's life.
void BossMonster::takeOverFrom(const BossMonster& other)
{
    m_wayId = other.m_wayId;
    m_waypointIndex = other.m_waypointIndex;
    m_from = other.m_from;
    m_to = other.m_to;
    m_segmentLength = other.m_segmentLength;
    setPosition(other.position());
    onSetMonsetrDir();
    setState(MonsterState::Walk);
    battle().m_gameUI->setHeroHp(m_maxHp, m_hp);
}

void BossMonster::onFrameEvent(const std::string& event)
{
    if (event == "onAttack1") {
        strike();
    } else if (event == "onEndAttack") {
        endAttack();
    } else if (event == "onSkill") {
        m_attacking = 0;
        onUserSkill();
    } else if (event == "onEndSkill") {
        endCast();
    } else if (event == "onEndEffects") {
        hideChild(*this, MonsterTag::TeleportEffect);
        m_armature->setVisible(true);
        LifeBar::setVisible(*this, true);
        setState(MonsterState::Walk);
    } else if (event == "onDead") {
        onDeathAnimationEnd();
    }
}

// With a base of 50, growing hits deal 50, 52, 54 and so on up to 70 from the eleventh. Fading
// hits go down to 30 in the same way, but not below kWeakestHit: a base of 10 gives 10, 8, 6, 4,
// 2, 2. In other modes the combo is not counted. A null target is allowed and uses the plain
// attack value.
int BossMonster::nextHitDamage(const Role* target)
{
    const int damage = target ? damageAgainst(*target) : m_attack;
    if (m_attackMode != kGrowingHits && m_attackMode != kFadingHits) {
        return damage;
    }
    const int change = kComboStep * m_combo;
    m_combo = std::min(m_combo + 1, kMaxCombo);
    return m_attackMode == kGrowingHits ? damage + change : std::max(damage - change, kWeakestHit);
}

void BossMonster::strike()
{
    playEffect(Sound::Attack);
    // A living blocker is struck directly; without one the blow becomes a bullet at the ranged
    // target.
    const bool melee = isAlive(m_blocker);
    Role* target = melee ? m_blocker : m_rangedTarget;
    const int damage = nextHitDamage(target);
    if (!isAlive(target)) {
        return;
    }

    // During the finale a blow aimed at this hero kills the boss himself, and the hero takes no
    // damage.
    if (finaleRuns() && target->m_heroId == kFinaleHero) {
        setState(MonsterState::Dead);
    } else if (melee) {
        // The attack bonus counts for direct blows only; bullets and the finale's hit go without
        // it.
        target->onDamage(finaleRuns() ? kFinaleHit : damage + m_attackBonus, AttackKind::Plain);
    } else {
        playEffect(Sound::Attack);
        shoot(*target, finaleRuns() ? kFinaleHit : damage);
    }
}

void BossMonster::shoot(Role& target, int damage)
{
    const MonsterBulletKind kind = shotOf(m_monsterId);
    // The orb leaves from one fixed point, whatever the facing; the other shots start on the side
    // to which the boss is turned.
    const engine::Vec2 muzzle =
        kind == MonsterBulletKind::Orb ? engine::Vec2{-10, 15} : engine::Vec2{m_armature->scaleX() > 0 ? 30 : -30, 55};

    MonsterBullet* bullet = MonsterBullet::create(kind);
    bullet->setPosition(position() + muzzle);
    bullet->m_target = &target;
    bullet->m_damage = damage;
    bullet->m_aimX = target.x();
    bullet->m_aimY = target.y();
    registry().addOjectToScene(bullet);
}

void BossMonster::onDamage(int damage, int /*kind*/)
{
    if (isDead()) {
        return;
    }
    answerBlocker();
    // The finale looks at the life only after the hit has been taken in. When runFinale() returns
    // false it has already reset the life, so neither the bar nor the state may change.
    if (!absorbHit(damage) || (hasFinale() && !runFinale(damage))) {
        return;
    }

    m_hp = std::max(m_hp, 0);
    showLife();
    if (m_hp == 0) {
        setState(MonsterState::Dead);
    }
    if (!battleModeIs(GameMode::Attack)) {
        return;
    }
    // A boss that falls in an attack passes his place on the way to the other; one that survives
    // only updates the life shown.
    if (isDead()) {
        handOver();
    } else {
        battle().m_gameUI->setHeroHp(m_maxHp, m_hp);
    }
}

void BossMonster::handOver() const
{
    // Takes the slot that does not hold this boss. It may be empty, because a boss's slot is
    // cleared once his death animation ends.
    BossMonster* other = battle().m_boss1 == this ? battle().m_boss2 : battle().m_boss1;
    if (other && !other->isDead()) {
        other->takeOverFrom(*this);
    }
}

// Stays true through the whole fight of the finale, as m_stormSeen does not change after awake().
bool BossMonster::hasFinale() const
{
    return m_monsterId == MonsterId::CinderKing && !m_stormSeen && battleModeIs(GameMode::Campaign);
}

// With a full life of 10000 the threshold is 500. The hit that brings the life to 500 or less
// starts the script and leaves 500, even if it would have killed. After that a hit of 9999 puts
// the life back to 500 and returns false, while one of 10000 sets it to 0 and lets onDamage()
// finish him.
bool BossMonster::runFinale(int damage)
{
    const double lastLife = kFinaleLifeShare * m_maxHp;
    if (finaleRuns()) {
        const bool broken = damage >= kFinaleBreakingHit;
        m_hp = broken ? 0 : static_cast<int>(lastLife);
        return broken;
    }
    if (m_hp <= lastLife) {
        m_hp = static_cast<int>(lastLife);
        m_currentSkill = BossSkillSlot::Finale;
        DataModel::getInstance()->m_bossScriptPhase = 1;
        battle().m_touchLocked = true;
        m_armature->play("skill2");
        // Written directly, because setState() would begin an ordinary cast and would refuse a
        // silenced boss.
        m_state = MonsterState::Skill;
    }
    return true;
}

void BossMonster::onDeathAnimationEnd()
{
    // The finale ends the battle through onThrough() and skips the usual finishDying(). The key is
    // stored first, so the next time this boss dies like the others.
    if (hasFinale()) {
        Global::setBoolForKey(SettingsKey::FinaleSeen, true);
        DataModel::getInstance()->m_bossScriptPhase = 0;
        battle().onThrough();
        return;
    }
    finishDying();
    // The interface changes over first, then the slot is emptied, so that handOver() no longer
    // finds this boss there.
    if (battleModeIs(GameMode::Attack)) {
        battle().m_gameUI->changeBossByDeath();
        (battle().m_boss1 == this ? battle().m_boss1 : battle().m_boss2) = nullptr;
    }
}

void BossMonster::onDead()
{
    // Calls that come while the boss still lives are ignored.
    if (isDead()) {
        Monster::onDead();
    }
}
