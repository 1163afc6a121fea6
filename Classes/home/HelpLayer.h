#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

/// The pages of the help, turned by a swipe or by the arrows.
class HelpLayer : public Popup {
public:
    static HelpLayer* create() { return engine::make<HelpLayer>(); }
    bool init();

private:
    void showArrows();

    engine::Strong<engine::PageView> m_pageView;
};
