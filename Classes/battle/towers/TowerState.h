#pragma once

#include "app/TowerType.h"

/// The values of Tower::m_towerState.
namespace TowerState {

inline constexpr int Idle = 0;
inline constexpr int Attacking = 1; // the soldier tower opens its door; the intercept tower trains a unit
inline constexpr int Upgrading = 2; // for one step; in the defence editor until the countdown ends
inline constexpr int Removed = 3;   // sold: leaves the battle in its next step
inline constexpr int Created = 4;   // not working yet; makes the deceleration tower add its operator
inline constexpr int Clearing = 5;  // leaves in its next step and empties its site
inline constexpr int Frozen = 6;
inline constexpr int Gone = 7;
inline constexpr int Ruined = 8;

} // namespace TowerState

/// After level 3 a tower forks into one of two final levels.
namespace TowerLevel {

inline constexpr int FirstBranch = 4;
inline constexpr int SecondBranch = 5;

} // namespace TowerLevel

/// The argument of Tower::setDamageState.
namespace TowerDamage {

inline constexpr int Captured = 0; // ruined for the rest of the battle
inline constexpr int Replayed = 1; // ruined for a few seconds

} // namespace TowerDamage

/// Tags of a tower's children.
namespace TowerTag {

inline constexpr int FrontLight = 102;
inline constexpr int BackLight = 103;
inline constexpr int Scaffold = 203;
inline constexpr int Builder = 204;
inline constexpr int Ice = 1009;
inline constexpr int Weakening = 1011;
inline constexpr int Smoke = 332115;

} // namespace TowerTag
