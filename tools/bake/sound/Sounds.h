// Bakes content/sound/ into the folder "music/": a WAV file for each sound, and a sound table for each source file.
#pragma once

#include "bake/Bake.h"

namespace bake {

void writeSounds(Bake& bake, Output& output);

} // namespace bake
