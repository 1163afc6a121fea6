/*
 * Carries out one cast: an operation stores its numbers in shared fields, then either acts at once
 * and leaves the registry or stays on. The two buffs, the burning field and the teleport field are
 * stepped by update, while the snowstorm advances each time its animation reports its end. The
 * range checks pick the targets, and affect decides by m_skillType what happens to a monster, so
 * the fields must be set before monsters are checked.
 */
#include "battle/roles/HeroSkill.h"

#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/roles/PhoenixRole.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kSnowstormTag = 14;
constexpr int kBurnTicks = 3;
constexpr int kSendBackWaypoint = 2;

constexpr std::array<Vec2, 10> kTauntPlaces{
    {{-10, -20}, {-7, -15}, {-7, -25}, {-4, -10}, {-4, -30}, {10, -20}, {7, -15}, {7, -25}, {4, -10}, {4, -30}}};

Armature* showLight(Node& target)
{
    Armature* light =
        showArmature(target, {"Hero_Skill_Effect_1", "effect", kAnchorFoot, {0, -3}, 0, SkillEffectTag::Light});
    light->setScaleX(0.7f);
    return light;
}

/// Makes a unit that fights the monster give it up, and forgets the unit.
void shakeOff(Weak<Role>& link, const Monster& monster)
{
    Role* unit = std::exchange(link, nullptr);
    if (unit && unit->m_targetMonster == &monster) {
        unit->dropTarget();
        // Neither a death nor the cast that opened the field is cut short.
        if (!unit->isDead() && unit->m_state != RoleState::Cast) {
            unit->setState(RoleState::Stand);
        }
    }
}

// The longer axis decides, and a tie counts as vertical: (30, -40) faces down, (-40, 30) left and
// (5, 5) up.
int facingOf(Vec2 segment)
{
    if (std::abs(segment.x) > std::abs(segment.y)) {
        return segment.x < 0 ? Facing::Left : Facing::Right;
    }
    return segment.y >= 0 ? Facing::Up : Facing::Down;
}

} // namespace

HeroSkill* HeroSkill::create()
{
    return make<HeroSkill>();
}

bool HeroSkill::init()
{
    m_objectKind = SceneObjectKind::Other;
    return true;
}

void HeroSkill::start(int skillId, int radius, int value, int count)
{
    m_skillType = skillId;
    m_radius = radius;
    m_value = value;
    m_count = count;
}

void HeroSkill::finish()
{
    registry().removeObjectFromScene(this);
}

void HeroSkill::onLightRangeAttack(Vec2 point, int radius, int damage)
{
    start(HeroSkillId::LightBlast, radius, damage, 0);
    checkRangeMonster(radius, point);
    checkRangeNeutralBosss(radius, point);
    finish();
}

void HeroSkill::onRecoveryHp(Vec2 point, int radius, int amount)
{
    start(HeroSkillId::Heal, radius, amount, 0);
    checkRangeRole(radius, point);
    finish();
}

// Only times the buff. Nothing here raises the hero's bonus, but stepBuff sets it to 0 when the
// seconds are over.
void HeroSkill::onUseAddAtk(Role* hero, int seconds)
{
    start(HeroSkillId::AttackUp, 0, 0, seconds);
    m_owner = hero;
}

void HeroSkill::onUseTaunt(int radius, Role* hero)
{
    start(HeroSkillId::Taunt, radius, 0, 0);
    m_owner = hero;
    // The circle lies around this object, so it must have been placed before the call. The count
    // starts at 0 because taunt uses it as the index of the next place.
    checkRangeMonster(radius, position());
    finish();
}

void HeroSkill::onUseRebound(Role* hero, int seconds)
{
    start(HeroSkillId::Rebound, 0, 0, seconds);
    m_owner = hero;
}

void HeroSkill::onUsePhoneix(Vec2 point, int life, int eggLife, int facing, int hpBonus, int attackBonus)
{
    m_skillType = HeroSkillId::Phoenix;
    auto* phoenix = PhoenixRole::create();
    phoenix->m_lifeTime = life;
    phoenix->m_eggTime = eggLife;
    phoenix->m_facing = facing;
    phoenix->setPosition(point);
    registry().addOjectToScene(phoenix);
    phoenix->addMaxHp(hpBonus);
    phoenix->m_attack += attackBonus;
    finish();
}

void HeroSkill::onUseBurn(int radius, int ticks, int damage)
{
    start(HeroSkillId::BurnField, radius, damage, ticks);
    addArmature(*this, {"Hero_Skill_Effect_8", "Animation1", kAnchorCenter, {}, -1000});
}

void HeroSkill::onUseNothingness(int radius, int percent, int seconds)
{
    start(HeroSkillId::Void, radius, percent, seconds);
    checkRangeMonster(radius, position());
    finish();
}

void HeroSkill::onUseMultipleArrows(int radius, int damage)
{
    start(HeroSkillId::ArrowRain, radius, damage, 0);
    checkRangeMonster(radius, position());
    finish();
}

void HeroSkill::onUseSnowstorm(int radius, int ticks, int damage, int direction)
{
    // One less than the ticks, because the last run of the animation only ends the cast. With 4
    // ticks the ends of the first three runs do damage, and the end of the fourth finishes.
    start(HeroSkillId::Snowstorm, radius, damage, ticks - 1);
    const Vec2 place{randomInt(0, 10), randomInt(0, 10)};
    Armature* storm = addArmature(*this, {"Hero_Skill_Effect_14", "effect", kAnchorCenter, place, 0, kSnowstormTag});
    // A negative horizontal scale mirrors the storm.
    storm->setScale(direction == 0 ? -1.5f : 1.5f, 1.5f);
    reportEventsTo(storm, this);
}

void HeroSkill::onUseTeleport(int levelLimit, int radius, int count)
{
    start(HeroSkillId::TeleportField, radius, 0, count);
    m_levelLimit = levelLimit;
    addArmature(*this, {"Hero_Skill_Effect_15", "effect_up"});
}

void HeroSkill::update(float dt)
{
    if (m_skillType == HeroSkillId::AttackUp || m_skillType == HeroSkillId::Rebound) {
        stepBuff(dt);
    } else if (m_skillType == HeroSkillId::BurnField) {
        stepBurnField(dt);
    } else if (m_skillType == HeroSkillId::TeleportField && m_count > 0) {
        // Runs every frame, so monsters that walk into the field later are caught too.
        checkRangeMonster(m_radius, position());
    }
}

void HeroSkill::stepBuff(float dt)
{
    m_elapsed += dt;
    // A hero that dies keeps the bonus, until a later cast runs out.
    if (!m_owner || m_owner->isDead()) {
        finish();
    } else if (m_elapsed >= m_count) {
        const bool attackUp = m_skillType == HeroSkillId::AttackUp;
        (attackUp ? m_owner->m_attackBonus : m_owner->m_rebound) = 0;
        hideChild(*m_owner, attackUp ? SkillEffectTag::AttackUp : SkillEffectTag::Rebound);
        finish();
    }
}

// Looks for monsters every frame but counts down once a second, so a field with 5 ticks lies for
// about five seconds.
void HeroSkill::stepBurnField(float dt)
{
    checkRangeMonster(m_radius, position());
    m_elapsed += dt;
    if (m_elapsed >= 1) {
        m_elapsed = 0;
        if (--m_count <= 0) {
            finish();
        }
    }
}

void HeroSkill::onFrameEvent(const std::string& event)
{
    if (event != "onDelete") {
        return;
    }
    if (m_count < 1) {
        finish();
        return;
    }
    --m_count;
    checkRangeMonster(m_radius, position());
    childByTag<Armature>(kSnowstormTag)->play("effect");
}

void HeroSkill::checkRangeMonster(int radius, Vec2 point)
{
    for (Monster* monster : registry().m_monsters) {
        if (!monster->isDead() && !monster->m_flying && isWithin(*monster, point, radius)) {
            affect(*monster);
        }
    }
}

void HeroSkill::checkRangeNeutralBosss(int radius, Vec2 point)
{
    for (NeutralBoss* boss : registry().m_neutralBosses) {
        if (isWithin(*boss, point, radius)) {
            // The boss receives the light's frame events, not this object, which leaves the
            // registry within the same call.
            reportEventsTo(showLight(*boss), boss);
            boss->onDamage(m_value, AttackKind::Area);
        }
    }
}

void HeroSkill::checkRangeRole(int radius, Vec2 point)
{
    for (Role* unit : registry().m_roles) {
        if (!unit->isDead() && unit->m_hp < unit->m_maxHp && isWithin(*unit, point, radius)) {
            unit->heal(m_value);
        }
    }
}

void HeroSkill::affect(Monster& monster)
{
    switch (m_skillType) {
    case HeroSkillId::LightBlast:
        showLight(monster);
        monster.onDamage(m_value, AttackKind::Plain);
        break;
    case HeroSkillId::ArrowRain:
    case HeroSkillId::Snowstorm: monster.onDamage(m_value, AttackKind::Plain); break;
    case HeroSkillId::BurnField:
        // The field reaches the same monster every frame. One that still carries burn damage is
        // left alone, so the burn neither stacks nor has its ticks renewed. This mark is separate
        // from the one that applyDamageOverTime checks.
        if (monster.m_dotDamage == 0) {
            monster.m_dotDamage = m_value;
            monster.m_dotTicks = kBurnTicks;
        }
        break;
    case HeroSkillId::Taunt: taunt(monster); break;
    case HeroSkillId::Void: shrink(monster); break;
    case HeroSkillId::TeleportField: sendBack(monster); break;
    default: break;
    }
}

// Works only on walking monsters. Each gets the next of the ten places around the hero, so that
// they do not pile up on one point; the eleventh shares the first place again. The owner must
// still exist, as its position is read.
void HeroSkill::taunt(Monster& monster)
{
    if (monster.m_state == MonsterState::Walk) {
        monster.m_taunted = true;
        monster.walkTo(m_owner->position() + kTauntPlaces[m_count++ % kTauntPlaces.size()]);
        monster.m_blocker = m_owner;
    }
}

// Slows the monster and halves its size. A speed of 50 with 60 percent loses 30 and leaves 20. A
// shrink amount other than 0 marks the monster as shrunk already, which keeps a second cast from
// taking speed again.
void HeroSkill::shrink(Monster& monster) const
{
    if (monster.m_monsterId < 1 || monster.m_shrinkAmount != 0) {
        return;
    }
    monster.m_shrinkAmount = percentOf(monster.m_speed, m_value);
    monster.m_speed -= monster.m_shrinkAmount;
    // A loss of 100 percent would stop the monster for good on its path, so at least 1 is kept.
    if (monster.m_speed <= 0) {
        monster.m_speed = 1;
        monster.m_shrinkAmount = 1;
    }
    monster.m_shrinkTicks = m_count;
    // The sign of the horizontal scale is its mirroring: -1 becomes -0.5, and the monster still
    // faces the same way.
    monster.setScale(std::copysign(0.5f, monster.scaleX()), 0.5f);
}

void HeroSkill::sendBack(Monster& monster)
{
    if (monster.m_starLevel > m_levelLimit) {
        return;
    }
    monster.m_armature->setVisible(false);
    LifeBar::setVisible(monster, false);
    // Comes before the units are shaken off, so that canBeFought already refuses the monster when
    // they let go.
    monster.setState(MonsterState::Teleport);
    shakeOff(monster.m_blocker, monster);
    shakeOff(monster.m_rangedTarget, monster);
    monster.placeAtWaypoint(kSendBackWaypoint);
    // Worked out after the move, from the stretch of path on which the monster now stands.
    monster.m_facing = facingOf(monster.m_to - monster.m_from);
    if (--m_count == 0) {
        finish();
    }
}
