#pragma once

/// Tower kinds, as in "tower.json", the maps and the wire.
namespace TowerType {

inline constexpr int None = -1;
inline constexpr int Arrow = 1;
inline constexpr int Engineer = 2; // sends out soldiers
inline constexpr int Turret = 3;   // fires shells
inline constexpr int Deceleration = 4;
inline constexpr int Intercept = 5;
inline constexpr int ArrowStatue = 11;
inline constexpr int EngineerStatue = 12;
inline constexpr int TurretStatue = 13;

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
