/*
 * Builds transforms, bounds mapped rectangles and inverts the map for single points.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // At 90 degrees the x axis becomes (0, -1), which is clockwise with y up.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 corner = apply(rect.corner());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // An edge that points left or down pulls the corner with it: with across at (-3, 0) and up at
    // (0, 2), the corner moves by -3 in x and the size is 3 by 2.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::unapply(Vec2 point) const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return {kFar, kFar};
    }
    const Vec2 offset = point - shift;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

} // namespace engine
