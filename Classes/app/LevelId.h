#pragma once

/// Levels with a meaning of their own.
namespace LevelId {

inline constexpr int First = 0;
inline constexpr int LastCampaign = 39;
inline constexpr int CampaignCount = 40;
inline constexpr int PvpMap = 50;

} // namespace LevelId
