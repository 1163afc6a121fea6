// A monster's numbers, life, looks and status effects.
#include "battle/monsters/Monster.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/SoundManager.h"
#include "battle/props/Coin.h"
#include "battle/props/Looks.h"
#include "battle/roles/LifeBar.h"
#include "battle/roles/Role.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Bullet.h"
#include "battle/towers/Tower.h"

#include <algorithm>

namespace {

/// The ids of a kind's sounds in the monster table. Its attack sound has its own id.
struct DeathSound {
    int monsterId;
    int sound;
};

constexpr DeathSound kDeathSounds[] = {{1, 20},   {2, 21},   {3, 22},   {4, 23},  {5, 24},  {6, 33},
                                       {7, 34},   {8, 35},   {9, 25},   {10, 26}, {11, 27}, {101, 28},
                                       {102, 29}, {103, 30}, {104, 31}, {105, 32}};

constexpr float kCorpseSeconds = 2;
constexpr float kTouchBoxSide = 40;

/// Adds `dt` to a timer that ticks once a second, and tells whether it did.
bool ticks(float& timer, float dt)
{
    timer += dt;
    if (timer < 1) {
        return false;
    }
    // What exceeds the second is dropped: 0.99 plus 0.03 starts again from 0, not from 0.02.
    timer = 0;
    return true;
}

} // namespace

Monster::Monster()
{
    m_objectKind = SceneObjectKind::Monster;
}

// Life starts full, so calling this again would also heal the monster.
void Monster::takeNumbers(const MonsterInfo& row)
{
    m_attackMode = row.attackMode;
    m_hp = m_maxHp = row.hp;
    m_speed = row.speed;
    m_attack = row.attack;
    m_buildingAttack = row.buildingAttack;
    m_attackInterval = row.attackInterval;
    m_range = row.range;
    m_lives = row.seat;
}

Monster::SkillValues Monster::loadSkill(int skill) const
{
    // The key joins the monster, the skill and a fixed 1: monster 101 with skill 2 gives 10100 +
    // 20 + 1 = 10121. Without a row, all values are 0.
    const MonsterSkillData* row = findIn(Global::getInstance()->m_monsterSkillMap, m_monsterId * 100 + skill * 10 + 1);
    return row ? SkillValues{static_cast<float>(row->radius), row->amount, row->coolDown, row->duration}
               : SkillValues{};
}

void Monster::attachArmature(const std::string& name)
{
    m_armature = addArmature(*this, {.name = name});
    m_armature->setScale(m_scale);
    reportEventsTo(m_armature.get(), this);
}

float Monster::getArmatureWidth() const
{
    // The sign is dropped because a mirrored figure has a negative scale.
    return m_armature ? std::abs(m_armature->contentSize().width * m_armature->scaleX()) : 0;
}

float Monster::getArmatureHeight() const
{
    return m_armature ? std::abs(m_armature->contentSize().width * m_armature->scaleY()) : 0;
}

// The attack sound's id is the monster's own: kind 6 attacks with 6 and dies with 33. A kind that
// is not in the table makes neither sound.
void Monster::playEffect(Sound sound) const
{
    const auto* row = std::ranges::find(kDeathSounds, m_monsterId, &DeathSound::monsterId);
    if (row != std::end(kDeathSounds)) {
        playSound(sound == Sound::Attack ? m_monsterId : row->sound, SoundTable::Monster);
    }
}

bool Monster::playTeleportEffect()
{
    // A hidden effect counts as finished, so the teleport can be shown again.
    const engine::Node* playing = childByTag(MonsterTag::TeleportEffect);
    if (playing && playing->isVisible()) {
        return false;
    }
    reportEventsTo(
        showArmature(*this, {"TeleportEffects", "teleport", kAnchorCenter, {-5, 20}, 0, MonsterTag::TeleportEffect}),
        this);
    return true;
}

engine::Rect Monster::rect() const
{
    // The box stands on the monster's position and is centred across it: at (100, 50) it covers x
    // 80 to 120 and y 50 to 90 before it is scaled.
    return toTouchBox({x() - kTouchBoxSide / 2, y(), kTouchBoxSide, kTouchBoxSide});
}

void Monster::touchBeganResponse()
{
    m_touched = true;
}

void Monster::touchEndResponse()
{
    // Needs a touch that began on this monster; one that died in between is not selected.
    if (m_touched && !isDead()) {
        m_touched = false;
        m_infoShown = true;
        select();
    }
}

// The bar's share follows the life down to 0, but only a monster with life left gets its bar
// shown.
void Monster::showLife()
{
    LifeBar::setShare(*this, m_hp, m_maxHp);
    if (m_hp > 0) {
        LifeBar::setVisible(*this, true);
    }
}

void Monster::onAddHp(int amount)
{
    m_hp = std::min(m_hp + amount, m_maxHp);
    showLife();
}

// A hit of 100 with a ratio of 0.25 and a flat 10 takes 100 - 25 - 10 = 65. Armour that exceeds
// the hit never heals. The life may fall below 0, and handling the death is left to the caller.
bool Monster::absorbHit(int damage)
{
    const int ignoredShare = m_damageRatio > 0 ? static_cast<int>(m_damageRatio * static_cast<float>(damage)) : 0;
    const int loss = damage - ignoredShare - m_damageFlat;
    if (loss <= 0) {
        return false;
    }
    m_hp -= loss;
    return true;
}

void Monster::dropCoin(int amount) const
{
    Coin* coin = Coin::create(Coin::kBattleGold, amount);
    coin->setPosition({x(), y() + 30});
    registry().addOjectToScene(coin);
}

void Monster::countLoss(int begin, int end) const
{
    DataModel* model = DataModel::getInstance();
    for (int slot = begin; slot < end; ++slot) {
        if (model->m_armySlots[slot] == m_monsterId) {
            ++model->m_killCounts[slot];
            // Overwritten by each loss, so the slot keeps the level of the latest one.
            model->m_armyLevels[slot] = m_level;
            return;
        }
    }
}

void Monster::checkDeadClearTargetObject()
{
    for (Role* unit : registry().m_roles) {
        // Dead units are passed over, while towers are not asked about their state.
        if (!unit->isDead() && unit->m_targetMonster == this) {
            unit->clearTargetMonster();
        }
    }
    for (Tower* tower : registry().m_towers) {
        if (tower->m_targetMonster == this) {
            tower->clearTargetMonster();
        }
    }
    for (SceneObject* projectile : registry().m_projectiles) {
        // The list also holds projectiles that are no Bullet; for those the cast gives null.
        auto* bullet = dynamic_cast<Bullet*>(projectile);
        if (bullet && bullet->m_targetMonster == this) {
            bullet->clearTargetMonster();
        }
    }
}

void Monster::leaveSoon()
{
    // Timed on the armature, so that must exist by now. onDead is virtual, so a subclass's version
    // runs when the time is up.
    m_armature->after(kCorpseSeconds, [this] { onDead(); });
}

// The links in both directions are cut at once, although the body stays in the scene for a while.
void Monster::finishDying()
{
    leaveSoon();
    checkDeadClearTargetObject();
    m_blocker = nullptr;
    m_rangedTarget = nullptr;
}

void Monster::onDead()
{
    registry().removeObjectFromScene(this);
}

void Monster::onCoolingSkillTime(float dt)
{
    // A silence with a duration of 0 or less does not run out here and lasts until something else
    // lifts it.
    if (!m_silenced || m_silenceDuration <= 0) {
        return;
    }
    m_silenceTime += dt;
    if (m_silenceTime >= m_silenceDuration) {
        m_silenced = false;
        m_silenceTime = 0;
    }
}

void Monster::onMovementSpeed(float dt)
{
    if (m_slowAmount < 1) {
        return;
    }
    m_slowTime += dt;
    if (m_slowTime < m_slowDuration) {
        return;
    }
    // Adds back the amount taken instead of restoring a stored speed, so a slow and a shrink can
    // overlap: 60 less 20 and less 10 is 30, and returns to 60 in either order.
    m_speed += m_slowAmount;
    m_slowAmount = 0;
    m_slowTime = m_slowDuration = 0;
    // A stealthy monster that was revealed hides again once the slow is over.
    if (m_hideMode == HideMode::Stealthy && !m_stealth) {
        setStealth(true);
    }
}

void Monster::onContinuedHurt(float dt)
{
    // The timer advances only while there is damage to deal, as the first test ends the condition.
    // Three ticks of 5 take 15 in about three seconds, before whatever onDamage ignores.
    if (m_dotDamage < 1 || !ticks(m_effectTimer, dt)) {
        return;
    }
    --m_dotTicks;
    onDamage(m_dotDamage, AttackKind::OverTime);
    if (m_dotTicks < 1) {
        m_dotDamage = 0;
    }
}

void Monster::onNothingness(float dt)
{
    // The order of the tests matters: the count falls only when a tick is due. With two ticks, the
    // first leaves 1 and returns, and the second reaches 0 and gives speed and size back.
    if (m_shrinkAmount < 1 || !ticks(m_effectTimer, dt) || --m_shrinkTicks > 0) {
        return;
    }
    m_speed += m_shrinkAmount;
    m_shrinkAmount = 0;
    setScale(1);
}
