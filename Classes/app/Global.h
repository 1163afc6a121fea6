#pragma once

#include "app/GameMode.h"
#include "app/Records.h"
#include "app/TableRows.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

/// The session state that is not the player's account, and the configuration tables. It also wraps the stored
/// settings and the clock, and checks what is typed into the account screens.
class Global {
public:
    static Global* getInstance();

    /// Never null: a missing row gives the default record.
    const TowerInfo* getTowerInfo(int type, int level) const;
    const TowerSkillInfo* getTowerSkillInfo(int type, int skillNumber) const;

    /// Null for a missing row.
    const MonsterInfo* getMonsterInfo(int id, int level) const;
    const HeroInfo* getHeroInfo(int id, int level) const;
    /// A hero's own skill rows have no levels, so `level` is ignored.
    const HeroSkillInfo* getHeroSkillInfo(int heroId, int slot, int level = 0) const;
    const HeroSkillInfo* getHeroSkillUpgradeInfo(int skillId, int level) const;
    const LevelInfo* getLevelInfo(int levelId) const;
    const RoleInfo* getRoleInfo(int type, int level) const;

    /// A missing row gives a default one, with a forbidding price.
    UpgradePirce getUpgradePirce(int kind, int level) const;
    BossSkillUpgradeData getBossSKillUpgrade(int bossId, int level) const;
    CasleUpgradeTime getCasleUpgrade(int building, int level) const;

    // Stored settings. They are the player's own once a user id is known.
    static void setIntegerForKey(std::string_view key, int value);
    static int getIntegerForKey(std::string_view key, int fallback = 0);
    static void setStringForKey(std::string_view key, std::string_view value);
    static std::string getStringForKey(std::string_view key, std::string_view fallback = {});
    static void setBoolForKey(std::string_view key, bool value);
    static bool getBoolForKey(std::string_view key, bool fallback = false);

    /// Wraps, and may be negative: compare two values only by engine::elapsedMs or millisecondsSince.
    static int millisecondNow();
    static int millisecondsSince(int earlier);

    /// The host's external storage directory, asked for once.
    const std::string& geSDCardDirectory();
    static std::string getExternalStorageDirectory();

    static bool IsValidChar(char c);
    static bool IsValidNumber(char c);
    static bool IsValidNumberOrLetter(char c);
    static bool IsValidEmail(std::string_view text);
    static bool IsVaildMPhone(std::string_view text);
    static bool IsVaildPassword(std::string_view text);

    // The battle that is being entered.
    int m_chapter = 0;
    int m_level = 0;
    int m_heroId = 0; // the second hero
    int m_gameMode = GameMode::Campaign;

    int m_heroExpTotal = 0;
    int m_renameDiamond = 0;
    int m_renameTime = 0; // renames made so far; the first is free
    int m_goldLimit = 0;
    int m_avoidTime = 0; // seconds of protection left
    std::array<int, 3> m_towerATK{};

    // The tables, filled by JsonParse; each with its key.
    std::map<int, HeroSkillInfo> m_heroSkillUpgradeMap;        // skill * 10 + level
    std::map<int, HeroSkillInfo> m_heroSkillMap;               // hero * 100 + slot * 10
    std::map<int, TowerInfo> m_towerMap;                       // type * 10 + level
    std::map<int, MonsterInfo> m_monsterMap;                   // id * 100 + level
    std::map<int, HeroInfo> m_heroMap;                         // id * 100 + level
    std::map<int, BossSkillUpgradeData> m_bossSkillUpgradeMap; // boss * 10 + level
    std::map<int, BossStarUpgradeInfo> m_bossStarUpgradeMap;   // grade
    std::map<int, TowerSkillInfo> m_towerSkillMap;             // type * 10 + skill
    std::map<int, LevelInfo> m_levelMap;                       // level
    std::map<int, RoleInfo> m_roleMap;                         // type * 10 + level
    std::map<int, CastleUpgradeLimit> m_castleLimitMap;        // castle level
    std::map<int, CastleUpgradeReward> m_castleRewardMap;      // building * 10 + level
    std::map<int, GoldMineData> m_goldMineMap;                 // level
    std::map<int, UpgradePirce> m_upgradePriceMap;             // kind * 100 + level
    std::map<int, MonsterSkillData> m_monsterSkillMap;         // id * 100 + skill * 10 + level
    std::map<int, CasleUpgradeTime> m_castleUpgradeTimeMap;    // building * 10 + level

private:
    Global() = default;

    std::string m_sdCardDirectory;
};
