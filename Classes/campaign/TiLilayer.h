// The dialog that offers a full refill of stamina for diamonds. Set HeartSystem's m_buyOrigin before opening it.
#pragma once

#include "engine/Engine.h"

class TiLilayer : public engine::Layer {
public:
    static TiLilayer* create();
    bool init();

private:
    void touchButton(engine::Widget& button);

    engine::Strong<engine::Widget> m_uiLayer;
    int m_price = 0;
};
