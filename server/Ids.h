// The ids and limits that the protocol fixes.
#pragma once

namespace server {

inline constexpr int MainHero = 1;
inline constexpr int SecondHero = 2;
inline constexpr int LastAttackMonster = 9;
inline constexpr int FirstBoss = 101;
inline constexpr int TopUnitLevel = 18;

constexpr bool isBoss(int unit)
{
    return unit >= FirstBoss;
}

namespace BuildingId {
enum : int { Castle = 1, HeroHall, MonsterBuilding, WorkersLodge, Shop, GoldMine, CampaignGate, Arena };
}

namespace ItemId {
enum : int {
    SweepTicket = 2000,
    FirstWeaponPiece = 4001,
    FirstHeroPotion = 5001,
    FirstBossPotion = 5011,
    GoldWorkerToken = 6001,
    BuilderToken = 6002,
    PieceBase = 10000, // plus a monster's or boss's id
};
}

/// Any code from FirstItem on is an ItemId.
namespace RewardType {
enum : int { Gold = 1, Experience, Honour, Diamonds, HeroPotion, Stamina, Hero, FirstItem = 1000 };
}

namespace PriceKind {
enum : int { HeroSkill = 1, HeroWeapon, BossSkill, BossGrade, MonsterStar };
}

namespace TaskId {
enum : int {
    WinLevel = 1001,
    WinAttack,
    UpgradeWeapon,
    UpgradeBossGrade,
    UpgradeSkill,
    OpenChest,
    FinishBuilding,
    FinishDefenceTower,
    // These three plus the level that the building has reached.
    HeroHallLevelBase = 2019,
    MonsterBuildingLevelBase = 2029,
    WorkersLodgeLevelBase = 2039,
    FirstNovice = 3001,
};
}

namespace TaskKind {
enum : int { Daily = 10, Novice = 30 };
}

/// A statue stands on the site whose id is its kind.
namespace TowerKind {
enum : int { Arrow = 1, Soldier, Shell, ArrowStatue = 11, SoldierStatue, ShellStatue };
}

constexpr bool isStatue(int towerKind)
{
    return towerKind >= TowerKind::ArrowStatue && towerKind <= TowerKind::ShellStatue;
}

/// A defence point above this is a hero stand; one up to it is a tower site.
inline constexpr int HeroPointBase = 1000;

namespace MailType {
enum : int { Plain = 1, Reward = 4 };
}

namespace FightResult {
enum : int { DefenceHeld = 0, DefenceFell = 1, AttackWon = 2, AttackLost = 4 };
}

} // namespace server
