// Contact sheets, for looking at pictures and animations without running the game.
#pragma once

#include "bake/Bake.h"

namespace bake {

/// Shows each picture, skin or armature whose name or source file matches a pattern. "name:animation" narrows an
/// armature.
void writePreview(Bake& bake, const std::vector<std::string>& patterns, double zoom, const Path& file);

} // namespace bake
