#pragma once

/// The four tables that map sound ids to files; every play call names one.
namespace SoundTable {

inline constexpr int Interface = 1;
inline constexpr int Role = 2;
inline constexpr int Bullet = 3;
inline constexpr int Monster = 4;

} // namespace SoundTable

/// Background music, in the interface table.
namespace Music {

inline constexpr int Home = 2;
inline constexpr int WorldMap = 3;
inline constexpr int BattlePreparation = 4;
inline constexpr int Battle = 7;
inline constexpr int Attack = 9;
inline constexpr int Defeat = 12;
inline constexpr int Victory = 13;

} // namespace Music

/// Effects of the interface table.
namespace UiSound {

inline constexpr int BattleStart = 8;
inline constexpr int Welcome = 10;
inline constexpr int LoginPopup = 11;
inline constexpr int LifeLost = 14;
inline constexpr int Click = 15;
inline constexpr int Close = 16;
inline constexpr int Select = 17;
inline constexpr int GoldUp = 18;
inline constexpr int GoldDown = 19;
inline constexpr int DiamondsUp = 20;
inline constexpr int DiamondsDown = 21;
inline constexpr int TowerBuilt = 22;
inline constexpr int TowerUpgraded = 23;
inline constexpr int RewardClaimed = 24;
inline constexpr int Teleport = 25;
inline constexpr int GoldReady = 26;
inline constexpr int GoldMineHit = 27;
inline constexpr int LevelStart = 28;
inline constexpr int NewMonster = 29;
inline constexpr int SkillPanel = 30;
inline constexpr int BuildingDestroyed = 31;

} // namespace UiSound

/// Effects of the role table.
namespace RoleSound {

inline constexpr int SoldiersOut = 1;
inline constexpr int SoldierAttack = 2;
inline constexpr int SoldierDeath = 3;
inline constexpr int PhoenixAttack = 24;
inline constexpr int PhoenixDeath = 25;
inline constexpr int ElementalAttack = 26;
inline constexpr int ElementalDeath = 27;
inline constexpr int HeroBase = 27; // plus the hero's id
inline constexpr int NeutralBoss = 32;

} // namespace RoleSound

/// Effects of the bullet table. Those of the monster table are listed with the monsters.
namespace BulletSound {

inline constexpr int Arrow = 1;
inline constexpr int ShellBurst = 2;
inline constexpr int ShellBranchShot = 3;
inline constexpr int BarracksDoor = 4;
inline constexpr int TowerLevelUp = 5;
inline constexpr int ArrowBranch1 = 6;
inline constexpr int ArrowBranch2 = 7;

} // namespace BulletSound
