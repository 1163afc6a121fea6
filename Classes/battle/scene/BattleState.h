#pragma once

/// Where a battle stands.
namespace BattleState {

inline constexpr int Cleared = 0; // torn down; late replies are ignored
inline constexpr int Running = 3;
inline constexpr int Ended = 4; // the report follows two seconds later

} // namespace BattleState

/// The rules by which a battle ends.
namespace BattleKind {

inline constexpr int Campaign = 1;
inline constexpr int Attack = 2;

} // namespace BattleKind

/// What the selection marker follows.
namespace MarkedKind {

inline constexpr int None = 0;
inline constexpr int Role = 1;
inline constexpr int Monster = 2;

} // namespace MarkedKind
