// The momentum of something that a finger has dragged and let go.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Glide {
public:
    /// A finger has taken hold, or code has set the offset.
    void stop() { *this = {}; }
    void drag(Vec2 step)
    {
        m_dragged += step;
        m_held = true;
    }
    void release() { m_held = false; }

    /// How far to move in this frame; zero while the finger holds on, and once the glide has died down.
    Vec2 advance(float dt);

private:
    Vec2 m_dragged;
    Vec2 m_velocity;
    bool m_held = false;
};

} // namespace engine
