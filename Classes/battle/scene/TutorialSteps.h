// What each step of the three battle tutorials asks the player to do.
#pragma once

namespace CampaignStep {

inline constexpr int ChooseSite = 0;
inline constexpr int BuyTower = 1;
inline constexpr int UpgradeTower = 2;
inline constexpr int StartBattle = 3;

} // namespace CampaignStep

namespace DefenceStep {

inline constexpr int ChooseSite = 0;
inline constexpr int BuyTower = 1;
inline constexpr int SpeedUp = 2;
inline constexpr int ChooseTower = 3;
inline constexpr int LiftTower = 4;
inline constexpr int ChooseNewSite = 5;
inline constexpr int PlaceTower = 6;
inline constexpr int ChoosePost = 7;
inline constexpr int ChooseHero = 8;

} // namespace DefenceStep

namespace AttackStep {

inline constexpr int ChoosePoint = 0;
inline constexpr int SendMonster = 1;
inline constexpr int CastSkill = 2;

} // namespace AttackStep
