#pragma once

/// The tasks whose progress is reported to TaskSystem.
namespace TaskId {

inline constexpr int WinLevel = 1001;
inline constexpr int WinAttack = 1002;
inline constexpr int UpgradeWeapon = 1003;
inline constexpr int UpgradeBossGrade = 1004;
inline constexpr int UpgradeSkill = 1005;
inline constexpr int BuyChest = 1006;
inline constexpr int FinishBuilding = 1007;
inline constexpr int FinishDefenceTower = 1008;

// The last level of each region won.
inline constexpr int ClearRegion1 = 2011;
inline constexpr int ClearRegion2 = 2012;
inline constexpr int ClearRegion3 = 2013;
inline constexpr int ClearRegion4 = 2014;

// Plus the level that the building has reached.
inline constexpr int HeroHallLevelBase = 2019;
inline constexpr int MonsterBuildingLevelBase = 2029;
inline constexpr int WorkersLodgeLevelBase = 2039;

inline constexpr int FirstNovice = 3001;
inline constexpr int LastNovice = 3999;

constexpr bool isNovice(int id)
{
    return id >= FirstNovice && id <= LastNovice;
}

} // namespace TaskId
