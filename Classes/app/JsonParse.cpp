/*
 * Turns the rows of the configuration tables into records and stores them in the maps of Global
 * and the services under whole-number keys. Each reader hands a row handler and a string of column
 * types to readNewest or readTable, and the handler builds the record and its key. The success of
 * one read decides whether the readers chained to it run, so one call can fill a whole group of
 * maps. The wave reader differs: it refills a list in DataModel and adds up totals as the rows
 * come in.
 */
#include "app/JsonParse.h"

#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/ListText.h"
#include "app/MonsterId.h"
#include "app/TableFile.h"
#include "engine/core/Text.h"

namespace {

/// The tables that a resource package may replace, as its version table numbers them.
enum class TableType { Level = 1, Tower, TowerSkill, Role, Hero, HeroSkill, Monster, MonsterSkill, Task };

/// Reads the downloaded copy where the package lists one and it is a table, else the shipped file.
bool readNewest(TableType type, const std::string& file, std::string_view columnTypes, const TableRowHandler& onRow)
{
    // The enum value doubles as the number in the version table, so the enumerators must keep
    // their order. A package lists the table when the entry returned carries that same number.
    const int number = static_cast<int>(type);
    const bool replaced = UpdataSystem::getInstance()->getCurrentTypeData(number).type == number;
    // The shipped file is tried only when no download is listed or reading the download fails.
    return (replaced && readTable(UpdataSystem::resourceDirectory() + file, columnTypes, onRow)) ||
           readTable(file, columnTypes, onRow);
}

// Types for a table of whole numbers only: integers(3) is "iii". In the mixed strings, "r" stands
// at the columns read with real and "s" at those read with text.
std::string integers(std::size_t count)
{
    return std::string(count, 'i');
}

Global& global()
{
    return *Global::getInstance();
}

MonsterInfo monsterFrom(const TableRow& row)
{
    MonsterInfo monster{.id = row[0],
                        .level = row[1],
                        .attackMode = row[2],
                        .hp = row[3],
                        .speed = row[4],
                        .attack = row[5],
                        .buildingAttack = row[6],
                        .attackInterval = row.real(7),
                        .range = row[8],
                        .seat = row[9],
                        .value10 = row.real(10),
                        .mercenary = row[11],
                        .value12 = row[12],
                        .piecesToReach = row[13],
                        .groupSize = row[14]};
    const std::vector<int> levels = splitInts(row.text(15), ',');
    // Copies no more than the array holds: surplus numbers are dropped, and slots without a number
    // keep their initial value. An empty text still yields one number, 0.
    std::copy_n(levels.begin(), std::min(levels.size(), monster.dropLevels.size()), monster.dropLevels.begin());
    return monster;
}

WaveInfo waveFrom(const TableRow& row)
{
    // Columns 3, 4 and 5 are the count, the way and the lane, which is not the order of the
    // fields, so each one is named.
    return {.waveNumber = row[0],
            .monsterKind = row[1],
            .monsterLevel = row[2],
            .wayId = row[4],
            .lane = row[5],
            .count = row[3],
            .spawnInterval = row.real(6),
            .startDelay = row.real(7),
            .waveDelay = row.real(8),
            .bossStarLevel = row[9],
            .bossSkill1Level = row[10],
            .bossSkill2Level = row[11]};
}

} // namespace

// Where a record is filled without naming its fields, they are in column order.

void JsonParse::readLevelJson()
{
    readNewest(TableType::Level, "level.json", integers(9), [](const TableRow& row) {
        global().m_levelMap.emplace(row[0],
                                    LevelInfo{row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]});
    });
}

void JsonParse::readTowerJson()
{
    const auto store = [](const TableRow& row) {
        // Field order and column order differ here: the interval is column 3 and the sell price
        // column 6. Column 8 is declared in the type string but not used.
        const TowerInfo tower{.kind = row[0],
                              .level = row[1],
                              .attack = row[2],
                              .range = row[4],
                              .price = row[5],
                              .pvpPrice = row[7],
                              .attackInterval = row.real(3),
                              .sellPrice = row[6],
                              .upgradeTime = row[9],
                              .attackPerStatueLevel = row[10]};
        // Type 2 at level 3 gets key 23. Levels have to stay below 10, since level 10 of type 2
        // would get key 30, the same as level 0 of type 3.
        global().m_towerMap.emplace(tower.kind * 10 + tower.level, tower);
    };
    // The empty check also guards the skills: once there are towers, this method does not read the
    // skill table either.
    if (global().m_towerMap.empty() && readNewest(TableType::Tower, "tower.json", "iiiriiiiiii", store)) {
        readTowerSkillJson();
    }
}

void JsonParse::readTowerSkillJson()
{
    readNewest(TableType::TowerSkill, "towerSkill.json", integers(6), [](const TableRow& row) {
        // The tower comes first in the row, the skill number second. Tower 3 with skill 2 is
        // stored under 32.
        const TowerSkillInfo skill{.skillNumber = row[1],
                                   .towerKind = row[0],
                                   .chance = row[2],
                                   .duration = row[3],
                                   .value = row[4],
                                   .count = row[5]};
        global().m_towerSkillMap.emplace(skill.towerKind * 10 + skill.skillNumber, skill);
    });
}

void JsonParse::readRoleJson()
{
    if (!global().m_roleMap.empty()) {
        return;
    }
    readNewest(TableType::Role, "role.json", "iiiiiriirir", [](const TableRow& row) {
        const RoleInfo role{row[0], row[1], row[2],      row[3], row[4],      row.real(5),
                            row[6], row[7], row.real(8), row[9], row.real(10)};
        global().m_roleMap.emplace(role.type * 10 + role.level, role);
    });
}

void JsonParse::readHeroJson()
{
    const auto store = [](const TableRow& row) {
        const HeroInfo hero{row[0], row[1], row[2], row[3],  row[4],  row[5],      row.real(6),
                            row[7], row[8], row[9], row[10], row[11], row.real(12)};
        global().m_heroMap.emplace(hero.id * 100 + hero.level, hero);
    };
    // The four calls are independent of each other: if the hero skill file fails, only its upgrade
    // table is skipped, while equipment, items and prices are still read.
    if (readNewest(TableType::Hero, "hero.json", "iiiiiiriiiiir", store)) {
        readHeroSkillJson();
        readHeroEquipUpgradeItemJson();
        readItemInfoJson();
        readUpgradePirceJson();
    }
}

void JsonParse::readHeroSkillJson()
{
    const auto store = [](const TableRow& row) {
        // The table gives the cooldown in thousandths, so 2500 becomes 2.5. The whole-number
        // column is read with real to keep the fraction in the division.
        const HeroSkillInfo skill{.skillId = row[1],
                                  .slot = row[2],
                                  .heroId = row[0],
                                  .level = row[3],
                                  .coolDown = row.real(4) / 1000,
                                  .value1 = row[5],
                                  .value2 = row[6],
                                  .value3 = row[7]};
        // Hero 3, slot 2 and level 0 give 320, the key form without a level. A level in the row
        // would change the last digit.
        global().m_heroSkillMap.emplace(skill.heroId * 100 + skill.slot * 10 + skill.level, skill);
    };
    if (readNewest(TableType::HeroSkill, "heroskill.json", integers(8), store)) {
        readHeroSkillUpgradeJson();
    }
}

void JsonParse::readHeroSkillUpgradeJson()
{
    // Read with readTable directly, so this table does not take part in the package replacement
    // that readNewest offers.
    readTable("hero_skillUpgrade.json", integers(6), [](const TableRow& row) {
        const HeroSkillInfo skill{
            .skillId = row[0], .level = row[1], .value1 = row[2], .value2 = row[3], .value3 = row[4], .value4 = row[5]};
        // Skill 12 at level 3 gets key 123. These rows carry no hero or slot, so both fields keep
        // their defaults.
        global().m_heroSkillUpgradeMap.emplace(skill.skillId * 10 + skill.level, skill);
    });
}

void JsonParse::readHeroEquipUpgradeItemJson()
{
    auto& requirements = UpGradeSystem::getInstance()->m_heroEquipItems;
    if (!requirements.empty()) {
        return;
    }
    readTable("hero_upgrade_item.json", integers(15), [&](const TableRow& row) {
        HeroUpgradeItem needed{row[0], row[1], row[2]};
        // The first three columns describe the step and the other twelve, 3 to 14, hold the piece
        // counts. The array must not grow beyond twelve entries without new columns, or the loop
        // would read past the row.
        for (unsigned piece = 0; piece < needed.pieceCounts.size(); ++piece) {
            needed.pieceCounts[piece] = row[3 + piece];
        }
        // Hero 2 with weapon level 4 is found under 204.
        requirements.emplace(needed.heroId * 100 + needed.weaponLevel, needed);
    });
}

void JsonParse::readItemInfoJson()
{
    readTable("item_info.json", "issi", [](const TableRow& row) {
        // The two text columns are skipped, and the second field starts at 0 instead of coming
        // from the table. An item that is already in the map keeps its record.
        SingleSystem::getInstance()->m_itemMap.emplace(row[0], Item{row[0], 0, row[3]});
    });
}

void JsonParse::readUpgradePirceJson()
{
    const auto store = [](const TableRow& row) {
        // Two digits are left for the level: kind 2 at level 15 gets key 215.
        global().m_upgradePriceMap.emplace(row[0] * 100 + row[1], UpgradePirce{row[0], row[1], row[2]});
    };
    if (readTable("upgradePirce.json", integers(3), store)) {
        readCastleUpgradeTime();
    }
}

void JsonParse::readCastleUpgradeTime()
{
    readTable("castleUpgradeTime.json", integers(4), [](const TableRow& row) {
        global().m_castleUpgradeTimeMap.emplace(row[0] * 10 + row[1], CasleUpgradeTime{row[0], row[1], row[2], row[3]});
    });
}

void JsonParse::readMonsterJson()
{
    const auto store = [](const TableRow& row) {
        // Id 101 at level 3 gets key 10103.
        global().m_monsterMap.emplace(row[0] * 100 + row[1], monsterFrom(row));
    };
    if (readNewest(TableType::Monster, "monster.json", "iiiiiiiriiiiiiis", store)) {
        readMonsterSkillJson();
        readBossSkillUpgradeJson();
        readBossStarUpgradeJson();
    }
}

void JsonParse::readMonsterSkillJson()
{
    readNewest(TableType::MonsterSkill, "monsterSkill.json", "iiirirr", [](const TableRow& row) {
        const MonsterSkillData skill{
            .amount = row.real(6), .radius = row[4], .coolDown = row.real(3), .duration = row.real(5)};
        // The level is column 1 and the skill column 2, but the key puts the skill first: monster
        // 7, skill 2, level 3 gives 723. The record keeps none of these three numbers, so only the
        // key tells whose it is.
        global().m_monsterSkillMap.emplace(row[0] * 100 + row[2] * 10 + row[1], skill);
    });
}

void JsonParse::readBossSkillUpgradeJson()
{
    // emplace does not overwrite, so new values can get in only after the map is emptied. If the
    // file cannot be read, the map stays empty.
    global().m_bossSkillUpgradeMap.clear();
    readTable("boss_skillUpgrade.json", integers(8), [](const TableRow& row) {
        const BossSkillUpgradeData gains{row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]};
        global().m_bossSkillUpgradeMap.emplace(gains.bossId * 10 + gains.level, gains);
    });
}

void JsonParse::readBossStarUpgradeJson()
{
    global().m_bossStarUpgradeMap.clear();
    readTable("boss_upgradeStar_item.json", integers(5), [](const TableRow& row) {
        global().m_bossStarUpgradeMap.emplace(row[0], BossStarUpgradeInfo{row[0], row[1], row[2], row[3], row[4]});
    });
}

void JsonParse::readTaskJson()
{
    const auto store = [](const TableRow& row) {
        const TaskDataInfo definition{row[0], row.text(1), row[2], row[3],  row[4],  row[5], row[6],
                                      row[7], row[8],      row[9], row[10], row[11], row[12]};
        TaskSystem::getInstance()->m_taskDefinitions.emplace(definition.taskId, definition);
    };
    // The castle limits lead on to the rewards and those to the gold mine. The ranks are called
    // from here, so they are read even when that chain stops early.
    if (readNewest(TableType::Task, "task.json", "is" + integers(11), store)) {
        readCastleLimitJson();
        readRankJson();
    }
}

void JsonParse::readCastleLimitJson()
{
    const auto store = [](const TableRow& row) {
        global().m_castleLimitMap.emplace(row[0], CastleUpgradeLimit{row[0], row[1], row[2], row[3]});
    };
    if (readTable("castle_upgrade_limit.json", integers(4), store)) {
        readCastleUpgradeRewardJson();
    }
}

void JsonParse::readCastleUpgradeRewardJson()
{
    const auto store = [](const TableRow& row) {
        // Building 2 at level 7 gets key 27.
        global().m_castleRewardMap.emplace(row[0] * 10 + row[1], CastleUpgradeReward{row[0], row[1], row[2], row[3]});
    };
    if (readTable("castle_upgrade_reward.json", integers(4), store)) {
        readGoldMineDataJson();
    }
}

void JsonParse::readGoldMineDataJson()
{
    readTable("goldMine.json", integers(4), [](const TableRow& row) {
        global().m_goldMineMap.emplace(row[0], GoldMineData{row[0], row[1], row[2], row[3]});
    });
}

void JsonParse::readRankJson()
{
    readTable("rank.json", integers(4), [](const TableRow& row) {
        RankingSystem::getInstance()->m_rankData.emplace(row[0], RankData{row[0], row[1], row[2], row[3]});
    });
}

void JsonParse::readWaveJson(int /*chapter*/, int level, bool countPerKind)
{
    DataModel& model = *DataModel::getInstance();
    // Everything that the handler adds to is reset first, since the wave list and totals would
    // otherwise grow with each battle. After a failed read there are no waves and both totals are
    // 0.
    model.m_waves.clear();
    model.m_bossUnitTotal = 0;
    model.m_monsterUnitTotal = 0;
    // The level alone picks the file: level 12 reads wave_level_12.json.
    readTable(engine::format("wave_level_%d.json", level), "iiiiiirrriii", [&](const TableRow& row) {
        // The reference points into the list and may dangle after the next emplace_back, so it is
        // used only within this row. A wave of 5 adds 5 to one of the two totals, not 1.
        const WaveInfo& wave = model.m_waves.emplace_back(waveFrom(row));
        (MonsterId::isBoss(wave.monsterKind) ? model.m_bossUnitTotal : model.m_monsterUnitTotal) += wave.count;
        // Kind 1 is counted in slot 0. The upper bound keeps kinds beyond the array, which would
        // be written outside it, out of the counts.
        if (countPerKind && wave.monsterKind >= 1 && wave.monsterKind <= std::ssize(model.m_killCounts)) {
            model.m_killCounts[wave.monsterKind - 1] += wave.count;
        }
        // Each row overwrites this, so the last row decides. It is the number of waves when the
        // rows end with the highest wave number.
        model.m_waveCount = wave.waveNumber;
    });
}
