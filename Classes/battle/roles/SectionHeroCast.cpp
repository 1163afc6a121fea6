// When a hero casts: at the player's request, or by the cycle of an automatic hero.

#include "battle/roles/SectionHero.h"

#include "app/Global.h"
#include "app/SoundManager.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/NeutralBoss.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace {

constexpr int kCastSoundBase = 8; // plus the skill's id
// Seconds after a cast in which an automatic hero starts no other; its plain blows go on
// meanwhile.
constexpr float kPauseAfterCast = 1;
/// A frame this long has lost the cast animation's events.
constexpr float kStalledFrameSeconds = 5;

} // namespace

int SectionHero::getSkillReductionCoolTime(int slot)
{
    const int skillId = m_skillIds.at(slot);
    // For these three skills the weapon shortens the cooldown; the effects of the others take the
    // weapon's figure as added strength instead.
    if (skillId != HeroSkillId::Heal && skillId != HeroSkillId::Void && skillId != HeroSkillId::TeleportField) {
        return 0;
    }
    const HeroSkillInfo* first = Global::getInstance()->getHeroSkillUpgradeInfo(skillId, 1);
    const HeroSkillInfo* reached = Global::getInstance()->getHeroSkillUpgradeInfo(skillId, m_skillEquipLevel[slot]);
    // The reduction is the difference from the level 1 row. If value3 is 30 at level 1 and 24 at
    // level 3, weapon level 3 takes 6 off and level 1 takes off nothing. A missing row also gives
    // 0.
    return m_skillEquipLevel[slot] > 0 && first && reached ? first->value3 - reached->value3 : 0;
}

std::optional<int> SectionHero::firstSlot(bool requested) const
{
    // Finds the lowest slot whose flag equals the argument: true looks for a waiting request,
    // false for a slot still free to fill.
    const auto found = std::ranges::find(m_skillRequested, requested);
    return found == m_skillRequested.end() ? std::nullopt : std::optional<int>(found - m_skillRequested.begin());
}

void SectionHero::advanceCycle()
{
    m_autoSkillIndex = (m_autoSkillIndex + 1) % kSkillSlots;
}

void SectionHero::stepSkillCycle(float dt)
{
    if (m_skillRequested[m_autoSkillIndex]) {
        // The cycle rests on the slot that is being cast: the cast's events look for it there.
        if (m_state != RoleState::Cast) {
            // Moves on to the lowest slot without a request. If all of them have one the index
            // stays put, and startAutomaticCast finds a request under it.
            m_autoSkillIndex = firstSlot(false).value_or(m_autoSkillIndex);
        }
        m_autoSkillTime = 0;
        return;
    }
    // One slot cools down at a time. With cooldowns of 10, 8 and 12 seconds and no cast in
    // between, the requests come after 10, 18 and 30 seconds.
    m_autoSkillTime += dt;
    if (m_autoSkillTime >= m_skillCoolTime[m_autoSkillIndex]) {
        m_skillRequested[m_autoSkillIndex] = true;
        m_autoSkillTime = 0;
        advanceCycle();
    }
}

bool SectionHero::startAutomaticCast(float dt)
{
    if (m_autoSkillPause > 0) {
        m_autoSkillPause = std::max(m_autoSkillPause - dt, 0.f);
        return false;
    }
    if (!m_skillRequested[m_autoSkillIndex]) {
        return false;
    }
    setState(RoleState::Cast);
    return true;
}

void SectionHero::stepCast(float dt)
{
    // m_skillPlaying lets the animation start once for each cast, and a hidden hero waits until it
    // can be seen.
    if (!m_skillPlaying && m_armature->isVisible()) {
        const std::optional<int> slot = m_automatic ? m_autoSkillIndex : firstSlot(true);
        m_skillPlaying = true;
        m_armature->play(engine::format("skill%d", slot.value_or(0) + 1));
        if (!m_automatic) {
            playSound(kCastSoundBase + (slot ? m_skillIds[*slot] : 0), SoundTable::Role);
        }
    }
    if (dt > kStalledFrameSeconds) {
        endCast();
    }
}

void SectionHero::useRequestedSkills()
{
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        // A player's requests are all taken and cleared at this one event, so several skills can
        // go off with a single animation. An automatic hero uses the slot its cycle rests on, and
        // its flag stays set until onEndSkill.
        if (m_automatic ? slot == m_autoSkillIndex : std::exchange(m_skillRequested[slot], false)) {
            onUseSkill(m_skillIds[slot], m_skillLevel[slot], m_skillEquipLevel[slot]);
        }
    }
}

void SectionHero::onEndSkill()
{
    m_skillPlaying = false;
    if (m_automatic) {
        m_skillRequested[m_autoSkillIndex] = false;
        m_autoSkillPause = kPauseAfterCast;
        advanceCycle();
    } else if (firstSlot(true)) {
        // A request made since the skill event is still waiting. The state stays Cast with
        // m_skillPlaying cleared, so stepCast starts that skill next.
        return;
    }
    endCast();
}

void SectionHero::endCast()
{
    resetAttack();
    letTargetWalkOn();
    // Against a boss the fight resumes at once; otherwise the hero stands and chooseTarget looks
    // for a monster afresh.
    setState(m_targetNeutralBoss ? RoleState::Attack : RoleState::Stand);
}
