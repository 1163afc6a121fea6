// The steps that lead from maps/ to the game's maps, their grounds and their thumbnails.
#pragma once

#include "bake/Bake.h"

namespace bake {

/// Completes each map into `bake.maps`, and adds the drawings of its ground.
void collectMaps(Bake& bake);
void writeMaps(Bake& bake, Output& output);

} // namespace bake
