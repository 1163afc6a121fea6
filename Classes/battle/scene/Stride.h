// The step by which everything in a battle moves along a straight line.
#pragma once

#include "engine/scene/Node.h"

/// Moves `node` by `distance` in the direction from `from` to `to`, which lie `length` apart. Each axis stops at `to`
/// once it has passed it. Returns whether both have.
bool stride(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float length, float distance);
