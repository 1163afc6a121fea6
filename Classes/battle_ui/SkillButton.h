// One slot of the skill panel. It carries that slot's skill of both heroes or both bosses, shows the active unit's,
// and runs both cooldowns. It only draws: a button of the HUD's layout lies over it, touchable while the skill is
// ready.
#pragma once

#include "engine/Engine.h"

class GameUI;

class SkillButton : public engine::Node {
public:
    /// With a `skillId2` of 0 the second unit gets the first one's icon.
    static SkillButton* create(int slot, int skillId1, int skillId2, bool hero);
    bool init(int slot, int skillId1, int skillId2, bool hero);
    void update(float dt) override;

    /// Starts the cooldown of the active unit's skill.
    void clickButton();
    void openButton();
    void closeButton();
    /// Closes it for a switch of units.
    void closeingButton(bool unused = false);

private:
    /// The members that belong to one unit's skill.
    struct Face {
        engine::Strong<engine::Sprite>& icon;
        engine::Strong<engine::Sprite>& mask;
        engine::Strong<engine::DigitLabel>& label;
        bool& cooling;
        float& remaining;
        float& elapsed;

        void show(bool shown) const;
    };

    Face face(int unit);
    void addFace(int unit, int skillId);
    void stepCooldown(int unit, float dt);
    /// 1 or 2.
    int activeUnit() const;
    engine::Button* touchTarget() const;

    engine::Strong<engine::Sprite> m_icon1, m_icon2;
    engine::Strong<engine::Sprite> m_mask1, m_mask2;
    engine::Strong<engine::DigitLabel> m_label1, m_label2;
    bool m_cooling1 = false, m_cooling2 = false;
    float m_remaining1 = 0, m_remaining2 = 0;
    float m_elapsed1 = 0, m_elapsed2 = 0;
    int m_index = 0;
    bool m_isHero = true;
};
