#pragma once

/// A level's `levelType`, which picks the look of its node on the campaign map.
namespace LevelStyle {
inline constexpr int First = 0;
/// Its node shows no stars, and they do not count in the total.
inline constexpr int Starless = 3;
inline constexpr int Last = 3;
} // namespace LevelStyle
