#pragma once

/// The list of the battle registry in which an object is filed.
namespace SceneObjectKind {

inline constexpr int Unfiled = -1;
inline constexpr int Projectile = 0;
inline constexpr int Monster = 1;
inline constexpr int Tower = 2;
inline constexpr int Role = 3;
inline constexpr int Other = 5;
inline constexpr int NeutralBoss = 6;

} // namespace SceneObjectKind
