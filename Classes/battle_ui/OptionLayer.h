// The pause menu of a campaign battle. Whoever opens it pauses the battle; it lifts the pause when it closes.
#pragma once

#include "engine/Engine.h"

class OptionLayer : public engine::Layer {
public:
    static OptionLayer* create();
    bool init();

private:
    engine::Strong<engine::Widget> m_uiLayer;
};
