/*
 * Passes clock reads on to the host's source; without one the time is 0.
 */
#include "engine/core/Clock.h"

namespace engine {
namespace {
std::function<std::int32_t()> clockSource;
}

std::int32_t clockMs()
{
    return clockSource ? clockSource() : 0;
}

void setClockSource(std::function<std::int32_t()> source)
{
    clockSource = std::move(source);
}

} // namespace engine
