/*
 * Runs a hero's life in battle: set-up from the data tables, the step for its current state,
 * teleporting, damage, death and revival. Each frame update picks a target and passes control to
 * the step for m_state, while blows, casts and arrivals wait for animation events that come in
 * through onFrameEvent and onSkillEvent. The steps share m_state, m_stateTime and m_attacking,
 * which setState resets on a change of state, so a caller that wants another clock value sets it
 * after that call. Skill ids and levels have to be loaded before the stats that are looked up by
 * them.
 */
#include "battle/roles/SectionHero.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/props/Shout.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/roles/WaterElementalRole.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDeathSoundBase = 3; // plus the hero's id
// Upper limit for one jump, after which stepTeleport ends it without waiting for the effect's
// event.
constexpr float kLongestTeleportSeconds = 5;
// Time between the end of an automatic hero's death animation and its removal from the scene; its
// figure is already hidden by then.
constexpr float kBodyLiesSeconds = 2;

} // namespace

SectionHero* SectionHero::create()
{
    return make<SectionHero>();
}

bool SectionHero::init()
{
    // Minus one means that no series of strong attacks is running. Zero is a different state, a
    // series whose last attack has been started, and useStrongAttack tells the two apart.
    m_strongAttacks = kNoStrongAttacks;
    return true;
}

void SectionHero::awake()
{
    m_automatic = battleModeIs(BattleMode::Attack);
    // The figure has to exist before the lines below scale it, turn it and measure it for the life
    // bar.
    addFigure(format("hero_%d", m_heroId), "stand");
    m_armature->setScale(m_armatureScale);
    faceLeft(m_facing == kFacingLeft);
    showEffect({.name = "TeleportEffects", .animation = "teleport", .tag = SkillEffectTag::Teleport})
        ->setVisible(false);
    LifeBar::attach(*this, figureHeight());
    // This order matters: loadSkillData finds m_level and m_weaponLevel, and loadHeroData uses
    // both to choose its table rows.
    loadSkillData();
    loadHeroData();
}

float SectionHero::figureHeight() const
{
    return m_armature->contentSize().height * m_armatureScale;
}

int SectionHero::ownFirstSkillLevel(int heroId)
{
    const HeroDataInfo* progress = findIn(UpGradeSystem::getInstance()->m_heroes, heroId);
    return progress ? progress->skill1 : 0;
}

void SectionHero::loadSkillData()
{
    // The table counts skill positions from 1 and the arrays from 0. A slot without a row keeps
    // skill id 0, which setSkillLevel passes over.
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (const HeroSkillInfo* info = Global::getInstance()->getHeroSkillInfo(m_heroId, slot + 1)) {
            m_skillIds[slot] = info->skillId;
            m_skillCoolTime[slot] = info->coolDown;
            m_skillValues[slot] = {info->value1, info->value2, info->value3};
        }
    }
    // Works for both kinds of progress record, which name their level field differently, hence the
    // member pointer. It must run after the loop above, because setSkillLevel needs the skill ids.
    // Without a record the levels stay as they were.
    const auto takeProgress = [this](const auto* progress, auto levelField) {
        if (progress) {
            m_level = progress->*levelField;
            m_weaponLevel = progress->equip;
            setSkillLevel(progress->skill1, progress->skill2, progress->skill3);
        }
    };
    if (m_automatic) {
        // An automatic hero belongs to the defender, so its levels come from the defender's
        // records and not from the player's own.
        takeProgress(findIn(PVPSystem::getInstance()->m_defenderHeroes, m_heroId), &PVPAttackHeroInfo::heroLevel);
    } else {
        takeProgress(findIn(UpGradeSystem::getInstance()->m_heroes, m_heroId), &HeroDataInfo::level);
    }
}

void SectionHero::loadHeroData()
{
    const Global& tables = *Global::getInstance();
    const HeroInfo* info = tables.getHeroInfo(m_heroId, m_level);
    if (!info) {
        return;
    }
    const HeroInfo* weapon = tables.getHeroInfo(m_heroId, m_weaponLevel);
    // Attack follows the weapon's level and the other stats follow the hero's level. With hero
    // level 5 and weapon level 3, attack comes from row 3 and life from row 5; if row 3 is absent,
    // row 5 gives both.
    m_attack = (weapon ? weapon : info)->attack;
    m_attackMode = info->attackMode;
    m_hp = m_maxHp = info->hp;
    m_speed = info->speed;
    m_attackInterval = info->attackInterval;
    m_meleeRange = info->meleeRange;
    // A melee range of zero marks a hero that fights hand to hand only; chooseTarget makes the
    // same test.
    m_ranged = m_meleeRange != 0;
    m_range = info->range;
    m_reviveTime = info->reviveTime;
    m_regenAmount = info->regenAmount;
    m_regenInterval = info->regenInterval;
}

int SectionHero::getSkillEquipLevel(int position) const
{
    // The weapon's levels improve the three skills in turn.
    return std::clamp((m_weaponLevel - position + kSkillSlots) / kSkillSlots, 0, 3);
}

void SectionHero::setSkillLevel(int first, int second, int third)
{
    const std::array learned{first, second, third};
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (m_skillIds[slot] > 0) {
            // The levels arrive in skill order, which need not be slot order, so the skill's id
            // decides which one belongs to this slot. getSkillEquipLevel counts positions from 1,
            // hence the added one.
            const int index = HeroSkillId::indexOf(m_skillIds[slot]);
            m_skillLevel[slot] = learned[index];
            m_skillEquipLevel[slot] = getSkillEquipLevel(index + 1);
        }
    }
}

void SectionHero::playMovement(const std::string& movement)
{
    // Figures differ in the animations they have; a missing one leaves the current animation
    // running.
    if (m_armature->hasAnimation(movement)) {
        m_armature->playIfNotCurrent(movement);
    }
}

void SectionHero::playStand()
{
    playMovement(m_transformed && m_armature->hasAnimation("skill_stand") ? "skill_stand" : "stand");
}

void SectionHero::setState(int state)
{
    // Asking for the current state changes nothing, not even the clock. Callers that need a fresh
    // clock in that case set m_stateTime themselves.
    if (state == m_state) {
        return;
    }
    m_stateTime = 0;
    // Sleep gives way to death alone here. Other requests are dropped, though the clock has been
    // reset by then.
    if (m_state == RoleState::Asleep && state != RoleState::Dead) {
        return;
    }
    // The new state is stored before the switch because beginFight may call setState again to fall
    // back to Stand, and that nested call has to win.
    m_state = state;
    m_combo = 0;
    m_attacking = false;
    // A cast that was cut short must not keep the next from starting.
    m_skillPlaying = false;
    switch (state) {
    case RoleState::Stand: playStand(); break;
    case RoleState::Engage:
    case RoleState::Return:
        playMovement(m_transformed ? "skill_move" : "move");
        faceWalk();
        break;
    case RoleState::Attack: beginFight(); break;
    case RoleState::Dead:
        playMovement("dead");
        playSound(kDeathSoundBase + m_heroId, SoundTable::Role);
        break;
    case RoleState::Asleep: playMovement("stand"); break;
    default: break;
    }
}

void SectionHero::update(float dt)
{
    sortByDepth();
    stepTransformation(dt);
    // This comes before stepDisabled, so an automatic hero's cooldowns run on and it still draws
    // monsters in during frames that stepDisabled cuts short. Sleep and death do stop both.
    if (m_automatic && x() >= 0 && m_state != RoleState::Asleep && !isDead()) {
        stepSkillCycle(dt);
        pullMonsters();
    }
    if (stepDisabled(dt)) {
        return;
    }
    // While taunting, the hero picks no target of its own. In the Attack state it goes straight to
    // onAttack, past stepFight's checks that would drop a missing or distant target.
    if (!m_taunting) {
        chooseTarget();
    } else if (m_state == RoleState::Attack) {
        onAttack(dt);
        return;
    } else {
        // A taunted monster keeps its mark while it dies, but only the living hold the taunt.
        m_taunting = std::ranges::any_of(registry().m_monsters, [](const Monster* monster) {
            return monster->m_taunted && monster->m_state > 0 && !monster->isDead();
        });
    }
    stepState(dt);
}

void SectionHero::stepState(float dt)
{
    switch (m_state) {
    case RoleState::Stand: stepStand(dt); break;
    case RoleState::Engage: stepEngage(dt); break;
    case RoleState::Return: checkedMove(dt); break;
    case RoleState::Teleport: stepTeleport(dt); break;
    case RoleState::Attack: stepFight(dt); break;
    case RoleState::Cast: stepCast(dt); break;
    case RoleState::Dead: stepDead(dt); break;
    default: break;
    }
}

void SectionHero::stepStand(float dt)
{
    if (m_taunting) {
        return;
    }
    if (livingNeutralBoss()) {
        setState(RoleState::Attack);
        // beginFight has just set the clock to kFirstBlowTime. Setting it back to zero makes the
        // next blow wait for the whole attack interval.
        m_stateTime = 0;
        return;
    }
    if (isLiving(m_targetMonster)) {
        setTargetMonster();
    }
    if (!isParked() && stepStation(dt)) {
        showLifeOnHud();
    }
}

void SectionHero::showLifeOnHud() const
{
    if (battleModeIs(BattleMode::Campaign) && !isParked()) {
        battle().m_gameUI->setHeroHp(m_maxHp, m_hp);
    }
}

void SectionHero::stepTeleport(float dt)
{
    // A visible figure means that the jump has not begun. beginTeleport hides it, so this branch
    // runs once for each jump.
    if (m_armature->isVisible()) {
        beginTeleport();
    }
    m_stateTime += dt;
    // Normally the effect's onVisible event ends the jump. If it fails to come, the hero would
    // stay hidden in this state, so the clock brings it back.
    if (m_stateTime > kLongestTeleportSeconds) {
        setState(RoleState::Stand);
        m_armature->setVisible(true);
    }
}

void SectionHero::beginTeleport()
{
    playSound(UiSound::Teleport);
    m_stationPoint = m_deliveryPoint;
    // The partition is worked out from the new station point, so that point has to be updated
    // first.
    m_partitionIndex = registry().getPartitionIndex(m_stationPoint, m_range);
    releaseTarget();
    // The hero's own pointer is cleared before the boss is told, so the boss's call cannot find
    // the old link still in place.
    if (NeutralBoss* boss = std::exchange(m_targetNeutralBoss, nullptr)) {
        boss->clearTargetNeutralBoss();
    }
    setPosition(m_deliveryPoint);
    m_armature->setVisible(false);
    // What it was doing must not strike from the new place.
    playStand();
    for (WaterElementalRole* elemental : m_elementals) {
        elemental->setVisible(false);
    }
    showEffect({.name = "TeleportEffects", .animation = "teleport", .tag = SkillEffectTag::Teleport});
    if (battleModeIs(BattleMode::Defence)) {
        PVPSystem::getInstance()->m_heroesChanged = true;
    }
}

void SectionHero::endTeleport()
{
    m_armature->setVisible(true);
    faceLeft(m_facing == kFacingLeft);
    for (int index = 0; index < std::ssize(m_elementals); ++index) {
        WaterElementalRole& elemental = *m_elementals[index];
        elemental.m_teleportIndex = m_teleportIndex;
        // For an elemental m_facing holds its number in the group, as in useElementals, and not a
        // direction.
        elemental.m_facing = index;
        elemental.setPosition(position());
        elemental.setState(RoleState::Teleport);
    }
    // A skill asked for on the way goes ahead, and one that was sent elsewhere meanwhile travels on.
    if (m_state != RoleState::Teleport || (m_stationPoint != m_deliveryPoint && !isParked())) {
        return;
    }
    setState(RoleState::Stand);
    if (!m_targetNeutralBoss) {
        m_targetNeutralBoss = getTargetNeutralBoss();
        if (m_targetNeutralBoss) {
            engage(*m_targetNeutralBoss, -5);
            resetAttack();
        }
    }
}

void SectionHero::onDamage(int damage, int /*kind*/)
{
    if (m_state == RoleState::Teleport || isDead()) {
        return;
    }
    // A blow rouses a taunting or holding hero to strike back. The clock is set after setState
    // because that call resets it, or does nothing if the hero is already in Attack. This happens
    // before the dodge, so a dodged blow is answered too.
    if ((m_taunting || m_state == RoleState::Hold) && m_state != RoleState::Asleep) {
        setState(RoleState::Attack);
        m_stateTime = kCounterBlowTime;
        m_attacking = false;
    }
    const bool dodged = m_heroId == HeroId::Dwarf && m_taunting && rollPercent() < m_dodgeChance;
    if (dodged || damage <= 0) {
        return;
    }
    const bool fatal = loseLife(damage);
    showLifeOnHud();
    if (fatal) {
        die();
    }
}

void SectionHero::die()
{
    setState(RoleState::Dead);
    LifeBar::hideBackground(*this);
    if (!m_automatic) {
        battle().m_gameUI->heroCoolDown(m_heroId, m_reviveTime);
    }
    for (const int tag : {SkillEffectTag::Rebound, SkillEffectTag::AttackUp, RoleTag::Sleep}) {
        hideChild(*this, tag);
    }
    maybeShout(Shout::kUnitDying);
    letTargetWalkOn();
    // The list is emptied before the elementals are told to end, so nothing they do in response
    // can disturb the loop.
    for (WaterElementalRole* elemental : std::exchange(m_elementals, {})) {
        elemental->onEndDead();
    }
}

void SectionHero::onEndDead()
{
    // For a hero that revives, stepDead counts m_reviveTime from here, the end of the death
    // animation, and not from the fatal blow.
    m_stateTime = 0;
    if (m_automatic) {
        releaseAttackers();
        m_state = RoleState::Dead;
        registry().removeObjectFromScene(this);
    }
}

void SectionHero::stepDead(float dt)
{
    // Revival exists in the campaign only; in other modes a dead hero stays in this state.
    if (!battleModeIs(BattleMode::Campaign)) {
        return;
    }
    m_stateTime += dt;
    if (m_stateTime < m_reviveTime) {
        return;
    }
    heal(m_maxHp);
    dropTarget();
    setVisible(true);
    m_armature->setVisible(true);
    GameMainScene& scene = battle();
    if (!isParked()) {
        showLifeOnHud();
        scene.m_gameUI->popSkillButton(true);
    }
    if (scene.m_hero1 && scene.m_hero1->isDead() && scene.m_hero2 && scene.m_hero2->isDead()) {
        if (scene.m_hero1 == this) {
            scene.m_gameUI->coolDownCallBack_hero1();
        } else {
            scene.m_gameUI->coolDownCallBack_hero2();
        }
    }
    setState(RoleState::Stand);
}

void SectionHero::onFrameEvent(const std::string& event)
{
    if (event == "onAttack") {
        strike();
    } else if (event == "onAttackEnd") {
        resetAttack();
        // The attack animation has ended, so the figure needs a resting one until onAttack starts
        // the next blow.
        playStand();
    } else if (event == "onSkill") {
        useRequestedSkills();
    } else if (event == "onEndSkill") {
        onEndSkill();
    } else if (event == "onEndDead") {
        releaseTarget();
        if (m_automatic) {
            m_armature->setVisible(false);
            after(kBodyLiesSeconds, [this] { onEndDead(); });
        } else {
            onEndDead();
        }
    }
}

void SectionHero::onSkillEvent(const std::string& event)
{
    if (event == "onSKillEffectEnd") {
        hideChild(*this, SkillEffectTag::Light);
        hideChild(*this, SkillEffectTag::Heal);
    } else if (event == "onSKillEffectEnd10") {
        hideChild(*this, SkillEffectTag::ArrowRain);
    } else if (event == "onSKillEffectEnd11") {
        hideChild(*this, SkillEffectTag::StrongAttack);
    } else if (event == "onSKillEffectEnd12") {
        // The haste effect goes on to a second animation and is not hidden here; onAttack hides it
        // with the last charge.
        childByTag<Armature>(SkillEffectTag::Haste)->play("effect2");
    } else if (event == "onEndEffects") {
        hideChild(*this, SkillEffectTag::Teleport);
    } else if (event == "onVisible" && !m_armature->isVisible() && !isDead()) {
        // The effect also plays once, unseen, when the hero is built.
        endTeleport();
    }
}
