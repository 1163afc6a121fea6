#pragma once

/// Tower kinds, as in "tower.json", the maps and the wire.
namespace TowerType {

inline constexpr int None = 0;
inline constexpr int Arrow = 1;
inline constexpr int Soldier = 2; // EngineerTower
inline constexpr int Shell = 3;   // TurretTower
inline constexpr int Deceleration = 4;
inline constexpr int Intercept = 5;
inline constexpr int ArrowStatue = 11;
inline constexpr int SoldierStatue = 12;
inline constexpr int ShellStatue = 13;

constexpr bool isStatue(int type)
{
    return type > 10;
}
/// The statue that strengthens the arrow, soldier or shell line.
constexpr int statueOf(int type)
{
    return type + 10;
}

} // namespace TowerType
