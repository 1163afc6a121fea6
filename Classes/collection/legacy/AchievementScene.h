#pragma once

#include "collection/legacy/LayoutScene.h"

/// Three pages of achievements, with a mark for the page that shows.
class AchievementScene : public LayoutScene {
public:
    static AchievementScene* scene() { return engine::make<AchievementScene>(); }
    bool init();

    /// A page other than 0 to 2 changes nothing.
    void setDisplay(int page);
};
