#pragma once

#include "app/Popup.h"

/// Names three campaign levels in which a piece drops, and leads to those that are open.
class ChooseLevelLayer : public Popup {
public:
    /// The levels count from 1.
    static ChooseLevelLayer* create(int level1, int level2, int level3);
    bool init(int level1, int level2, int level3);
};
