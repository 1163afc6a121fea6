// Actions change a node over time, linearly. Durations are in seconds.
//
//     node->run(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1), act::call([this] { onOpened(); })));
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

class ActionStep {
public:
    virtual ~ActionStep() = default;

    /// Takes its starting values from the node; called again for each repetition.
    virtual void start(Node& node) = 0;
    /// Moves on by `dt`. Once finished, returns the part of `dt` that it did not need.
    virtual std::optional<float> advance(Node& node, float dt, const bool& stopped) = 0;
};

/// Used once: to run the same thing twice, build it twice.
using Action = std::unique_ptr<ActionStep>;

namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Opacity runs from 0 to 255.
Action fadeTo(float seconds, int opacity);
/// From 0 to 255, whatever the opacity was.
Action fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// A cubic curve from the node's position; the three points are in its parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The same with the three points relative to the node's position at the start.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action repeat(Action action, int times);
Action forever(Action action);

Action sequenceOf(std::vector<Action> actions);
/// Runs them side by side until the longest has ended.
Action spawnOf(std::vector<Action> actions);

template <class... Actions>
std::vector<Action> listOf(Actions... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
Action sequence(Actions... actions)
{
    return sequenceOf(listOf(std::move(actions)...));
}

template <class... Actions>
Action spawn(Actions... actions)
{
    return spawnOf(listOf(std::move(actions)...));
}

} // namespace act
} // namespace engine
