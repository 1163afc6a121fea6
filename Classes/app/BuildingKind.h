#pragma once

/// Home buildings as the home scene numbers them: one below their BuildingId.
namespace BuildingKind {

inline constexpr int Castle = 0;
inline constexpr int HeroHall = 1;
inline constexpr int MonsterBuilding = 2;
inline constexpr int WorkersLodge = 3;
inline constexpr int Shop = 4;
inline constexpr int GoldMine = 5;
inline constexpr int CampaignGate = 6;
inline constexpr int Arena = 7;
inline constexpr int Count = 8;

constexpr int fromId(int buildingId)
{
    return buildingId - 1;
}

} // namespace BuildingKind
