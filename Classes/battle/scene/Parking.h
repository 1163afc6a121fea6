// A hero or boss that is not in play waits far off the map.
#pragma once

#include "engine/scene/Node.h"

inline constexpr engine::Vec2 kParkingPoint{-3000, 0};

inline bool isParked(const engine::Node& unit)
{
    return unit.x() <= kParkingPoint.x;
}
