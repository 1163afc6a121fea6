#pragma once

/// Home buildings as the wire, the tables and the building map number them.
namespace BuildingId {

inline constexpr int Castle = 1;
inline constexpr int HeroHall = 2;
inline constexpr int MonsterBuilding = 3;
inline constexpr int WorkersLodge = 4;
inline constexpr int Shop = 5;
inline constexpr int GoldMine = 6;
inline constexpr int CampaignGate = 7;
inline constexpr int Arena = 8;

constexpr int fromKind(int kind)
{
    return kind + 1;
}

} // namespace BuildingId
