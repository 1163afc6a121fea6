// This folder holds arena screens that work but that no other screen opens at present.
#pragma once

#include "app/Popup.h"

/// Asks what class of opponent the player wants. All three lead to the same army scene.
class ChoosePlayerLayer : public Popup {
public:
    static ChoosePlayerLayer* create() { return engine::make<ChoosePlayerLayer>(); }
    bool init();
};
