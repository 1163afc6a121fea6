#pragma once

/// Monsters and bosses share one id space.
namespace MonsterId {

inline constexpr int FirstAttacker = 1; // the monsters that the player collects
inline constexpr int LastAttacker = 9;
inline constexpr int AttackerCount = 9;
inline constexpr int Skeleton = 10;        // summoned by the first boss; never counted as a kill
inline constexpr int GreaterSkeleton = 11; // summoned by the last boss; likewise
inline constexpr int Stealthy = 90;

/// A boss has this id plus its number.
inline constexpr int BossBase = 100;
inline constexpr int FirstBoss = 101;
inline constexpr int LastBoss = 105;
inline constexpr int BossCount = 5;

constexpr bool isBoss(int id)
{
    return id > BossBase;
}
constexpr bool isSummoned(int id)
{
    return id == Skeleton || id == GreaterSkeleton;
}

} // namespace MonsterId
