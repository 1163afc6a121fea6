// Touches, and the handlers by which a node asks for them.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <span>

namespace engine {

/// One finger. The points are in screen space.
struct Touch {
    /// The same from began to ended.
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Takes touches one at a time. Handlers are asked by priority, lowest first; widgets, menu items and modal layers
/// come between the negative priorities and 0, and always swallow. Any call-back may be left out.
struct TouchHandler {
    int priority = 0;
    /// Whether a claimed touch is kept from the handlers that come later.
    bool swallows = false;
    /// Returns whether it claims the touch; only then do the other three hear of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

/// Takes every touch that no earlier handler swallows; those that change together come in one call. It comes after
/// the single-touch handlers of its priority.
struct MultiTouchHandler {
    using Callback = std::function<void(std::span<const Touch>)>;

    int priority = 0;
    Callback began;
    Callback moved;
    Callback ended;
    Callback cancelled;
};

} // namespace engine
