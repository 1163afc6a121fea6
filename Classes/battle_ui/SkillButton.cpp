/*
 * Draws a skill slot as two faces, one for each unit, and counts down both cooldowns every frame
 * whichever is on show. activeUnit decides which face openButton reveals and which one clickButton
 * sets cooling. The touchable widget belongs to the HUD, so opening, closing and the end of a
 * cooldown must each keep it in step with what is shown.
 */
#include "battle_ui/SkillButton.h"

#include "battle/monsters/BossMonster.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/GameUI.h"

using namespace engine;

namespace {

GameUI& hud()
{
    return *battle().m_gameUI;
}

Sprite* addAtCorner(Node* parent, std::string_view picture)
{
    auto* sprite = make<Sprite>(picture);
    sprite->setAnchor({0, 0});
    parent->addChild(sprite);
    return sprite;
}

} // namespace

// Mask and number appear only over a skill that is both shown and cooling.
void SkillButton::Face::show(bool shown) const
{
    icon->setVisible(shown);
    mask->setVisible(shown && cooling);
    label->setVisible(shown && cooling);
}

SkillButton* SkillButton::create(int slot, int skillId1, int skillId2, bool hero)
{
    return make<SkillButton>(slot, skillId1, skillId2, hero);
}

bool SkillButton::init(int slot, int skillId1, int skillId2, bool hero)
{
    m_index = slot;
    m_isHero = hero;
    addFace(1, skillId1);
    addFace(2, skillId2 != 0 ? skillId2 : skillId1);
    startUpdates();
    // closeButton finds its touch target through m_index and m_isHero, so both must be set by now.
    closeButton();
    return true;
}

// A Face holds references, so writing through even a const Face changes the button's own members.
SkillButton::Face SkillButton::face(int unit)
{
    return unit == 1 ? Face{m_icon1, m_mask1, m_label1, m_cooling1, m_remaining1, m_elapsed1}
                     : Face{m_icon2, m_mask2, m_label2, m_cooling2, m_remaining2, m_elapsed2};
}

void SkillButton::addFace(int unit, int skillId)
{
    const Face skill = face(unit);
    skill.icon = addAtCorner(this, format(m_isHero ? "skill_hero_%d.png" : "skill_boss_%d.png", skillId));
    skill.mask = addAtCorner(this, "skill_hero_cool.png");
    skill.label = addDigits(this, "", {45, 45}, 0.5f);
    skill.show(unit == 1);
}

// Heroes: 2 after a swap, or when both slots hold the same hero. Bosses: once one has died the
// HUD's flag decides; before that it is 2 only while the first boss is parked.
int SkillButton::activeUnit() const
{
    if (m_isHero) {
        return battle().m_heroSwapped || battle().m_hero1.get() == battle().m_hero2.get() ? 2 : 1;
    }
    if (hud().m_bossDied) {
        return hud().m_boss1Current ? 1 : 2;
    }
    return battle().m_boss1 && battle().m_boss1->m_state == MonsterState::Parked ? 2 : 1;
}

Button* SkillButton::touchTarget() const
{
    return m_isHero ? hud().m_heroSkillButtonWidget[m_index] : hud().m_bossSkillButtonWidget[m_index];
}

void SkillButton::openButton()
{
    setVisible(true);
    const int active = activeUnit();
    face(1).show(active == 1);
    face(2).show(active == 2);
    touchTarget()->setTouchable(!face(active).cooling);
    hud().m_panelOut = true;
    hud().m_panelRequest = GameUI::PanelRequest::None;
}

void SkillButton::closeButton()
{
    setVisible(false);
    touchTarget()->setTouchable(false);
}

// Hiding the faces as well keeps a cooldown that ends meanwhile from freeing the touch target. The
// cooldowns themselves are left untouched.
void SkillButton::closeingButton(bool /*unused*/)
{
    face(1).show(false);
    face(2).show(false);
    closeButton();
}

void SkillButton::clickButton()
{
    const int unit = activeUnit();
    const Face skill = face(unit);
    // A click during the cooldown must not start the count again.
    if (skill.cooling) {
        return;
    }
    // The elapsed time needs no reset, as stepCooldown zeroes it in the step that ends a cooldown.
    skill.cooling = true;
    skill.remaining = m_isHero ? hud().getHeroSkillCoolTime(m_index, unit) : hud().getBossSkillCoolTime(m_index, unit);
    skill.label->setNumber(static_cast<int>(skill.remaining));
    skill.show(true);
}

void SkillButton::update(float dt)
{
    stepCooldown(1, dt);
    stepCooldown(2, dt);
}

void SkillButton::stepCooldown(int unit, float dt)
{
    const Face skill = face(unit);
    if (!skill.cooling) {
        return;
    }
    skill.elapsed += dt;
    // Time is taken off in whole seconds, at most one per call. A cooldown of 2.5 shows 2, then 1,
    // then 0, and ends on the third tick, when the rest drops to -0.5.
    if (skill.elapsed < 1) {
        return;
    }
    skill.elapsed = 0;
    skill.remaining -= 1;
    skill.label->setNumber(static_cast<int>(skill.remaining));
    if (skill.remaining > 0) {
        return;
    }
    skill.cooling = false;
    skill.remaining = 0;
    // Both units share the touch target, so only the skill on show may free it.
    const bool shown = skill.icon->isVisible();
    skill.show(shown);
    // closeButton leaves the icon's own flag set, so the visibility of the whole button has to be
    // checked too.
    if (shown && isVisible()) {
        touchTarget()->setTouchable(true);
    }
}
