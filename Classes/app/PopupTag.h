#pragma once

/// The tags by which popups are found and removed. A popup is a child of the running scene unless noted.
namespace PopupTag {

inline constexpr int BattleResult = 444; // child of the battle layer
inline constexpr int Mail = 3001;
inline constexpr int Ranking = 3002;
inline constexpr int DefenceMapChooser = 3003;
inline constexpr int OpponentClass = 3004;
inline constexpr int MonsterList = 3005;
inline constexpr int Workers = 3006;
inline constexpr int Confirm = 3007;
inline constexpr int HeroUpgrade = 3008;
inline constexpr int StatueInfo = 3009;       // in a battle
inline constexpr int SkillDescription = 3009; // child of the hero screen
inline constexpr int LevelPanel = 3010;
inline constexpr int Help = 3011;
inline constexpr int Shop = 3012;
inline constexpr int Tasks = 3013;
inline constexpr int MonsterAtlas = 3015;
inline constexpr int NoviceTip = 3016;
inline constexpr int About = 3017;
inline constexpr int HeroChooser = 3018; // child of the level panel
inline constexpr int Settings = 3019;    // on the home scene
inline constexpr int PauseMenu = 3019;   // child of the HUD
inline constexpr int NewMonster = 3021;  // child of the battle layer
inline constexpr int DailyRewards = 3022;
inline constexpr int Profile = 3024;
inline constexpr int Login = 3025;
inline constexpr int Register = 3026;
inline constexpr int ArmyChooser = 3028;
inline constexpr int Rename = 3029;
inline constexpr int CodeRewards = 3030;
inline constexpr int BuyAttacks = 3031;
inline constexpr int BuildingInfo = 3032;
inline constexpr int DiamondPackages = 3036;
inline constexpr int BuyStamina = 3037;
inline constexpr int BuyGold = 3038;
inline constexpr int PieceCollect = 3039;
inline constexpr int ExpPotions = 3040;
inline constexpr int BuyConfirm = 3041;
inline constexpr int Chest = 3042;
inline constexpr int PieceSources = 3043;
inline constexpr int SweepResult = 3044;
inline constexpr int BuySearchTime = 3045;
inline constexpr int UpdateMenu = 4000;
inline constexpr int Update = 4001;
inline constexpr int WaitOverlay = 5000;

} // namespace PopupTag
