/*
 * Runs an ordinary monster from its set-up to its death. Each frame update() advances the timers
 * and then, if stepEngagement() allows it, the step of the current state; the steps pick the next
 * state, and setState() starts the animation that belongs to it. The animation answers through
 * onFrameEvent(), and there blows land, bullets leave, heals take effect and several states end,
 * so those states rely on their animation sending its event. m_blocker is the role fought hand to
 * hand and m_rangedTarget the one shot at; both may be null and are checked before a blow.
 */
#include "battle/monsters/BasicsMonster.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "battle/monsters/MonsterBullet.h"
#include "battle/monsters/MonsterKinds.h"
#include "battle/props/Looks.h"
#include "battle/props/Shout.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/Role.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace {

/// What a kind shoots, and from where when it faces right and left.
struct Shot {
    int monsterId;
    MonsterBulletKind kind;
    engine::Vec2 right;
    engine::Vec2 left;
};

// Looked up by monster id in onCreateBullet(). The offsets are added to the monster's position,
// and left is not always the mirror of right: the flier uses 10 and -25.
constexpr Shot kShots[] = {
    {MonsterId::AxeThrower, MonsterBulletKind::Axe, {5, 15}, {-5, 15}},
    {MonsterId::RockThrower, MonsterBulletKind::Boulder, {-5, 60}, {5, 60}},
    {MonsterId::Healer, MonsterBulletKind::Bolt, {20, 25}, {-20, 25}},
    {MonsterId::Flier, MonsterBulletKind::Ember, {10, 50}, {-25, 50}},
};
// The shot of a shooter without a row in kShots. Its id is not compared with anything, and its
// offset is the same for both facings.
constexpr Shot kArrowShot{0, MonsterBulletKind::Arrow, {10, -5}, {10, -5}};

/// Seconds that a monster waits for a blocker that does not come.
constexpr float kPatience = 4;
constexpr int kStealthOpacity = 100;
constexpr float kGreaterSkeletonBarHeight = 45;
constexpr int kDyingShout = 7;
constexpr int kShoutChance = 49; // percent
constexpr int kShoutTag = 1001;
constexpr int kShoutZ = 8888;
constexpr int kHealEffectZ = 555;

/// Keeps the shooters of one kind from stopping on the same spot.
int randomRangeSpread()
{
    // A draw of 3 gives 15. A second roll of 60 or more makes it negative, so the range grows more
    // often than it shrinks.
    const int spread = 5 * engine::randomInt(1, 5);
    return engine::randomInt(1, 100) >= 60 ? -spread : spread;
}

} // namespace

BasicsMonster* BasicsMonster::create()
{
    return engine::make<BasicsMonster>();
}

void BasicsMonster::awake()
{
    // The campaign's monsters are set up before they enter.
    if (battleModeIs(GameMode::Attack)) {
        initAwake();
    }
}

// The order matters: the level must be known before loadMonsterData() looks up its row, and the
// armature must exist before setStealth(), showWalk() and the life bar use it.
void BasicsMonster::initAwake()
{
    if (battleModeIs(GameMode::Attack)) {
        // In an attack the star level of the upgrade record replaces the monster's level; without
        // a record m_level stays as it was.
        if (const auto* record = findIn(UpGradeSystem::getInstance()->m_monsters, m_monsterId)) {
            m_level = record->starLevel;
        }
    }
    loadMonsterData();
    // The field starts as true, so onSkillTimer() cannot begin a cast before the set-up has come
    // this far.
    m_skillBusy = false;
    attachArmature(engine::format("monster_%d", m_monsterId));
    startSegment();

    switch (m_monsterId) {
    case MonsterId::Healer: m_priorityTarget = true; break;
    case MonsterId::Burrower: m_hideMode = HideMode::Underground; break;
    case MonsterId::Flier: m_flying = 1; break;
    case MonsterId::Stealthy:
        m_hideMode = HideMode::Stealthy;
        setStealth(true);
        break;
    default: break;
    }
    // A summoned monster first plays "protection" in Hold, and that animation's "endProtection"
    // event sends it walking.
    if (MonsterId::isSummoned(m_monsterId)) {
        setState(MonsterState::Hold);
    } else {
        showWalk(segmentFacing(Facing::Down));
    }
    LifeBar::attach(*this, m_monsterId == MonsterId::GreaterSkeleton ? kGreaterSkeletonBarHeight
                                                                     : m_armature->contentSize().height);
}

// Without a row for this id and level the monster keeps the numbers it has, and neither the range
// spread nor the healer's skill is set.
void BasicsMonster::loadMonsterData()
{
    const MonsterInfo* row = Global::getInstance()->getMonsterInfo(m_monsterId, m_level);
    if (!row) {
        return;
    }
    takeNumbers(*row);
    m_gold = row->mercenary;
    // A range of 0 has to stay 0, or the spread could give a reach to a monster that has none.
    if (m_range > 0) {
        m_range += randomRangeSpread();
    }
    if (m_monsterId == MonsterId::Healer) {
        m_skill1 = loadSkill(1);
    }
}

void BasicsMonster::update(float dt)
{
    updateDepth();
    updateSelection();
    // Holding also stops everything below: cooldowns, the skill check and the other timers stand
    // still until the state changes.
    if (m_state == MonsterState::Hold) {
        stepHold();
        return;
    }
    onCoolingSkillTime(dt);
    onMovementSpeed(dt);
    if (!m_silenced) {
        onSkillTimer(dt);
    }
    onContinuedHurt(dt);
    onNothingness(dt);
    onTaunt();
    if (stepEngagement()) {
        stepState(dt);
    }
}

void BasicsMonster::setState(int state)
{
    // Asking for the current state does nothing, so its animation does not restart, and a dead
    // monster takes no further state.
    if (state == m_state || isDead()) {
        return;
    }
    const int previous = std::exchange(m_state, state);
    // The burrower surfaces with "up" where others play "stand". Its "endUp" event then ends the
    // hiding and, if the monster is engaged, starts the melee.
    if (m_monsterId == MonsterId::Burrower && previous == MonsterState::Walk && state == MonsterState::Blocked) {
        m_armature->play("up");
        faceBlocker();
        return;
    }
    if (m_monsterId == MonsterId::Burrower && previous == MonsterState::Melee && state == MonsterState::Walk) {
        m_armature->play("down");
        // Hold bridges the time until "endDown" asks for Walk. With Walk left in m_state that
        // request would be ignored as no change, and the walk animation would not start.
        m_state = MonsterState::Hold;
        return;
    }

    switch (state) {
    case MonsterState::Stand:
    case MonsterState::Blocked:
        if (!m_flying) {
            m_armature->play("stand");
        }
        if (!m_flying && state == MonsterState::Blocked) {
            faceBlocker();
        }
        break;
    case MonsterState::Walk:
        showWalk(segmentFacing(Facing::Down));
        m_blocker = nullptr;
        // A healer whose cast was cut short may try again.
        m_skillBusy = false;
        break;
    // Melee starts without a ranged target, so strike() cannot fall back on one from an earlier
    // state.
    case MonsterState::Melee:
        m_rangedTarget = nullptr;
        m_attacking = 0;
        break;
    case MonsterState::Dead: die(); break;
    case MonsterState::Hold:
        if (MonsterId::isSummoned(m_monsterId)) {
            m_armature->play("protection");
        }
        break;
    case MonsterState::Skill: m_armature->play("skill1"); break;
    default: break;
    }
}

// Mirrors the armature for a blocker on the left whose state is beyond Stand; otherwise the facing
// stays as the walk left it.
void BasicsMonster::faceBlocker()
{
    if (m_blocker && m_blocker->m_state > RoleState::Stand && m_blocker->x() < x()) {
        m_armature->setScaleX(-m_scale);
    }
}

// Hiding drops the blocker and walks on, so a fight does not hold the monster while it is hidden;
// showing it again only restores the opacity.
void BasicsMonster::setStealth(bool hidden)
{
    m_stealth = hidden;
    m_armature->setOpacity(hidden ? kStealthOpacity : 255);
    if (hidden) {
        m_blocker = nullptr;
        setState(MonsterState::Walk);
    }
}

// Borrows m_attackTimer as the waiting clock. A living blocker is given kPatience seconds to
// arrive; a dead or missing one lets the monster go at once.
void BasicsMonster::stepBlocked(float dt)
{
    if (isAlive(m_blocker)) {
        m_attackTimer += dt;
        if (m_attackTimer < kPatience) {
            return;
        }
        m_attackTimer = 0;
    }
    setState(MonsterState::Walk);
}

void BasicsMonster::stepWalk(float dt)
{
    if (DataModel::getInstance()->m_battlePaused) {
        setState(MonsterState::Stand);
        return;
    }
    getClosestRemoteRole();
    advance(dt);
}

// The burrower cannot fight from below, so it goes to Blocked, which plays "up" when it comes from
// Walk. The timer is zeroed because stepBlocked() counts its patience with it.
bool BasicsMonster::reachFightingPlace()
{
    if (m_monsterId != MonsterId::Burrower) {
        return Monster::reachFightingPlace();
    }
    m_attacking = 0;
    m_attackTimer = 0;
    setState(MonsterState::Blocked);
    return false;
}

void BasicsMonster::stepMelee(float dt)
{
    Role* blocker = m_blocker;
    if (!isPresent(blocker) || !blocker->isVisible()) {
        // When the blocker is gone, a building leads to hold() and a soldier or hero to Stand. The
        // class is read before m_blocker is cleared.
        if (blocker && blocker->m_roleClass == RoleClass::Building) {
            hold();
        } else {
            setState(MonsterState::Stand);
        }
        m_blocker = nullptr;
        return;
    }

    // A blocker that already has a target keeps it; only an idle one turns to this monster.
    if (!blocker->m_targetMonster) {
        blocker->m_targetMonster = this;
    }
    if (m_monsterId != MonsterId::Flier) {
        tickAttack(dt, "attack1", *blocker);
        return;
    }
    // The flier fights from the air even when blocked: the blocker becomes its ranged target.
    // Entering Melee cleared that pointer, so it has to be filled before Ranged begins.
    if (!m_rangedTarget) {
        m_rangedTarget = blocker;
    }
    setState(MonsterState::Ranged);
}

void BasicsMonster::setFlightAttackRole()
{
    // Needs a ranged target, which is dereferenced unchecked. The random gap keeps fliers at one
    // target from all hovering at the same distance.
    flyBeside(*m_rangedTarget, static_cast<float>(engine::randomInt(20, 59)));
}

void BasicsMonster::onDelivery()
{
    if (!playTeleportEffect() || !m_blocker) {
        return;
    }
    // Only a living blocker that was fighting this very monster goes back to Stand; one busy with
    // another monster keeps its state.
    if (m_blocker->m_targetMonster == this && !m_blocker->isDead()) {
        m_blocker->setState(RoleState::Stand);
    }
    m_blocker->dropTarget();
}

void BasicsMonster::onFrameEvent(const std::string& event)
{
    if (event == "onAttack1") {
        strike();
        playEffect(Sound::Attack);
    } else if (event == "onAttack2") {
        onCreateBullet();
        playEffect(Sound::Attack);
    } else if (event == "onAttackEnd") {
        endAttack();
    } else if (event == "onDead") {
        finishDying();
    } else if (event == "endProtection") {
        initArmatureDir();
        setState(MonsterState::Walk);
    } else if (event == "onSkill") {
        m_attacking = 0;
        m_attackTimer = 0;
        onUseSkill();
    } else if (event == "onEndSkill") {
        setState(MonsterState::Stand);
    } else if (event == "onVisible") {
        m_armature->setVisible(true);
        LifeBar::setVisible(*this, true);
        setVisible(true);
    } else if (event == "onEndEffects") {
        hideChild(*this, MonsterTag::TeleportEffect);
        m_armature->setVisible(true);
        setVisible(true);
        setState(MonsterState::Walk);
    } else if (event == "endUp") {
        // Without an engagement the monster stays Blocked, and stepBlocked() sends it on when the
        // blocker dies or the patience runs out.
        m_armature->play("stand");
        m_hideMode = HideMode::None;
        if (m_engaged) {
            setState(MonsterState::Melee);
        }
    } else if (event == "endDown") {
        setState(MonsterState::Walk);
        m_hideMode = HideMode::Underground;
    }
}

void BasicsMonster::strike()
{
    // A living blocker comes before the ranged target; if neither is alive, the blow hits nothing.
    Role* target = isAlive(m_blocker) ? m_blocker : m_rangedTarget;
    if (!isAlive(target)) {
        return;
    }
    const int damage = damageAgainst(*target);
    target->onDamage(damage, AttackKind::Projectile);
    if (target->m_rebound > 0) {
        // The rebound is a percentage in whole numbers: 20 % of 50 returns 10, but 20 % of 4
        // returns 0. It passes through onDamage(), so a monster can die of its own blow.
        onDamage(target->m_rebound * damage / 100, AttackKind::Plain);
    }
}

void BasicsMonster::onCreateBullet()
{
    // A target that is teleporting is given up, and the bullet aims at m_shotPoint instead.
    if (m_rangedTarget && m_rangedTarget->m_state == RoleState::Teleport) {
        m_rangedTarget = nullptr;
    }
    const Shot* own = std::ranges::find(kShots, m_monsterId, &Shot::monsterId);
    const Shot& shot = own != std::end(kShots) ? *own : kArrowShot;
    const engine::Vec2 aim = m_rangedTarget ? m_rangedTarget->position() : m_shotPoint;

    MonsterBullet* bullet = MonsterBullet::create(shot.kind);
    // A positive scale means that the armature faces right.
    bullet->setPosition(position() + (m_armature->scaleX() > 0 ? shot.right : shot.left));
    bullet->m_shooter = this;
    bullet->m_target = m_rangedTarget;
    bullet->m_damage = m_attack;
    bullet->m_aimX = aim.x;
    bullet->m_aimY = aim.y;
    registry().addOjectToScene(bullet);
}

void BasicsMonster::onDamage(int damage, int kind)
{
    if (isDead() || m_state == MonsterState::Teleport || !isVisible()) {
        return;
    }
    answerBlocker();
    // A walking burrower is underground and takes half, rounded down: 25 becomes 12.
    if (m_monsterId == MonsterId::Burrower && m_state == MonsterState::Walk) {
        damage /= 2;
    }
    if (kind == AttackKind::OverTime) {
        // Damage over time counts double while the monster is shrunk, so 10 becomes 20. From here
        // on it is Plain, which raises no shout.
        damage *= m_shrinkAmount > 0 ? 2 : 1;
        kind = AttackKind::Plain;
    }
    // This method does not subtract the damage itself; a false from absorbHit() ends the hit
    // before the bar or the state changes.
    if (!absorbHit(damage)) {
        return;
    }

    // A blow larger than the remaining life would leave a negative value, which the test for 0
    // below would miss.
    m_hp = std::max(m_hp, 0);
    showLife();
    if (m_hp == 0) {
        LifeBar::hideBackground(*this);
        // A fatal blow rolls twice, once for the dying shout and once for the shout of its own
        // kind.
        onCreateShout(kDyingShout);
        setState(MonsterState::Dead);
        onCreateShout(kind);
    } else if (kind == AttackKind::Soldier || kind == AttackKind::Area) {
        onCreateShout(kind);
    }
}

void BasicsMonster::onCreateShout(int kind)
{
    if (kind == AttackKind::Plain || engine::randomInt(1, 100) > kShoutChance) {
        return;
    }
    Shout* shout = Shout::create(kind);
    shout->setPosition({x(), y() + m_armature->y() + m_armature->contentSize().height});
    shout->setAnchor({0, 0.5f});
    registry().addOjectToScene(shout, kShoutZ, kShoutTag);
}

void BasicsMonster::die()
{
    playEffect(Sound::Death);
    m_armature->play("dead");

    DataModel* model = DataModel::getInstance();
    const bool counts = !MonsterId::isSummoned(m_monsterId);
    if (battleModeIs(GameMode::Campaign)) {
        dropCoin(model->m_coinValues[0]);
        // Id 1 counts in slot 0. The range check keeps other ids from writing outside the array,
        // and summoned monsters drop a coin but are not counted.
        if (counts && m_monsterId >= 1 && m_monsterId <= std::ssize(model->m_killCounts)) {
            ++model->m_killCounts[m_monsterId - 1];
        }
    } else if (counts) {
        countLoss(0, DataModel::MonsterSlots);
    }
    // The info bar was showing this monster, so it has to go; clearing the flag keeps it from
    // being moved down twice.
    if (m_infoShown) {
        m_infoShown = false;
        battle().m_gameUI->infoBarMoveDown();
    }
}

// Used both to decide on a cast and to choose whom it heals. Healers are left out, so a healer
// mends neither itself nor another healer.
bool BasicsMonster::canHeal(const Monster& other) const
{
    return other.m_monsterId != MonsterId::Healer && !other.isDead() && other.m_hp < other.m_maxHp &&
           engine::distance(position(), other.position()) < m_skill1.radius;
}

void BasicsMonster::onSkillTimer(float dt)
{
    // The cooldown only switches the skill on: the healer looks around every second.
    if (m_state != MonsterState::Walk || m_skillBusy || m_skill1.coolDown == 0) {
        return;
    }
    m_skillCheckTime += dt;
    if (m_skillCheckTime < 1) {
        return;
    }
    m_skillCheckTime = 0;
    if (std::ranges::any_of(registry().m_monsters, [this](const Monster* other) { return canHeal(*other); })) {
        setState(MonsterState::Skill);
        // Stays set until the cast strikes or the monster returns to Walk, so one cast cannot
        // start another.
        m_skillBusy = true;
    }
}

void BasicsMonster::onUseSkill()
{
    m_skillBusy = false;
    // The wounded are picked anew when the cast strikes, so those who left the radius since its
    // start miss the heal and newcomers get it.
    for (Monster* other : registry().m_monsters) {
        if (canHeal(*other)) {
            showArmature(
                *other,
                {.name = "monster_7_skill", .animation = "effect", .z = kHealEffectZ, .tag = MonsterTag::HealEffect});
            // The heal is a share of the other's full life, cut to a whole number: 0.5 of 75 gives
            // 37.
            other->onAddHp(static_cast<int>(static_cast<float>(other->m_maxHp) * m_skill1.amount));
        }
    }
}
