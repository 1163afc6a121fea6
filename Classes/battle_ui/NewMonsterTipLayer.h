// The card that introduces a monster. Whoever opens it pauses the battle; it lifts the pause when it closes.
#pragma once

#include "engine/Engine.h"

class NewMonsterTipLayer : public engine::Layer {
public:
    static NewMonsterTipLayer* create(int monsterId);
    bool init(int monsterId);

private:
    engine::Strong<engine::Widget> m_uiLayer;
};
