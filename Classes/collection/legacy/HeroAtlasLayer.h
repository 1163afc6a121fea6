#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

#include <vector>

class HeroButton;

/// The hero atlas: the five heroes on a lawn that scrolls, and a card on the one that is picked.
class HeroAtlasLayer : public Popup {
public:
    static HeroAtlasLayer* create();
    HeroAtlasLayer();
    ~HeroAtlasLayer() override;
    bool init();

    /// Shows the card of champion 0 to 7.
    void setUI(int index);

    std::vector<engine::Strong<HeroButton>> m_figures;

private:
    void addLawn();
    void addPortraits();
    void setHeroInfo(int index);
    /// The figure that a touch would pick, or null.
    HeroButton* containsTouchButton(const engine::Touch& touch) const;
    void onTouchEnded();

    engine::Strong<engine::ScrollLayer> m_lawn;
    std::vector<engine::Strong<engine::ImageView>> m_portraits;
    bool m_pressed = false;
};
