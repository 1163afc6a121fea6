#pragma once

#include "app/Popup.h"

#include <array>

/// The popup in which a hero or a boss drinks experience potions.
class ExpLayer : public Popup {
public:
    static ExpLayer* create(bool isHero, int targetId);
    bool init(bool isHero, int targetId);

    /// Shows the potions and the buttons as the records have them now.
    void setExpCount();

private:
    static constexpr int PotionKinds = 3;

    engine::Widget* potionButton(bool forHero, int kind) const;
    void usePotion(int kind);

    bool m_isHero = true;
    int m_targetId = 0;
    std::array<int, PotionKinds> m_potionCounts{};
};
