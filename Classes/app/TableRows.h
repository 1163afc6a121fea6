#pragma once

// The rows of the tables that are kept by value. The fields are in column order unless noted.

#include <array>

/// "monsterSkill.json".
struct MonsterSkillData {
    float amount = 0;   // column 6
    int radius = 0;     // column 4, points
    float coolDown = 0; // column 3, seconds
    float duration = 0; // column 5, seconds
};

/// "boss_skillUpgrade.json": what a boss's skills gain at one skill level.
struct BossSkillUpgradeData {
    int bossId = 0;
    int level = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int value6 = 0;
    int value7 = 0;
};

/// "boss_upgradeStar_item.json": what a boss needs to reach a star grade.
struct BossStarUpgradeInfo {
    int grade = 0;
    int stoneItem = 0;
    int stoneCount = 0;
    int value3 = 0;
    int pieces = 0;
};

/// "hero_upgrade_item.json": what a hero needs to reach a weapon level.
struct HeroUpgradeItem {
    int heroId = 0;
    int weaponLevel = 0;
    int value2 = 0;
    std::array<int, 12> pieceCounts{}; // from ItemId::FirstWeaponPiece on
};

/// "upgradePirce.json": the gold that it costs to reach a level.
struct UpgradePirce {
    int kind = 0; // UpgradeKind
    int level = 0;
    int price = 0;
};

/// "castleUpgradeTime.json": the cost of raising a building to a level.
struct CasleUpgradeTime {
    int building = 0; // BuildingId
    int level = 0;
    int upgradeGold = 0;
    int upgradeTime = 0;
};

/// "castle_upgrade_limit.json".
struct CastleUpgradeLimit {
    int castleLevel = 0;
    int heroLevel = 0;  // of the main hero, needed to reach this castle level
    int towerLimit = 0; // on the defence map, not counting its statues
    int heroLimit = 0;  // on the defence map
};

/// "castle_upgrade_reward.json": what a building unlocks on reaching a level.
struct CastleUpgradeReward {
    int building = 0; // BuildingId
    int level = 0;
    int unlock1 = 0; // hero hall: a hero; monster building: a monster
    int unlock2 = 0; // hero hall: a boss; monster building: a monster
};

/// "goldMine.json".
struct GoldMineData {
    int level = 0;
    int mineCapacity = 0;
    int goldLimit = 0;
    int productSpeed = 0; // gold per production step and gold worker
};

/// "rank.json".
struct RankData {
    int rankLevel = 0;
    int honour = 0;
    int value2 = 0;
    int goldReward = 0;
};
