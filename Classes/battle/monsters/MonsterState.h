#pragma once

namespace MonsterState {

inline constexpr int Stand = 1;
inline constexpr int Blocked = 2; // waits for the unit that has claimed it
inline constexpr int Walk = 3;
inline constexpr int Melee = 4;
inline constexpr int Ranged = 5;
inline constexpr int Dead = 7; // or escaped; final
inline constexpr int Hold = 8; // rises, digs in, or has nothing left to do in an attack
inline constexpr int Teleport = 10;
inline constexpr int Skill = 11;
inline constexpr int Parked = 12; // the attack's other boss

} // namespace MonsterState

/// The kind of a hit.
namespace AttackKind {

inline constexpr int Plain = 0;
inline constexpr int Soldier = 1;
inline constexpr int Area = 3;
inline constexpr int Projectile = 4;
inline constexpr int OverTime = 5;

} // namespace AttackKind

namespace HideMode {

inline constexpr int None = 0;
inline constexpr int Stealthy = 2; // seen only while it is slowed
inline constexpr int Underground = 3;

} // namespace HideMode

namespace Facing {

inline constexpr int Up = 0;
inline constexpr int Down = 1;
inline constexpr int Left = 2;
inline constexpr int Right = 3;

} // namespace Facing
