#pragma once

#include "app/Popup.h"

/// Offers the three atlases, each of which opens in an AtlasScene.
class AtlasChooseLayer : public Popup {
public:
    static AtlasChooseLayer* create() { return engine::make<AtlasChooseLayer>(); }
    bool init();
};
