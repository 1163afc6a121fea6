// Sound through SDL.
#pragma once

#include "engine/io/Audio.h"

#include <memory>

namespace engine {

/// Null when there is no sound device.
std::unique_ptr<Mixer> openSdlMixer();

} // namespace engine
