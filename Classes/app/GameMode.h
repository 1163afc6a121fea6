#pragma once

/// What a battle is played for.
namespace GameMode {

inline constexpr int Campaign = 1;
inline constexpr int Defence = 2; // editing the own defence map, which is shown mirrored
inline constexpr int Attack = 3;

} // namespace GameMode

/// The battle's own name for the same numbers.
namespace BattleMode = GameMode;
