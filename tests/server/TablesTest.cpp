// What the game's code takes for granted about the shipped economy tables.
#include "proto/logic_task_finishtask_request.pb.h"
#include "server/ServerTest.h"

#include <pugixml.hpp>

using namespace server;

namespace {

using ServerTables = ServerTest;

TEST_F(ServerTables, EveryUpgradeHasItsRowsAndFitsTheGoldCapacity)
{
    // Pairs of a kind and its highest level. Each level from 1 to the top needs a price, and the
    // one above must have none, so a table that grows fails here too. A missing row makes `at`
    // throw, which also fails the test.
    const std::pair<int, int> kindsAndTopLevels[] = {{1, 5}, {2, 9}, {3, 5}, {4, 10}, {5, 5}};
    for (const auto& [kind, top] : kindsAndTopLevels) {
        for (int level = 1; level <= top; ++level) {
            EXPECT_GT(tables().prices.at({kind, level}), 0);
        }
        EXPECT_FALSE(tables().prices.contains({kind, top + 1}));
    }
    for (int level = 2; level <= 5; ++level) {
        for (const int building : {1, 2, 3, 4, 6}) {
            // The price of a level must fit what the mine holds one level lower: level 3 may cost
            // at most the gold limit of a level 2 mine. Otherwise a player whose mine is at that
            // level could not save up for it.
            EXPECT_LE(tables().buildings.at({building, level}).priceToReach, tables().mines.at(level - 1).goldLimit);
            EXPECT_GT(tables().buildings.at({building, level - 1}).secondsToNext, 0);
        }
    }
    for (const auto& [key, pieces] : tables().weaponPieces) {
        EXPECT_NE(key.first, MainHero);
        EXPECT_LE(pieces.size(), 9U) << "the grid has nine places";
    }
}

TEST_F(ServerTables, RewardsAreOfKindsThatTheGameGrants)
{
    for (const auto& [id, row] : tables().tasks) {
        // Compares two truths, so it fails both for a novice task below the first novice id and
        // for another kind at or above it.
        EXPECT_EQ(row.kind == TaskKind::Novice, id >= TaskId::FirstNovice) << id;
        for (const Reward reward : row.rewards) {
            EXPECT_TRUE(reward.type != RewardType::Honour && reward.type <= RewardType::Hero) << id;
        }
    }
    for (const auto& [code, rewards] : tables().codes) {
        for (const Reward reward : rewards) {
            EXPECT_TRUE(std::set({1, 2, 4, 6}).contains(reward.type)) << code;
        }
    }
    for (int day = 1; day <= 7; ++day) {
        const int type = tables().signIn.at(day).type;
        EXPECT_TRUE(std::set({1, 3, 4}).contains(type) || type > RewardType::FirstItem) << day;
    }
}

TEST_F(ServerTables, ComputerOpponentsStandOnTheArenaMapsSites)
{
    pugi::xml_document map;
    ASSERT_TRUE(map.load_file(VALE_CONTENT_DIR "/map_0_50.tmx"));
    // Looks for the property at any depth in the named group and compares its value as text. An
    // empty result means that a tower or hero would stand where the map has no site.
    const auto has = [&](const std::string& group, const std::string& property, int value) {
        const std::string path = "//objectgroup[@name='" + group + "']//property[@name='" + property +
                                 "' and @value='" + std::to_string(value) + "']";
        return !map.select_nodes(path.c_str()).empty();
    };
    for (const auto& [id, opponent] : tables().opponents) {
        EXPECT_FALSE(opponent.towers.empty()) << opponent.name;
        for (const Tower& tower : opponent.towers) {
            EXPECT_TRUE(has("towerButtonInfo", "id", tower.site)) << opponent.name << tower.site;
        }
        for (const auto& [stand, heroId] : opponent.stands) {
            EXPECT_TRUE(has("teleportInfo", "neutralIndex", stand)) << opponent.name << stand;
        }
    }
}

TEST_F(ServerTables, WinningAndClaimingAloneCarriesAPlayerToTheFinale)
{
    constexpr int SecondsPerLevel = 180;
    constexpr int Finale = 39;
    // Plays levels 0 to 38 in order, winning each with full lives and claiming tasks on the way,
    // with nothing bought.
    WireClient client = join({.levelsWon = 0});
    for (int level = 0; level < Finale; ++level) {
        const LevelRow& row = tables().levels.at(level);
        if (saved(client).stamina.points < row.stamina) {
            // Waits are allowed only after an hour of play. At 180 seconds a level, level 20
            // starts at exactly 3600 and is still too early; level 21, at 3780, is the first that
            // may need one.
            EXPECT_GT(level * SecondsPerLevel, 3600) << "a wait in the first hour";
            // Waits long enough to regain the level's whole cost, whatever is left.
            waitSeconds(row.stamina * tables().rules.staminaSeconds);
        }
        client.post(spendOn(client, level));
        waitSeconds(SecondsPerLevel);
        // The report comes after the clock has moved on by the length of a level, and each one
        // must be accepted, or the later levels would prove nothing.
        ASSERT_EQ(client.post(reportOf(client, level, row.lives)).status, Status::Ok) << level;
        // `saved` returns a copy, so claims made inside the loop do not disturb the list being
        // walked. Progress above 0 does not mean a task is finished, so the answers to the claims
        // are not checked.
        for (const auto& [id, progress] : saved(client).tasks) {
            if (progress > 0) {
                Logictaskfinishtaskrequest claim;
                claim.set_taskid(id);
                client.post(client.frame(MessageId::FinishTaskRequest, claim));
            }
        }
    }
    const Player player = saved(client);
    EXPECT_TRUE(player.heroes.contains(5));
    EXPECT_GE(player.mainHeroLevel(), tables().castles.at(5).heroLevel);
    EXPECT_GT(player.diamonds, tables().rules.startDiamonds);
}

} // namespace
