#pragma once

#include "collection/legacy/LayoutScene.h"

/// Picks the second hero out of eight and returns to the campaign map.
class HeroScene : public LayoutScene {
public:
    static HeroScene* scene() { return engine::make<HeroScene>(); }
    bool init();
};
