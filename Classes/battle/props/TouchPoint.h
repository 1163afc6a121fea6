#pragma once

#include "engine/scene/Node.h"

/// Where a finger touched down; two of them start a pinch.
class TouchPoint : public engine::Node {
public:
    static TouchPoint* create(engine::Vec2 point) { return engine::make<TouchPoint>(point); }
    bool init(engine::Vec2 point)
    {
        m_touchStart = point;
        return true;
    }

    engine::Vec2 m_touchStart;
};
