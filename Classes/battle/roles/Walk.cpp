/*
 * Advances both coordinates of a node by the same share of their spans and clamps them at the end
 * point.
 */
#include "battle/roles/Walk.h"

using namespace engine;

namespace {

bool advanceAxis(float& value, float from, float to, float share)
{
    const float span = to - from;
    if (span == 0) {
        return true;
    }
    value += span * share;
    if (span > 0 ? value < to : value > to) {
        return false;
    }
    value = to;
    return true;
}

} // namespace

bool walkAlong(Node& node, Vec2 from, Vec2 to, float length, float step)
{
    // A step of 5 over a length of 100 gives 0.05, so a span of 40 advances by 2.
    const float share = length > 0 ? step / length : 0;
    Vec2 place = node.position();
    const bool arrivedX = advanceAxis(place.x, from.x, to.x, share);
    const bool arrivedY = advanceAxis(place.y, from.y, to.y, share);
    node.setPosition(place);
    return arrivedX && arrivedY;
}
