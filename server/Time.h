// The server keeps every moment as milliseconds since 1970, so that timers run on while it is stopped.
#pragma once

#include <cstdint>

namespace server {

using Millis = std::int64_t;

constexpr Millis seconds(std::int64_t count)
{
    return count * 1000;
}

/// Days change at midnight UTC.
constexpr int dayOf(Millis time)
{
    return static_cast<int>(time / seconds(86400));
}

/// Rounded up: the game counts whole seconds, and must not finish a wait before the server does.
constexpr int secondsUntil(Millis end, Millis now)
{
    return end > now ? static_cast<int>((end - now + 999) / 1000) : 0;
}

constexpr int millisUntil(Millis end, Millis now)
{
    return secondsUntil(end, now) * 1000;
}

/// Whether to believe a game that says a wait is over. Its clock may run a little ahead of ours.
constexpr bool isAboutOver(Millis end, Millis now)
{
    return now >= end - seconds(5);
}

} // namespace server
