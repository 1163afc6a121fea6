#pragma once

/// The values of Role::m_state. No unit uses them all.
namespace RoleState {

inline constexpr int Entering = -1; // the phoenix, until its entrance has played
inline constexpr int Stand = 0;
inline constexpr int Engage = 1;
inline constexpr int Return = 2;
inline constexpr int Teleport = 3;
inline constexpr int Attack = 4; // a building: its reaction to a hit
inline constexpr int Cast = 5;
inline constexpr int Dead = 6;
inline constexpr int Dazed = 10;
inline constexpr int Hatch = 12;
inline constexpr int Frozen = 13;
inline constexpr int Asleep = 14;
inline constexpr int Hold = 15; // waits for its target's first blow
inline constexpr int Guard = 16;

} // namespace RoleState

/// How monsters tell units apart.
namespace RoleClass {

inline constexpr int Other = 0;
inline constexpr int Soldier = 2;
inline constexpr int Building = 4;

} // namespace RoleClass

/// The kinds of "role.json".
namespace RoleType {

inline constexpr int Soldier = 1;
inline constexpr int Phoenix = 2;
inline constexpr int WaterElemental = 3;
inline constexpr int Intercept = 4;
inline constexpr int NeutralBoss = 5;

} // namespace RoleType

/// Which monsters Role::getClosestTarget considers.
namespace TargetMode {

inline constexpr int Flying = 0;
inline constexpr int Ground = 1;
inline constexpr int All = 2;

} // namespace TargetMode

/// Tags of the effects that bosses put on a unit.
namespace RoleTag {

inline constexpr int Ice = 1009;
inline constexpr int Sleep = 1012;

} // namespace RoleTag
