#pragma once

/// The kinds of upgrade that "upgradePirce.json" prices.
namespace UpgradeKind {

inline constexpr int HeroSkill = 1;
inline constexpr int HeroWeapon = 2;
inline constexpr int BossSkill = 3;
inline constexpr int BossGrade = 4;
inline constexpr int MonsterStar = 5;

} // namespace UpgradeKind
