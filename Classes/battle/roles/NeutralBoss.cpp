/*
 * Runs a guardian as a state machine: update looks for a target, pulls in passing monsters and
 * then runs the step of the present state. A newly found target puts the boss on alert, and a hit
 * turns that into a fight. The steps time the attacks and start their animation, while the damage
 * is dealt when the animation reports its frame event. The killing hit pays the gold and opens the
 * sites at once; the end of the death animation starts the removal.
 */
#include "battle/roles/NeutralBoss.h"

#include "app/DataModel.h"
#include "app/SoundManager.h"
#include "battle/props/Coin.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle/towers/TowerState.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kPullRadius = 60;
constexpr int kCoinIndex = 2;
constexpr float kLingerSeconds = 2;

} // namespace

NeutralBoss* NeutralBoss::create()
{
    return make<NeutralBoss>();
}

bool NeutralBoss::init()
{
    m_objectKind = SceneObjectKind::NeutralBoss;
    loadBossData();
    addFigure("NeutralBoss_1", "stand");
    // The bar is placed at the figure's height, so the figure has to exist first.
    LifeBar::attach(*this, m_armature->contentSize().height);
    return true;
}

void NeutralBoss::loadBossData()
{
    m_roleType = RoleType::NeutralBoss;
    loadRoleInfo();
}

void NeutralBoss::setState(int state)
{
    // Repeating the present state must not restart its timer, and nothing leads out of Dead.
    if (state == m_state || isDead()) {
        return;
    }
    m_stateTime = 0;
    m_state = state;
    switch (state) {
    case NeutralBossState::Resting: m_armature->playIfNotCurrent("stand"); break;
    case NeutralBossState::Walking:
    case NeutralBossState::WalkingBack:
        m_armature->playIfNotCurrent("rightMove");
        faceWalk();
        break;
    case NeutralBossState::Fighting:
        m_stateTime = kFirstBlowTime;
        playAttack();
        break;
    case NeutralBossState::Dead:
        m_armature->play("dead");
        playSound(RoleSound::NeutralBoss, SoundTable::Role);
        break;
    default: break;
    }
}

void NeutralBoss::playAttack()
{
    m_armature->playIfNotCurrent(randomBelow(2) == 0 ? "attack1" : "attack2");
    faceTowards(m_targetMonster ? static_cast<Node*>(m_targetMonster) : m_targetRole);
}

void NeutralBoss::update(float dt)
{
    sortByDepth();
    if (isDead()) {
        return;
    }
    // The search runs only while there is neither a hero target nor a living monster target. The
    // nearest ground monster is found first because checkRangeRole measures the hero against it
    // and may drop it again, hence the second test of m_targetMonster.
    if (!m_targetRole && isGetTargetMonster()) {
        m_targetMonster = getClosestTarget(TargetMode::Ground);
        checkRangeRole();
        if (m_targetMonster) {
            setTargetMonster();
        }
    }
    checkRangeMonster();
    switch (m_state) {
    case NeutralBossState::Resting: stepRest(dt); break;
    case NeutralBossState::Walking: stepEngage(dt); break;
    case NeutralBossState::WalkingBack: checkedMove(dt); break;
    case NeutralBossState::Fighting: stepFight(dt); break;
    default: break;
    }
}

void NeutralBoss::checkRangeRole()
{
    SectionHero* hero = battle().activeHero();
    if (!hero || hero->isDead() || isOutOfRange(*hero, position(), m_range)) {
        return;
    }
    // The hero wins a tie: with the monster 50 away, a hero at 50 is taken and one at 51 is passed
    // over.
    if (m_targetMonster && distance(position(), hero->position()) > distance(position(), m_targetMonster->position())) {
        return;
    }
    // stepFight and strike put a monster before the hero, so it has to be forgotten for the hero
    // to be fought.
    dropTarget();
    m_targetRole = hero;
    faceTowards(hero);
    resetAttack();
    setState(NeutralBossState::Alerted);
}

void NeutralBoss::setTargetMonster()
{
    // If the monster already has a blocker the claim fails, but it stays the target.
    claimTarget();
    faceTowards(m_targetMonster);
    setState(NeutralBossState::Alerted);
}

void NeutralBoss::checkRangeMonster()
{
    for (Monster* monster : registry().m_monsters) {
        // drawIn sets m_engaged, which keeps the same monster from being pulled again at the next
        // update.
        if (isWithin(*monster, position(), kPullRadius) && !monster->isDead() && !monster->m_engaged &&
            !monster->m_taunted && monster->m_range == 0 && !monster->m_flying) {
            drawIn(*monster);
        }
    }
}

void NeutralBoss::stepRest(float dt)
{
    if (m_targetMonster || m_targetRole) {
        setState(NeutralBossState::Fighting);
        resetAttack();
    }
    if (position() != m_stationPoint) {
        startWalk(m_stationPoint, NeutralBossState::WalkingBack);
    } else if (regenerate(dt)) {
        // Once life is regained on the station, the next monster pulled in gets the first place
        // again.
        m_pullSlot = 0;
    }
}

// The hero is fought only when m_targetMonster is null. When neither can be fought, both are
// forgotten and the boss rests; stepRest then walks it back to its station.
void NeutralBoss::stepFight(float dt)
{
    Monster* monster = m_targetMonster;
    Role* hero = m_targetRole;
    if (isLiving(monster) && !monster->m_stealth) {
        keepBlocking();
        if (attackIsDue(dt)) {
            playAttack();
            playSound(RoleSound::NeutralBoss, SoundTable::Role);
        }
    } else if (!monster && hero && !hero->isDead() && !isOutOfRange(*hero, position(), m_range)) {
        if (attackIsDue(dt)) {
            playAttack();
        }
    } else {
        dropTarget();
        m_targetRole = nullptr;
        setState(NeutralBossState::Resting);
    }
}

void NeutralBoss::strike()
{
    if (m_targetMonster) {
        m_targetMonster->onDamage(m_attack, AttackKind::Plain);
    } else if (Role* hero = m_targetRole) {
        // The rebound goes through the boss's own onDamage as an area hit, so a boss that dies of
        // it pays the full reward. The hero takes the blow even then.
        if (hero->m_rebound > 0) {
            onDamage(percentOf(m_attack, hero->m_rebound), AttackKind::Area);
        }
        hero->onDamage(m_attack, AttackKind::Plain);
    }
}

void NeutralBoss::onDamage(int damage, int kind)
{
    if (isDead()) {
        return;
    }
    // Even a hit of 0 damage wakes an alerted boss; it returns below without taking life. The time
    // is set after setState because that writes its own value, 3, which the 5 replaces.
    if (m_state == NeutralBossState::Alerted) {
        setState(NeutralBossState::Fighting);
        m_stateTime = kCounterBlowTime;
        m_attacking = false;
    }
    if (damage <= 0 || !loseLife(damage)) {
        return;
    }
    setState(NeutralBossState::Dead);
    if (m_targetMonster) {
        m_targetMonster->m_blocker = nullptr;
    }
    dropTarget();
    dropGold(kind);
    unsealSites();
}

void NeutralBoss::dropGold(int kind)
{
    // A hero's blows and skills all come as area hits; a kill by monsters pays half.
    const int reward = DataModel::getInstance()->m_coinValues[kCoinIndex];
    // The half is rounded down: a reward of 25 would pay 12.
    auto* coin = Coin::create(Coin::kBattleGold, kind == AttackKind::Area ? reward : reward / 2);
    coin->setPosition(position() + Vec2{0, 30});
    registry().addOjectToScene(coin);
}

void NeutralBoss::unsealSites()
{
    for (Base* site : battle().m_bases) {
        if (site->m_sealValue == m_neutralIndex) {
            site->recoverBuild();
            addArmature(
                *site, {"anim_tower_shengjiguangxiao", "Animation1", kAnchorCenter, {0, 20}, 55, TowerTag::FrontLight});
        }
    }
}

// The boss turns invisible at once but stays in the scene for two more seconds. dropTarget left
// m_targetRole alone at the kill, so the hero can still be found here and made to forget the boss.
void NeutralBoss::vanish()
{
    after(kLingerSeconds, [this] { onEndDead(); });
    setVisible(false);
    releaseTarget();
    if (Role* hero = m_targetRole) {
        hero->m_targetNeutralBoss = nullptr;
        // A hero that is dead, casting or on its way elsewhere has something else to finish.
        if (!hero->isDead() && hero->m_state != RoleState::Cast && hero->m_state != RoleState::Teleport) {
            hero->setState(RoleState::Stand);
        }
    }
}

void NeutralBoss::onFrameEvent(const std::string& event)
{
    if (event == "onAttack") {
        strike();
    } else if (event == "onAttackEnd") {
        // attackIsDue stays false until m_attacking is cleared here, so the pause before the next
        // attack counts from the end of this one.
        resetAttack();
        m_armature->playIfNotCurrent("stand");
    } else if (event == "onEndDead") {
        vanish();
    } else if (event == "onSKillEffectEnd") {
        hideChild(*this, SkillEffectTag::Light);
    }
}

void NeutralBoss::onEndDead()
{
    registry().removeObjectFromScene(this);
}
