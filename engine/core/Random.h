// The game's random numbers. The host seeds them, so a test plays the same way every time.
#pragma once

#include <cstdint>

namespace engine {

/// A whole number from `lowest` to `highest`, both included; `lowest` when the range is empty.
int randomInt(int lowest, int highest);
/// A whole number from 0 to `count` - 1; 0 when `count` is not positive.
int randomBelow(int count);
/// A number from 0 up to, but not including, 1.
float randomUnit();

void seedRandom(std::uint32_t seed);

} // namespace engine
