#pragma once

#include "engine/scene/Node.h"

/// Moves the node `step` points along the line from `from` to `to`, whose length is given. Each axis stops exactly at
/// its end, so positions can be compared for equality afterwards. True once both axes have arrived.
bool walkAlong(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float length, float step);
