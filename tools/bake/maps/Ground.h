// Paints a map's ground from its own roads, sites and scenery, in the colours and plants of its land.
#pragma once

#include "bake/core/Json.h"
#include "bake/maps/MapSource.h"

namespace bake {

/// Change it when the same map and land would be painted otherwise.
inline constexpr const char* kPainterVersion = "2";

/// SVG elements for the whole map. `land` is an entry of maps/lands.json.
std::string paintGround(const MapSource& map, const Json& land);

} // namespace bake
