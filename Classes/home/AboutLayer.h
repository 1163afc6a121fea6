#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

/// The credits. They scroll by themselves, and go on a while after the player has moved them.
class AboutLayer : public Popup {
public:
    static AboutLayer* create() { return engine::make<AboutLayer>(); }
    bool init();
    void update(float dt) override;

private:
    float offset() const { return m_scrollView->inner()->y(); }

    engine::Strong<engine::ScrollView> m_scrollView;
    bool m_autoScrollArmed = true;
    float m_restartTimer = 0;
    float m_scrollDuration = 0;
    float m_touchStartY = 0;
};
