/*
 * Advances each axis by the same share of its difference, which keeps the direction: from (0, 0)
 * to (30, 40), length 50, a distance of 5 adds (3, 4).
 */
#include "battle/scene/Stride.h"

namespace {

/// Along a smaller difference the steps would be lost to rounding, and the end never passed.
constexpr float kLeastDifference = 0.5f;

bool strideAxis(float& place, float from, float to, float share)
{
    const float difference = to - from;
    if (std::abs(difference) < kLeastDifference) {
        // With no difference at all the node keeps its own place on this axis, even if it stands
        // beside the line.
        place = difference == 0 ? place : to;
        return true;
    }
    place += difference * share;
    // Landing exactly on `to` does not count as passed; the next step reports it.
    const bool passed = difference > 0 ? place > to : place < to;
    if (passed) {
        place = to;
    }
    return passed;
}

} // namespace

bool stride(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float length, float distance)
{
    const float share = length > 0 ? distance / length : 0;
    engine::Vec2 place = node.position();
    const bool arrivedX = strideAxis(place.x, from.x, to.x, share);
    const bool arrivedY = strideAxis(place.y, from.y, to.y, share);
    node.setPosition(place);
    return arrivedX && arrivedY;
}
