#pragma once

/// One id space for items and rewards.
namespace ItemId {

inline constexpr int SweepTicket = 2000;
inline constexpr int FirstShield = 3001;
inline constexpr int LastShield = 3003;
inline constexpr int FirstWeaponPiece = 4001;
inline constexpr int LastWeaponPiece = 4012;
inline constexpr int WeaponPieceKinds = 12;
inline constexpr int FirstHeroPotion = 5001;
inline constexpr int LastHeroPotion = 5003;
inline constexpr int FirstBossPotion = 5011;
inline constexpr int LastBossPotion = 5013;
inline constexpr int GoldWorkerToken = 6001;
inline constexpr int BuilderToken = 6002;
inline constexpr int FirstChest = 7001;
inline constexpr int LastChest = 7003;
inline constexpr int FirstGradeStone = 9001;
inline constexpr int LastGradeStone = 9004;

/// Pieces of a monster or boss have this id plus the unit's.
inline constexpr int PieceBase = 10000;

constexpr bool isShield(int id)
{
    return id >= FirstShield && id <= LastShield;
}
constexpr bool isChest(int id)
{
    return id >= FirstChest && id <= LastChest;
}
/// True for what is kept in the item map, as opposed to pieces and currencies.
constexpr bool isStackable(int id)
{
    return id > 1000 && id < PieceBase;
}
constexpr bool isMonsterPiece(int id)
{
    return id > PieceBase && id < PieceBase + 100;
}
constexpr bool isBossPiece(int id)
{
    return id > PieceBase + 100;
}
constexpr int unitOfPiece(int id)
{
    return id - PieceBase;
}

} // namespace ItemId
