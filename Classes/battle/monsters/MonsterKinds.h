#pragma once

#include "app/MonsterId.h"

/// The monsters and bosses that have rules of their own.
namespace MonsterId {

inline constexpr int AxeThrower = 3;
inline constexpr int RockThrower = 4;
inline constexpr int Healer = 7;
inline constexpr int Burrower = 8;
inline constexpr int Flier = 9;

inline constexpr int Bonecaller = 101;
inline constexpr int HiveQueen = 102;
inline constexpr int Hexer = 103;
inline constexpr int FrostWyrm = 104;
inline constexpr int CinderKing = 105;

} // namespace MonsterId
