// The chooser of the second hero, a child of the level panel. A pick takes effect at once.
#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

#include <map>

class LevelInsChooseHeroLayer : public Popup {
public:
    /// The chooser and the panel count the second heroes from 0, which is this hero.
    static constexpr int kFirstSecondHero = 2;
    /// The hero that the hint on changing heroes points at.
    static constexpr int kHintedHero = 3;

    static LevelInsChooseHeroLayer* create();
    bool init();

    void displayChoose(int index);

private:
    engine::Widget* makeCell(int heroId);
    void confirm();
    void displayTeachHand();
    void hideTeachHand();

    /// By hero id.
    std::map<int, engine::Strong<engine::Widget>> m_markers;
    int m_chosenIndex = 0;
    int m_heroAtOpen = 0;
    engine::Strong<engine::Node> m_hand;
};
