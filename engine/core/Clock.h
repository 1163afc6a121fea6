// The host's millisecond clock. It wraps, and is negative half of the time.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

std::int32_t clockMs();

/// The milliseconds from `earlier` to `later`, right across the wrap. Never subtract clock values any other way.
constexpr std::int32_t elapsedMs(std::int32_t earlier, std::int32_t later)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

/// For the host: where clockMs() reads the time.
void setClockSource(std::function<std::int32_t()> source);

} // namespace engine
