// What each of the fifteen skills does, and with which figures.

#include "battle/roles/SectionHero.h"

#include "app/Global.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkill.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/roles/WaterElementalRole.h"
#include "battle/scene/BattleAccess.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kAirZ = 1000;
constexpr int kGroundZ = -1000;
// Being above zero, this also gives a transformed hand-to-hand hero a ranged attack against
// targets beyond it.
constexpr int kTransformedMeleeRange = 30;
constexpr int kVoidSeconds = 5;

/// All zero at level 0, and for a row that the table lacks.
HeroSkillInfo upgradeRow(int skillId, int level)
{
    const HeroSkillInfo* row = level > 0 ? Global::getInstance()->getHeroSkillUpgradeInfo(skillId, level) : nullptr;
    return row ? *row : HeroSkillInfo{};
}

} // namespace

// The figures for one use of a skill: the base values of its slot and the upgrade rows for the
// trained level and the weapon's level. Most effects add learned() or weapon() to a base value.
// onUseSkill fills the members by position, so their order matters.
struct SectionHero::SkillFigures {
    int value1;
    int value2;
    int value3;
    HeroSkillInfo learnedRow;
    HeroSkillInfo weaponRow;

    int learned() const { return learnedRow.value1; }
    int weapon() const { return weaponRow.value3; }
};

void SectionHero::onUseSkill(int skillId, int learnedLevel, int weaponLevel)
{
    // The base values are stored by slot, so the id is traced back to its slot first. A skill that
    // this hero does not have is ignored.
    const auto slot = std::ranges::find(m_skillIds, skillId);
    if (slot == m_skillIds.end()) {
        return;
    }
    const auto [value1, value2, value3] = m_skillValues[slot - m_skillIds.begin()];
    const SkillFigures skill{value1, value2, value3, upgradeRow(skillId, learnedLevel),
                             upgradeRow(skillId, weaponLevel)};
    const int learned = skill.learned();
    const int weapon = skill.weapon();
    switch (skillId) {
    case HeroSkillId::LightBlast:
        // A base of 40 with 15 in the learned row passes 55. At level 0 the row is all zero and
        // the base value stands alone.
        addSkillObject(position(), kAirZ)->onLightRangeAttack(position(), value1 + learned, value2 + weapon);
        break;
    case HeroSkillId::Heal: useHeal(skill); break;
    case HeroSkillId::Transformation: useTransformation(skill); break;
    case HeroSkillId::AttackUp: useAttackUp(skill); break;
    case HeroSkillId::Taunt: useTaunt(skill); break;
    case HeroSkillId::Rebound: useRebound(skill); break;
    case HeroSkillId::Phoenix:
        addSkillObject(position(), kGroundZ)->onUsePhoneix(m_stationPoint, value1, value2, m_facing, learned, weapon);
        break;
    case HeroSkillId::BurnField:
        addSkillObject(position(), kGroundZ)->onUseBurn(value1, value2 + learned, value3 + weapon);
        break;
    case HeroSkillId::Void: useVoid(skill); break;
    case HeroSkillId::ArrowRain: useArrowRain(skill); break;
    case HeroSkillId::StrongAttack: useStrongAttack(skill); break;
    case HeroSkillId::Haste: useHaste(skill); break;
    case HeroSkillId::Elementals: useElementals(skill); break;
    case HeroSkillId::Snowstorm:
        addSkillObject(position(), kAirZ)
            ->onUseSnowstorm(value1, value2 + weapon, value3 + learned, facesLeft() ? kFacingLeft : 0);
        break;
    case HeroSkillId::TeleportField:
        addSkillObject(m_stationPoint, kAirZ)->onUseTeleport(learnedLevel, value1, value2 + learned);
        break;
    default: break;
    }
}

HeroSkill* SectionHero::addSkillObject(Vec2 place, int z)
{
    auto* object = HeroSkill::create();
    // The object gets its place before it enters the scene; the caller then starts the skill on
    // the object returned.
    object->setPosition(place);
    registry().addOjectToScene(object, z);
    return object;
}

Armature* SectionHero::showEffect(const ArmatureLook& look)
{
    Armature* effect = showArmature(*this, look);
    // Events from the effect figures come back to this hero, where onSkillEvent hides the finished
    // effect by its tag.
    effect->setEventHandler([this](const std::string& event) { onSkillEvent(event); });
    return effect;
}

Armature* SectionHero::showEffect(int tag, std::string_view armature, Vec2 place)
{
    return showEffect({.name = armature, .animation = "effect", .place = place, .tag = tag});
}

Vec2 SectionHero::aimPoint() const
{
    // Without a monster target the skill lands on the hero's own position. A boss is not
    // considered here, so useStrongAttack looks for one itself.
    if (m_targetMonster) {
        return m_targetMonster->position();
    }
    return position();
}

void SectionHero::useHeal(const SkillFigures& skill)
{
    addSkillObject(position(), kAirZ)->onRecoveryHp(position(), skill.value1, skill.value2 + skill.learned());
    showLifeOnHud();
    showEffect(SkillEffectTag::Heal, "Hero_Skill_Effect_2", {});
}

void SectionHero::useTransformation(const SkillFigures& skill)
{
    m_transformed = true;
    m_transformTime = skill.value1 + skill.learned();
    // Stored as an amount and not a percentage: 50 percent of an attack of 60 is kept as 30, which
    // takeHitDamage adds unchanged while the hero is transformed.
    m_attackBonus = percentOf(m_attack, skill.value2 + skill.weapon());
    m_meleeRange = kTransformedMeleeRange;
    // stepTransformation halves the range again at the end, so the two factors must stay matched.
    m_range *= 2;
}

void SectionHero::stepTransformation(float dt)
{
    if (!m_transformed) {
        return;
    }
    // Called from update ahead of the disabling check, so the time also runs out while the hero
    // cannot act.
    m_transformTime -= dt;
    if (m_transformTime > 0) {
        return;
    }
    m_transformed = false;
    m_attackBonus = 0;
    // Zero makes the hero fight hand to hand again. The target is dropped as well, because it may
    // be one that only the transformed hero could reach.
    m_meleeRange = 0;
    m_ranged = false;
    m_range /= 2;
    dropTarget();
    // A cast that is under way has been paid for with its cooldown.
    if (!isDead() && m_state != RoleState::Cast) {
        playStand();
        // The state is written directly because setState refuses to leave Asleep. The end of a
        // transformation therefore also ends sleep, and its sign is hidden to match.
        m_state = RoleState::Stand;
        hideChild(*this, RoleTag::Sleep);
    }
}

void SectionHero::useAttackUp(const SkillFigures& skill)
{
    // A percentage here, unlike the amount that a transformation stores in the same field.
    m_attackBonus = skill.value1 + skill.weapon();
    addSkillObject(position(), kAirZ)->onUseAddAtk(this, skill.value2 + skill.learned());
    showEffect(SkillEffectTag::AttackUp, "Hero_Skill_Effect_4", {0, figureHeight()});
}

void SectionHero::useTaunt(const SkillFigures& skill)
{
    // An automatic hero already draws monsters in through pullMonsters, so the skill has no effect
    // for it.
    if (m_automatic) {
        return;
    }
    releaseTarget();
    // A base of 20 with 10 learned gives 30, and onDamage then lets the blow miss when the roll is
    // below 30.
    m_dodgeChance = skill.value2 + skill.learned();
    m_taunting = true;
    addSkillObject(position(), kAirZ)->onUseTaunt(skill.value1 + skill.weapon(), this);
}

void SectionHero::useRebound(const SkillFigures& skill)
{
    m_rebound = skill.value1 + skill.weapon();
    addSkillObject(position(), kAirZ)->onUseRebound(this, skill.value2 + skill.learned());
    showEffect(SkillEffectTag::Rebound, "Hero_Skill_Effect_6", {0, figureHeight()})->setScale(0.7f);
}

void SectionHero::useVoid(const SkillFigures& skill)
{
    const Vec2 aim = aimPoint();
    // The effect is placed relative to the hero, hence the difference, while the skill object
    // takes the aim point as its own position.
    showEffect({"hero_3_jineng3", "Animation1", kAnchorCenter, aim - position(), 0, SkillEffectTag::Void});
    addSkillObject(aim, kGroundZ)->onUseNothingness(skill.value1, skill.value2, kVoidSeconds + skill.learned());
}

void SectionHero::useArrowRain(const SkillFigures& skill)
{
    const Vec2 aim = aimPoint();
    const int damage = skill.value2 + skill.weapon();
    showEffect(SkillEffectTag::ArrowRain, "Hero_Skill_Effect_10", aim - position());
    addSkillObject(aim, kAirZ)->onUseMultipleArrows(skill.value1 + skill.learned(), damage);
    if (m_targetNeutralBoss) {
        // The boss takes the damage directly, whether or not it is near the aim point, in addition
        // to what the skill object does.
        m_targetNeutralBoss->onDamage(damage, AttackKind::Area);
    }
}

void SectionHero::useStrongAttack(const SkillFigures& skill)
{
    // The first use opens a series, and onAttack counts it down before each further cast. A weapon
    // figure of 3 sets 2 here; the next two casts find 1 and then 0, and the zero closes the
    // series after three strong attacks. Without this step back to minus one, no later use could
    // open another.
    if (m_strongAttacks == 0) {
        m_strongAttacks = kNoStrongAttacks;
    } else if (m_strongAttacks == kNoStrongAttacks && skill.weapon() > 1) {
        m_strongAttacks = skill.weapon() - 1;
    }
    // A living monster goes first, and the boss is struck only when there is none.
    NeutralBoss* boss = isLiving(m_targetMonster) ? nullptr : livingNeutralBoss();
    const Vec2 offset = (boss ? boss->position() : aimPoint()) - position();
    // The effect is mirrored when the foe is to the left of the hero.
    showEffect(SkillEffectTag::StrongAttack, "Hero_Skill_Effect_11", offset)->setScaleX(offset.x < 0 ? -1 : 1);

    // Worked out from the bare attack, without combo or attack bonus: an attack of 100 with 150
    // percent deals 250.
    const int damage = m_attack + percentOf(m_attack, skill.value2 + skill.learned());
    if (boss) {
        boss->onDamage(damage, AttackKind::Area);
    } else if (isLiving(m_targetMonster)) {
        m_targetMonster->onDamage(damage, AttackKind::Plain);
    }
}

void SectionHero::useHaste(const SkillFigures& skill)
{
    // A new use replaces the charges that are left and does not add to them. onAttack spends one
    // charge for each attack.
    m_hasteCharges = skill.value1 + skill.weapon();
    m_hastePercent = skill.value2 + skill.learned();
    showEffect(SkillEffectTag::Haste, "Hero_Skill_Effect_12", {0, 35})->setScale(0.6f);
}

void SectionHero::useElementals(const SkillFigures& skill)
{
    // The number comes from value4 of the weapon's row, so a base of 2 with 1 there summons three.
    for (int index = 0; index < skill.value1 + skill.weaponRow.value4; ++index) {
        auto* elemental = WaterElementalRole::create();
        elemental->setPosition(m_stationPoint);
        // The lifetime grows by value2 of the learned row, because value1 of that row is the extra
        // life given below.
        elemental->m_lifeTime = skill.value2 + skill.learnedRow.value2;
        elemental->m_facing = index;
        elemental->m_ownerHero = this;
        elemental->m_teleportIndex = m_teleportIndex;
        registry().addOjectToScene(elemental);
        // The hero keeps hold of its elementals so that a teleport can bring them along and its
        // death can end them.
        m_elementals.emplace_back(elemental);
        elemental->setState(RoleState::Guard);
        // A negative table value is treated as zero, so training can never weaken an elemental.
        elemental->addMaxHp(std::max(skill.learned(), 0));
        elemental->m_attack += std::max(skill.weapon(), 0);
    }
}
