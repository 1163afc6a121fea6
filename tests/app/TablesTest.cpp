/*
 * Puts small JSON tables into the test's content folders, runs the JsonParse readers over them and
 * checks what reaches the shared Global, SingleSystem, DataModel and SoundManager objects. Shipped
 * tables go through ship, which adds the header row, while downloads are written word for word.
 * The files have to be in place before a reader runs, since the lookups afterwards see just what
 * was read. Problems the readers met are fetched at the end with engine::takeContentProblems.
 */
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/JsonParse.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

class TableReading : public EngineTest {
protected:
    // Takes the rows without outer brackets: "[1,2]" becomes [["header"],[1,2]].
    void ship(const std::string& file, const std::string& rows) { addContent(file, "[[\"header\"]," + rows + "]"); }
    void download(const std::string& file, const std::string& text)
    {
        m_folder.write("data/download/Resources/" + file, text);
    }

    Global& m_global = *Global::getInstance();
};

TEST_F(TableReading, ColumnsReachTheirFields)
{
    // The values differ from column to column, so a swapped pair would show. The 4.5 of the fourth
    // column is expected in the seventh field, and the 9 in no field at all.
    ship("tower.json", "[1,2,3,4.5,5,6,7,8,9,10,11]");
    ship("towerSkill.json", "[1,2,3,4,5,6]");
    // The fifth column is stored as a thousandth: 2500 becomes 2.5.
    ship("heroskill.json", "[2,5,3,0,2500,6,7,8]");
    ship("monster.json", R"([3,1,0,0,0,0,0,1,0,0,0,0,0,0,1,"5"], [3,2,0,0,0,0,0,1,0,0,0,0,0,0,1,"3, 7,12,19"])");
    ship("monsterSkill.json", "[3,1,2,4.5,5,6.5,7.5]");
    JsonParse::readTowerJson();
    JsonParse::readHeroJson();
    JsonParse::readMonsterJson();

    EXPECT_THAT(*m_global.getTowerInfo(1, 2), FieldsAre(1, 2, 3, 5, 6, 8, 4.5f, 7, 10, 11));
    EXPECT_THAT(*m_global.getTowerSkillInfo(1, 2), FieldsAre(2, 1, 3, 4, 5, 6));
    EXPECT_THAT(*m_global.getHeroSkillInfo(2, 3, 9), FieldsAre(5, 3, 2, 0, 2.5f, 6, 7, 8, 0));
    // The key packs the row's first, third and second columns: 3 * 100 + 2 * 10 + 1 = 321.
    EXPECT_THAT(m_global.m_monsterSkillMap.at(321), FieldsAre(7.5f, 5, 4.5f, 6.5f));
    // The list has three places: missing levels are filled with -1, and the fourth number of "3,
    // 7,12,19" is dropped.
    EXPECT_THAT(m_global.getMonsterInfo(3, 1)->dropLevels, ElementsAre(5, -1, -1));
    EXPECT_THAT(m_global.getMonsterInfo(3, 2)->dropLevels, ElementsAre(3, 7, 12));

    // Neither key has a row. The tower lookup still gives a record, the monster lookup gives null,
    // which a caller must check for.
    EXPECT_EQ(m_global.getTowerInfo(1, 9)->price, 60);
    EXPECT_EQ(m_global.getMonsterInfo(3, 9), nullptr);
    // A price that is missing forbids rather than gives away.
    EXPECT_THAT(m_global.getUpgradePirce(9, 4), FieldsAre(1, 1, 10000));
    // The fallbacks here and on the next line repeat the keys asked for.
    EXPECT_THAT(m_global.getCasleUpgrade(9, 7), FieldsAre(9, 7, 30000, 30000));
    EXPECT_THAT(m_global.getBossSKillUpgrade(109, 2), FieldsAre(109, 2, 0, 0, 0, 0, 0, 0));
}

TEST_F(TableReading, BadRowsAreReportedAndTheFirstGoodOneWins)
{
    // Row 1 is a column short and row 2 has a fraction, so the 10 of the third row is the first
    // good value; the later 20 is passed over.
    ship("item_info.json", R"([1,"a","b"], [1,"a","b",1.5], [1,"a","b",10], [1,"a","b",20], [2,"a","b",30])");
    auto& items = SingleSystem::getInstance()->m_itemMap;
    // An item already in the map is kept, although its row in the file is good.
    items[2] = {2, 3, 0};
    JsonParse::readItemInfoJson();

    EXPECT_THAT(items.at(1), FieldsAre(1, 0, 10));
    EXPECT_THAT(items.at(2), FieldsAre(2, 3, 0));
    // Exactly two reports: passing over a repeated item is not a problem.
    EXPECT_THAT(engine::takeContentProblems(),
                ElementsAre(AllOf(HasSubstr("item_info.json"), HasSubstr("row 1")), HasSubstr("row 2")));
}

TEST_F(TableReading, OnlyListedAndSoundDownloadsReplaceShippedTables)
{
    ship("level.json", "[0,1,0,0,0,0,0,0,0]");
    ship("role.json", "[1,1,1,0,0,0,0,0,0,0,0]");
    ship("tower.json", "[1,1,1,0,0,0,0,0,0,0,0]");
    // Three tables are downloaded but just two ids are listed; the role table is the one left out.
    download("resVersion.json", R"([[], [1,"",""], [2,"",""]])");
    download("level.json", "[[], [0,2,0,0,0,0,0,0,0]]");
    download("role.json", "[[], [1,1,2,0,0,0,0,0,0,0,0]]");
    // The trailing 7 is no row, which rejects the whole download, including the good row before
    // it.
    download("tower.json", "[[], [1,1,2,0,0,0,0,0,0,0,0], 7]");
    // Has to come before the readers, which accept a download only if it is listed.
    UpdataSystem::getInstance()->readResourceVersions();
    JsonParse::readLevelJson();
    JsonParse::readRoleJson();
    JsonParse::readTowerJson();

    EXPECT_EQ(m_global.getLevelInfo(0)->lives, 2);
    EXPECT_EQ(m_global.getRoleInfo(1, 1)->hp, 1);
    EXPECT_EQ(m_global.getTowerInfo(1, 1)->attack, 1);
    EXPECT_THAT(engine::takeContentProblems(), ElementsAre(HasSubstr("tower.json")));
}

TEST_F(TableReading, WavesReplaceTheListAndAreCounted)
{
    ship("wave_level_77.json", "[1,1,1,10,1,1,1,0,0,0,0,0], [12,1,1,5,1,1,1,0,0,0,0,0],"
                               "[3,90,1,2,1,1,1,0,0,0,0,0], [9,101,1,1,1,1,1,0,0,0,0,0]");
    const DataModel& model = *DataModel::getInstance();
    JsonParse::readWaveJson(0, 77, false);
    // The second reading must leave four waves, not eight.
    JsonParse::readWaveJson(0, 77, true);
    EXPECT_EQ(model.m_waves.size(), 4U);
    EXPECT_EQ(model.m_monsterUnitTotal, 17);
    EXPECT_EQ(model.m_bossUnitTotal, 1);
    // 10 + 5 of kind 1 make 15. The remaining entries are zero, so the two units of kind 90 and
    // the boss count in the totals above but not here.
    EXPECT_EQ(model.m_killCounts, (std::array<int, 20>{15}));

    // No file exists for level 78. The list is emptied, yet m_waveCount is 9, so it is not the
    // length of the list.
    JsonParse::readWaveJson(0, 78, false);
    EXPECT_TRUE(model.m_waves.empty());
    EXPECT_EQ(model.m_monsterUnitTotal, 0);
    EXPECT_EQ(model.m_waveCount, 9);
}

TEST_F(TableReading, MusicPlaysByIdWhileItsSwitchIsOn)
{
    // Id 2 appears twice, and the first row decides which track it plays.
    ship("music/music_uiMusic.json",
         R"([2,"a.ogg","music","Yes"], [2,"b.ogg","music","Yes"], [3,"b.ogg","music","No"])");
    addContent("music/a.ogg", "");
    addContent("music/b.ogg", "");
    // Written before the manager is asked for, whose effects switch must then be off.
    engine::settings().setBool(SettingsKey::Effects, false);
    SoundManager* sound = SoundManager::sharedGameSoundManager();
    EXPECT_FALSE(sound->isOpenEffect);

    sound->playBackgroundMusic(2);
    sound->playBackgroundMusic(3, 5);
    sound->isOpenMusic = false;
    sound->playBackgroundMusic(3);
    // Neither request for id 3 has replaced the first track, the last one because the switch was
    // off.
    EXPECT_EQ(engine::audio().currentMusic(), "music/a.ogg");
}

} // namespace
