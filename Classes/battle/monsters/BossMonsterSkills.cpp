// When a boss casts, and the numbers that each of its skills gets.
#include "battle/monsters/BossMonster.h"

#include "app/Global.h"
#include "app/SoundManager.h"
#include "battle/monsters/BossSkill.h"
#include "battle/monsters/MonsterKinds.h"
#include "battle/props/Looks.h"
#include "battle/roles/Role.h"
#include "battle/scene/BattleAccess.h"

namespace {

// In the monster table: two cast sounds for each boss in turn, then the storm's.
constexpr int kFirstCastSound = 40;
// The storm has a sound of its own because the per-boss formula in setSkillMusicEffect covers just
// the first and second skill.
constexpr int kStormSound = 50;

/// The plague's pool lies under everything that walks.
constexpr int kPlagueZ = -20000;
constexpr float kFrostEffectScale = 0.7f;

// Cuts towards zero, so 2.9 becomes 2; the skill tables hold floats where the skills take whole
// counts, radii and damage.
int whole(float value)
{
    return static_cast<int>(value);
}

float real(int value)
{
    return static_cast<float>(value);
}

} // namespace

// Level 0 or less yields an empty row without a lookup, so callers can add a row's values without
// first asking whether the skill or bonus is there.
BossSkillUpgradeData BossMonster::upgradeAt(int level) const
{
    return level > 0 ? Global::getInstance()->getBossSKillUpgrade(m_monsterId, level) : BossSkillUpgradeData{};
}

// A slot other than Second gets the first skill's cooldown. The fraction is cut before the bonus
// comes off: 12.5 seconds with a value6 of 3 give 9.
int BossMonster::getSkillDurationTime(int skill) const
{
    if (skill != BossSkillSlot::Second) {
        return whole(m_skill1.coolDown);
    }
    const bool starsShortenIt = m_monsterId == MonsterId::HiveQueen || m_monsterId == MonsterId::FrostWyrm;
    return whole(m_skill2.coolDown) - (starsShortenIt ? upgradeAt(m_skill2Bonus).value6 : 0);
}

// True while neither attack animation is current. onSkillTime needs this so that a due cast waits
// for the blow to finish instead of cutting it off.
bool BossMonster::isAttackState() const
{
    const std::string_view animation = m_armature->currentAnimation();
    return animation != "attack1" && animation != "attack2";
}

// Just one of the two timers runs at a time, so the skills alternate. With cooldowns of 10 and 15
// seconds, the first cast is due after 10 seconds, the second 15 seconds after that one has ended,
// and then the first timer starts over.
void BossMonster::onSkillTime(float dt)
{
    // A silence halts the timers but does not reset them, so the boss goes on waiting from where
    // it stopped.
    if (m_state == MonsterState::Skill || m_silenced || m_currentSkill == BossSkillSlot::Finale) {
        return;
    }
    // A first skill that is still current was cut short, as when it killed the blocker; its turn is over.
    if (m_currentSkill == BossSkillSlot::First) {
        m_currentSkill = BossSkillSlot::Second;
    }

    const bool second = m_currentSkill == BossSkillSlot::Second;
    // A reference, so that the reset below clears the same timer that was advanced.
    float& waited = second ? m_skill2Time : m_skill1Time;
    waited += dt;
    // While a blow holds the cast back, the timer keeps growing past the cooldown, and the cast
    // follows on the first free frame.
    if (waited >= (second ? m_skill2 : m_skill1).coolDown && isAttackState()) {
        waited = 0;
        // The slot has to be set before the state changes, because beginCast takes anything but
        // First and Second for the finale.
        m_currentSkill = second ? BossSkillSlot::Second : BossSkillSlot::First;
        setState(MonsterState::Skill);
    }
}

// A boss brought into its skill state while its slot is neither First nor Second casts the finale.
// That slot also stops onSkillTime until endCast moves it back to Waiting.
void BossMonster::beginCast()
{
    if (m_currentSkill != BossSkillSlot::First && m_currentSkill != BossSkillSlot::Second) {
        m_currentSkill = BossSkillSlot::Finale;
    }
    m_armature->play(m_currentSkill == BossSkillSlot::First ? "skill1" : "skill2");
    setSkillMusicEffect();
}

void BossMonster::setSkillMusicEffect()
{
    if (m_currentSkill != BossSkillSlot::Finale) {
        // With slots numbered 1 and 2, the third boss in the id order gets 40 + 4 + 0 = 44 for its
        // first skill and 45 for its second.
        playSound(kFirstCastSound + 2 * (m_monsterId - MonsterId::FirstBoss) + m_currentSkill - 1, SoundTable::Monster);
    } else if (m_monsterId == MonsterId::CinderKing) {
        playSound(kStormSound, SoundTable::Monster);
    }
}

// The slot moves on even for a parked boss, which otherwise keeps its state. For the rest, a
// ranged target takes precedence over a blocker.
void BossMonster::endCast()
{
    endAttack();
    m_currentSkill = m_currentSkill == BossSkillSlot::First ? BossSkillSlot::Second : BossSkillSlot::Waiting;
    if (m_state == MonsterState::Parked) {
        return;
    }
    if (m_rangedTarget) {
        setState(MonsterState::Ranged);
    } else {
        setState(m_blocker ? MonsterState::Melee : MonsterState::Stand);
    }
}

// Runs the operation that fits the current slot and then registers the skill object. The finale of
// a boss other than CinderKing has no operation, so nothing is registered.
void BossMonster::onUserSkill()
{
    BossSkill* skill = BossSkill::create();
    if (m_currentSkill == BossSkillSlot::First) {
        castFirstSkill(*skill);
    } else if (m_currentSkill == BossSkillSlot::Second) {
        castSecondSkill(*skill);
    } else if (m_currentSkill == BossSkillSlot::Finale && m_monsterId == MonsterId::CinderKing) {
        skill->onUseMeteoriteStorm();
    } else {
        return;
    }
    registry().addOjectToScene(skill, m_monsterId == MonsterId::Bonecaller ? kPlagueZ : 0);
}

// The same column means different things for different bosses: learned.value2 is extra life for
// the summoned, extra damage for the swarm and extra seconds for a freeze. A duration of 3 with a
// value2 of 2 freezes for 5 seconds.
void BossMonster::castFirstSkill(BossSkill& skill)
{
    const BossSkillUpgradeData learned = upgradeAt(m_skill1Level);
    const BossSkillUpgradeData bonus = upgradeAt(m_skill1Bonus);
    const int amount = whole(m_skill1.amount);
    const int radius = whole(m_skill1.radius);
    const float freeze = m_skill1.duration + real(learned.value2);
    Role* target = m_rangedTarget ? m_rangedTarget : m_blocker;

    switch (m_monsterId) {
    case MonsterId::Bonecaller:
    case MonsterId::CinderKing:
        skill.onUseSummonSkeletons(m_wayId, position(), m_skill1Level, amount + bonus.value4,
                                   m_monsterId == MonsterId::Bonecaller ? MonsterId::Skeleton
                                                                        : MonsterId::GreaterSkeleton,
                                   learned.value2, bonus.value3);
        break;
    case MonsterId::HiveQueen:
        skill.onUseSwarmSkill(position(), radius + bonus.value3, amount + learned.value2);
        showSkillEffect(MonsterTag::SwarmEffect, "Boss_skill_effect_3", kAnchorFoot);
        break;
    case MonsterId::Hexer:
        // Here the bonus replaces the base damage; for the other bosses it is added.
        skill.onUseSingleFrozenSkill(target, freeze, m_skill1Bonus > 0 ? bonus.value3 : amount);
        break;
    case MonsterId::FrostWyrm: {
        // Without a target the frost is centred on the boss itself.
        const engine::Vec2 point = target ? target->position() : position();
        engine::Armature* effect = showSkillEffect(MonsterTag::FrostEffect, "Boss_skill_effect_7", kAnchorCenter);
        effect->setScale(kFrostEffectScale);
        // The effect is a child of the boss, so it needs an offset: a boss at (300, 200) and a
        // target at (340, 230) give (40, 30).
        effect->setPosition(point - position());
        skill.onUseGroupFrozenSkill(point, freeze, radius, amount + bonus.value3);
        break;
    }
    default: break;
    }
}

void BossMonster::castSecondSkill(BossSkill& skill)
{
    const BossSkillUpgradeData learned = upgradeAt(m_skill2Level);
    const BossSkillUpgradeData bonus = upgradeAt(m_skill2Bonus);
    const int amount = whole(m_skill2.amount);
    const int radius = whole(m_skill2.radius);
    // Not used by Bonecaller and CinderKing, for whom value5 is damage and life instead of
    // seconds.
    const float duration = m_skill2.duration + real(learned.value5);

    switch (m_monsterId) {
    case MonsterId::Bonecaller:
        // The zero point stands for "no target" and makes the plague run ahead. Its duration
        // counts ticks, one a second.
        skill.onUsePlagueSkill(*this, m_rangedTarget ? m_rangedTarget->position() : engine::Vec2{}, radius,
                               m_skill2.duration + real(bonus.value6), amount + learned.value5);
        break;
    case MonsterId::HiveQueen: skill.onUseSleepSkillRole(position(), radius, whole(duration)); break;
    case MonsterId::Hexer:
        // The ratio takes the amount unrounded, since whole() would drop its fraction. value6 is
        // in percent: 20 adds 0.2.
        skill.onWeakenedTowerAttack(*this, whole(duration), radius,
                                    m_skill2.amount + (m_skill2Bonus > 0 ? real(learned.value6) * 0.01f : 0));
        break;
    case MonsterId::FrostWyrm: skill.onUseFrozenTowerSkill(position(), duration, radius); break;
    case MonsterId::CinderKing:
        // The life bonus comes before the count here, the reverse of onUseSummonSkeletons; all are
        // ints, so a swap would compile.
        skill.onUseConversionRoleSkill(*this, radius, learned.value5, amount + bonus.value7, bonus.value6);
        break;
    default: break;
    }
}

engine::Armature* BossMonster::showSkillEffect(int tag, std::string_view armature, engine::Vec2 anchor)
{
    engine::Armature* effect = showArmature(*this, {armature, "effect", anchor, {}, -1, tag});
    effect->setEventHandler([this](const std::string& event) { onSkillFrameEvent(event); });
    return effect;
}

// The two effects end on different events, so one that finishes does not hide the other.
void BossMonster::onSkillFrameEvent(const std::string& event)
{
    if (event == "onEndSkillEffect") {
        hideChild(*this, MonsterTag::SwarmEffect);
    } else if (event == "onEndSkillEffect7") {
        hideChild(*this, MonsterTag::FrostEffect);
    }
}
