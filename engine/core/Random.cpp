/*
 * The numbers come from one shared generator, so each draw shifts those that follow.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937 generator;
}

int randomInt(int lowest, int highest)
{
    return highest <= lowest ? lowest : std::uniform_int_distribution<int>(lowest, highest)(generator);
}

int randomBelow(int count)
{
    return count <= 0 ? 0 : randomInt(0, count - 1);
}

float randomUnit()
{
    // A float holds every integer below 2^24 exactly, so no result rounds up to 1.
    constexpr int kFloatSteps = 1 << 24;
    return static_cast<float>(randomBelow(kFloatSteps)) / kFloatSteps;
}

void seedRandom(std::uint32_t seed)
{
    generator.seed(seed);
}

} // namespace engine
