#pragma once

#include "app/Popup.h"

/// Shows the diamond packages. The game has no way to take a payment, so none can be bought.
class DiamondLayer : public Popup {
public:
    static DiamondLayer* create() { return engine::make<DiamondLayer>(); }
    bool init();
};
