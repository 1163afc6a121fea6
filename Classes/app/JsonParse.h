#pragma once

/// Reads the configuration tables into the maps of Global, DataModel and the services. The first row of a key wins,
/// so reading a table again changes nothing. A reader that cannot load its file does not go on to those that it chains.
class JsonParse {
public:
    static void readLevelJson();
    /// Goes on to the tower skills. Does nothing once there are towers.
    static void readTowerJson();
    static void readTowerSkillJson();
    /// Does nothing once there are roles.
    static void readRoleJson();

    /// Goes on to the six readers below.
    static void readHeroJson();
    static void readHeroSkillJson();
    static void readHeroSkillUpgradeJson();
    static void readHeroEquipUpgradeItemJson();
    static void readItemInfoJson();
    static void readUpgradePirceJson();
    static void readCastleUpgradeTime();

    /// Goes on to the three readers below. The two boss tables are replaced by each reading.
    static void readMonsterJson();
    static void readMonsterSkillJson();
    static void readBossSkillUpgradeJson();
    static void readBossStarUpgradeJson();

    /// Goes on to the four readers below.
    static void readTaskJson();
    static void readCastleLimitJson();
    static void readCastleUpgradeRewardJson();
    static void readGoldMineDataJson();
    static void readRankJson();

    /// Replaces DataModel's waves and unit totals. With `countPerKind` the level's monsters are also added to the kill
    /// counts, as a sweep reports them.
    static void readWaveJson(int chapter, int level, bool countPerKind);
};
