// The step that turns the compact layouts, with their styles, repeats and captions, into plain widget trees.
#pragma once

#include "bake/Bake.h"

namespace bake {

void writeLayouts(Bake& bake, Output& output);

} // namespace bake
