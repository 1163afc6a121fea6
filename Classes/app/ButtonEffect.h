#pragma once

#include "engine/scene/Node.h"

/// The spark that a menu adds at a pressed button. It removes itself when it is over.
class ButtonEffect : public engine::Node {
public:
    static ButtonEffect* create() { return engine::make<ButtonEffect>(); }
    bool init();
};
