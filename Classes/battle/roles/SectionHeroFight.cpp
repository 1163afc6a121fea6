// A hero's choice of target and its attacks.

#include "battle/roles/SectionHero.h"

#include "app/DataModel.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Bullet.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// Hit patterns: each further hit on one target is stronger, or weaker.
constexpr int kRisingHits = 1;
// Together with kRisingHits this names the attack modes that count hits; in other modes
// takeHitDamage leaves the combo out.
constexpr int kFadingHits = 3;
constexpr int kLongestCombo = 10;
// Floor for fading hits, so a long combo cannot bring a blow down to zero or below.
constexpr int kWeakestHit = 2;

constexpr int kDuelDamage = 20000;
constexpr int kNeutralBossFactor = 4;
constexpr int kStrongAttackSlot = 1;
constexpr int kPullRadius = 80;
constexpr std::array kBurrowingMonsters{8, 52};

bool fightsOnlyHandToHand(int heroId)
{
    return heroId == HeroId::Knight || heroId == HeroId::Dwarf;
}

bool canBePulled(const Monster& monster)
{
    // Leaves out monsters that are already fighting, taunted or flying, and those whose id is
    // listed above.
    return monster.m_state == MonsterState::Walk && !monster.m_engaged && !monster.m_taunted && !monster.m_flying &&
           std::ranges::count(kBurrowingMonsters, monster.m_monsterId) == 0;
}

} // namespace

int SectionHero::getAttackType() const
{
    // The hand-to-hand heroes reach ground monsters only, until a transformation lets them shoot
    // at flying ones as well.
    return fightsOnlyHandToHand(m_heroId) && !m_transformed ? TargetMode::Ground : TargetMode::All;
}

NeutralBoss* SectionHero::livingNeutralBoss() const
{
    NeutralBoss* boss = m_targetNeutralBoss;
    return boss && !boss->isDead() ? boss : nullptr;
}

void SectionHero::chooseTarget()
{
    // A living boss keeps the hero's attention; no monster is sought until it is dead, and then
    // the pointer is cleared.
    if (livingNeutralBoss()) {
        return;
    }
    m_targetNeutralBoss = nullptr;
    if (!isGetTargetMonster()) {
        return;
    }
    Monster* target = getClosestTarget(getAttackType());
    m_targetMonster = target;
    if (!target) {
        return;
    }
    m_combo = 0;
    // A foe within melee range is met hand to hand even by a hero that can shoot. One farther off
    // is shot at from where the hero stands, and one that allows neither is dropped.
    if (m_meleeRange == 0 || isInMeleeRange(*target)) {
        m_ranged = false;
        setTargetMonster();
    } else if (canBeShot(*target)) {
        m_ranged = true;
        m_attacking = false;
        setState(RoleState::Attack);
    } else {
        dropTarget();
    }
}

void SectionHero::setTargetMonster()
{
    claimTarget();
    engage(*m_targetMonster, 5);
}

void SectionHero::engage(const Node& foe, float dy)
{
    if (m_automatic) {
        // An automatic hero does not walk to its foe. It holds its place until a blow makes
        // onDamage switch it to Attack. The clock is cleared separately because setState does
        // nothing if the hero is already holding.
        setState(RoleState::Hold);
        m_stateTime = 0;
    } else {
        walkBeside(foe, dy);
    }
}

void SectionHero::pullMonsters()
{
    for (Monster* monster : registry().m_monsters) {
        // The current target is left out because chooseTarget and engage already deal with it.
        if (monster != m_targetMonster && isWithin(*monster, position(), kPullRadius) && canBePulled(*monster)) {
            drawIn(*monster);
            monster->m_resumeWay = true;
        }
    }
}

void SectionHero::beginFight()
{
    // The foe may have died between the request to attack and this point. setState has already
    // stored Attack, so the change to Stand takes effect.
    if (!isLiving(m_targetMonster) && !livingNeutralBoss()) {
        dropTarget();
        m_targetNeutralBoss = nullptr;
        setState(RoleState::Stand);
        return;
    }
    m_stateTime = kFirstBlowTime;
    playAttack();
}

void SectionHero::stepFight(float dt)
{
    Monster* target = m_targetMonster;
    // The boss is fought only while there is no monster target, and always hand to hand.
    if (!target && livingNeutralBoss()) {
        m_ranged = false;
        // A null target without a living boss reaches canBeFought below, which must refuse it, as
        // the later branches dereference the target.
        onAttack(dt);
    } else if (!canBeFought(target)) {
        dropTarget();
        setState(RoleState::Stand);
    } else if (!m_ranged) {
        keepBlocking();
        onAttack(dt);
    } else if (isInMeleeRange(*target)) {
        // The monster has come close to a shooting hero, which now claims it and changes to
        // hand-to-hand fighting.
        m_ranged = false;
        setTargetMonster();
        resetAttack();
    } else if (isOutOfRange(*target, position(), m_range)) {
        releaseTarget();
        setState(RoleState::Stand);
    } else {
        onAttack(dt);
    }
}

void SectionHero::onAttack(float dt)
{
    if (m_automatic && startAutomaticCast(dt)) {
        return;
    }
    // A blow is still under way. The clock stands still meanwhile, so the interval counts from the
    // end of one attack to the start of the next.
    if (m_attacking) {
        return;
    }
    float interval = m_attackInterval;
    if (m_hasteCharges > 0) {
        // An interval of 2 seconds with 30 percent haste becomes 1.4. Above 100 percent the result
        // would be negative, so it is set to 0.1.
        interval -= interval * m_hastePercent / 100;
        interval = interval < 0 ? 0.1f : interval;
    }
    m_stateTime += dt;
    if (m_stateTime < interval) {
        return;
    }
    m_stateTime = 0;
    m_attacking = true;
    if (m_hasteCharges > 0 && --m_hasteCharges == 0) {
        hideChild(*this, SkillEffectTag::Haste);
    }
    if (m_strongAttacks <= 0) {
        playAttack();
        return;
    }
    // A running series turns this blow into a cast of the strong attack, without waiting for its
    // cooldown. The request must be set before the Cast state, since stepCast and the skill event
    // look for it.
    --m_strongAttacks;
    m_skillRequested[kStrongAttackSlot] = true;
    if (m_automatic) {
        // The events of an automatic cast act on the slot under the cycle, so the cycle has to
        // point at this skill.
        m_autoSkillIndex = kStrongAttackSlot;
    }
    setState(RoleState::Cast);
}

void SectionHero::playAttack()
{
    if (m_ranged) {
        playMovement(m_transformed || fightsOnlyHandToHand(m_heroId) ? "skill_attack2" : "attack2");
    } else {
        playMovement(m_transformed ? "skill_attack1" : "attack1");
    }
    faceTowards(m_targetNeutralBoss ? static_cast<Node*>(m_targetNeutralBoss) : m_targetMonster);
}

int SectionHero::takeHitDamage()
{
    int damage = m_attack;
    if (m_attackMode == kRisingHits || m_attackMode == kFadingHits) {
        // At level 4 with three hits counted the change is 3*2*5 = 30, so an attack of 50 becomes
        // 80 when rising and 20 when fading. The first hit on a target counts zero and is plain.
        const int change = m_combo * 2 * (m_level + 1);
        damage = m_attackMode == kRisingHits ? damage + change : std::max(damage - change, kWeakestHit);
        m_combo = std::min(m_combo + 1, kLongestCombo);
    }
    if (m_attackBonus > 0) {
        // The bonus is a fixed amount while transformed and a percentage otherwise, matching what
        // useTransformation and useAttackUp store in it.
        damage += m_transformed ? m_attackBonus : percentOf(damage, m_attackBonus);
    }
    const bool duel = m_heroId == HeroId::WaterMage && DataModel::getInstance()->m_bossScriptPhase != 0;
    return duel ? kDuelDamage : damage;
}

void SectionHero::strike()
{
    playSound(RoleSound::HeroBase + m_heroId, SoundTable::Role);
    const int damage = takeHitDamage();
    if (m_ranged) {
        shoot(damage);
    } else if (isLiving(m_targetMonster)) {
        m_targetMonster->onDamage(damage, AttackKind::Plain);
    } else if (NeutralBoss* boss = livingNeutralBoss()) {
        boss->onDamage(kNeutralBossFactor * damage, AttackKind::Area);
    }
}

void SectionHero::shoot(int damage)
{
    if (!m_targetMonster) {
        return;
    }
    int type = m_transformed ? BulletType::LightBlade : BulletType::HeroShot;
    if (m_heroId == HeroId::FireMage) {
        type = BulletType::Fireball;
    } else if (m_heroId == HeroId::WaterMage) {
        type = BulletType::FrostBolt;
    }
    // A hasted Ranger fires twice, and the second shot aims 5 units off in both directions so that
    // the two do not overlap. Each carries the full damage.
    const int shots = m_heroId == HeroId::Ranger && m_hasteCharges > 0 ? 2 : 1;
    for (int number = 0; number < shots; ++number) {
        auto* shot = Bullet::create(type);
        shot->setPosition(position() + Vec2{facesLeft() ? -10 : 10, 0});
        shot->m_targetMonster = m_targetMonster;
        shot->setTargetPoint(m_targetMonster->position() + Vec2{5 * number, 5 * number});
        shot->m_attack = damage;
        registry().addOjectToScene(shot);
    }
}
