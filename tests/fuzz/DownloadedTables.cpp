// Fuzzes the tables that a resource package brings. The first byte of an input picks a table and the rest is its
// file, which lies where the package would have put it: the game reads it in place of the shipped one, through the
// same reader, with the maps that the reader fills emptied first.
//
// A plain build bakes the content first. Then, from the project's root:
//     cmake --preset fuzz && cmake --build --preset fuzz && cd build/fuzz
//     TMPDIR=/dev/shm bin/fuzz-DownloadedTables -max_total_time=300 corpus/DownloadedTables cases/DownloadedTables
// The first folder gathers what the fuzzer learns, the second holds the kept cases. A crash is written to
// ./crash-*; once mended, it goes into the second folder.
#include "FuzzEntries.h"

#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/JsonParse.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace {

/// Where the package puts a table: among its resources, which the version table lists, or over the shipped file.
enum class Place { Resources, SearchPath };

struct Table {
    const char* file;
    Place place;
    void (*read)();
};

constexpr int WaveLevel = 3;

constexpr Table Tables[] = {
    {"resVersion.json", Place::Resources, [] { UpdataSystem::getInstance()->readResourceVersions(); }},
    {"level.json", Place::Resources, JsonParse::readLevelJson},
    {"tower.json", Place::Resources, JsonParse::readTowerJson},
    {"towerSkill.json", Place::Resources, JsonParse::readTowerSkillJson},
    {"role.json", Place::Resources, JsonParse::readRoleJson},
    {"hero.json", Place::Resources, JsonParse::readHeroJson},
    {"heroskill.json", Place::Resources, JsonParse::readHeroSkillJson},
    {"monster.json", Place::Resources, JsonParse::readMonsterJson},
    {"monsterSkill.json", Place::Resources, JsonParse::readMonsterSkillJson},
    {"task.json", Place::Resources, JsonParse::readTaskJson},
    {"hero_skillUpgrade.json", Place::SearchPath, JsonParse::readHeroSkillUpgradeJson},
    {"hero_upgrade_item.json", Place::SearchPath, JsonParse::readHeroEquipUpgradeItemJson},
    {"item_info.json", Place::SearchPath, JsonParse::readItemInfoJson},
    {"upgradePirce.json", Place::SearchPath, JsonParse::readUpgradePirceJson},
    {"castleUpgradeTime.json", Place::SearchPath, JsonParse::readCastleUpgradeTime},
    {"boss_skillUpgrade.json", Place::SearchPath, JsonParse::readBossSkillUpgradeJson},
    {"boss_upgradeStar_item.json", Place::SearchPath, JsonParse::readBossStarUpgradeJson},
    {"castle_upgrade_limit.json", Place::SearchPath, JsonParse::readCastleLimitJson},
    {"castle_upgrade_reward.json", Place::SearchPath, JsonParse::readCastleUpgradeRewardJson},
    {"goldMine.json", Place::SearchPath, JsonParse::readGoldMineDataJson},
    {"rank.json", Place::SearchPath, JsonParse::readRankJson},
    {"wave_level_3.json", Place::SearchPath, [] { JsonParse::readWaveJson(0, WaveLevel, true); }},
};

/// The version table of a package that replaces every table that a package may replace.
constexpr const char* AllReplaced = R"([["type","version"],[0,"1.0.2",""],[1,"",""],[2,"",""],[3,"",""],[4,"",""],)"
                                    R"([5,"",""],[6,"",""],[7,"",""],[8,"",""],[9,"",""]])";

class InstalledPackage : public EngineTest {
public:
    InstalledPackage()
    {
        SetUp();
        fuzz::quietenEngine();
        m_download = UpdataSystem::downloadDirectory();
        // Ahead of the shipped content, as the game puts it on launch.
        engine::files().addSearchPath(m_download);
        install("resVersion.json", Place::Resources, AllReplaced);
        UpdataSystem::getInstance()->readResourceVersions();
    }

    void TestBody() override {}

    void read(const Table& table, std::string_view bytes)
    {
        forgetTables();
        const std::string file = install(table.file, table.place, bytes);
        table.read();
        std::filesystem::remove(file);
        engine::takeContentProblems();
    }

private:
    std::string install(const std::string& name, Place place, std::string_view bytes)
    {
        const std::string file = m_download + (place == Place::Resources ? "/Resources/" : "/") + name;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static void forgetTables()
    {
        Global& global = *Global::getInstance();
        global.m_heroSkillUpgradeMap.clear();
        global.m_heroSkillMap.clear();
        global.m_towerMap.clear();
        global.m_monsterMap.clear();
        global.m_heroMap.clear();
        global.m_towerSkillMap.clear();
        global.m_levelMap.clear();
        global.m_roleMap.clear();
        global.m_castleLimitMap.clear();
        global.m_castleRewardMap.clear();
        global.m_goldMineMap.clear();
        global.m_upgradePriceMap.clear();
        global.m_monsterSkillMap.clear();
        global.m_castleUpgradeTimeMap.clear();
        RankingSystem::getInstance()->m_rankData.clear();
        SingleSystem::getInstance()->m_itemMap.clear();
        TaskSystem::getInstance()->m_taskDefinitions.clear();
        UpGradeSystem::getInstance()->m_heroEquipItems.clear();
    }

    std::string m_download;
};

} // namespace

void fuzz::downloadedTable(Input input)
{
    // Made once and never destroyed: the game's singletons live as long as the process.
    static InstalledPackage* const package = new InstalledPackage;
    if (input.empty()) {
        return;
    }
    const Table& table = Tables[input[0] % std::size(Tables)];
    package->read(table, {reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1});
}

#ifdef VALE_FUZZER
VALE_FUZZ_TARGET(fuzz::downloadedTable)
#endif
