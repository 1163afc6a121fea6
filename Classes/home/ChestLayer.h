#pragma once

#include "app/Popup.h"

/// Shows what the last chest held, laid out for `count` items.
class ChestLayer : public Popup {
public:
    static ChestLayer* create(int count) { return engine::make<ChestLayer>(count); }
    bool init(int count);
};
