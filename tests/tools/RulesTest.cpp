// The shipped tables and maps keep the rules that the game's code relies on, and each kind of broken rule is named
// with its file, its place and its wording.
#include "bake/rules/Rules.h"
#include "bake/core/Files.h"

#include <gmock/gmock.h>

namespace {

using bake::Content;
using bake::GameMap;
using bake::MapObject;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Joins the tables of the source folder with the map files of the content folder into one Content.
// The maps go in under their bare file names, as the helpers and breakages below look them up by
// names such as map_0_3.tmx.
Content shippedContent()
{
    std::map<std::string, std::string> maps;
    for (const bake::Path& file : bake::listFiles(VALE_CONTENT_DIR, ".tmx")) {
        maps[file.filename().string()] = bake::readFile(file);
    }
    return bake::readContent(VALE_SOURCE_DIR "/content/tables", maps);
}

// Rows count from 0 here and from 1 in the messages, so an edit to row 3 is expected back as row
// 4. A missing table makes at() throw, which fails the test rather than adding an empty table.
void set(Content& content, const std::string& table, std::size_t row, const char* column, bake::Cell value)
{
    content.tables.at(table).set(row, column, std::move(value));
}

// Gives the first object of the group whose property has the value, as a reference into the
// content, so that a breakage edits the map in place. If there is none it throws, so a changed map
// shows up as a missing object and not as a missing message.
MapObject& objectOf(Content& content, int level, const std::string& group, const char* key, const char* value)
{
    for (MapObject& object : content.maps.at("map_0_" + std::to_string(level) + ".tmx").groups.at(group)) {
        if (object.properties[key] == value) {
            return object;
        }
    }
    throw std::runtime_error(group + " has no " + key + " " + value);
}

// The first object of way1, which the messages call lane 1. Its points count from 0, so points[1]
// is the message's point 2.
MapObject& firstLane(Content& content, const std::string& map)
{
    return content.maps.at(map).groups.at("way1").at(0);
}

// The message is looked up as a substring, so it may be just a part of the expected text; some
// entries leave off an ending that depends on the map's own positions. The breaks are plain
// function pointers, so their lambdas can capture nothing.
struct Breakage {
    const char* message;
    void (*breaks)(Content& content);
};

// Each entry runs on its own copy of the shipped content, so entries do not build on each other
// and may stand in any order.
const Breakage kBreakages[] = {
    {"level.json: row 4: a time limit is above 0 and at most 480 s (is 600)",
     [](Content& c) { set(c, "level.json", 3, "timeLimit", {600}); }},
    {"level.json: at most four levels are of type 3",
     [](Content& c) {
         // Rows 0 to 4 make five levels of type 3, one over the limit, whatever types the other
         // rows have.
         for (std::size_t row = 0; row < 5; ++row) {
             set(c, "level.json", row, "type", {3});
         }
     }},
    {"level.json: row 1: a fifth of level 0's gold pays for levels 1 and 2 of every tower",
     [](Content& c) { set(c, "level.json", 0, "gold", {500}); }},
    {"rank.json: row 2: every row has a cell for each column (3 cells)",
     [](Content& c) {
         // The second row has 3 cells under 4 columns. set() writes to one cell, so the short row
         // comes in with a whole new table.
         c.tables["rank.json"] = bake::Table("rank.json", R"([["level", "honour", "victoryGold", "seasonGold"],
             [1, 20, 50, 1000], [2, 200, 100]])");
     }},
    {"no table goldMine.json", [](Content& c) { c.tables.erase("goldMine.json"); }},
    {"monster.json: row 1: groupSize is 1 (is 2)", [](Content& c) { set(c, "monster.json", 0, "groupSize", {2}); }},
    {"monster.json: row 10: monsters 1-9 cost the same to send at every star (monster 2 costs 17 at star 3 and 14 at "
     "star 1 in row 8)",
     [](Content& c) { set(c, "monster.json", 9, "sendCost", {17}); }},
    {"monster.json: row 2: each level of a boss has more hit points than the level before (hp 1400, level 0 has 1400)",
     [](Content& c) {
         // Levels 0 and 1 both have 1400 hit points, which breaks the rule at row 2 because equal
         // is not more. Level 2 has 1570 and so keeps it.
         c.tables["monster.json"] = bake::Table("monster.json", R"([["id", "level", "attackMode", "hp", "speed",
             "attack", "buildingAttack", "attackInterval", "range", "seat", "sendInterval", "sendCost", "killGoal",
             "piecesToReach", "groupSize", "dropLevels"],
             [101, 0, 1, 1400, 24, 26, 60, 1.8, 120, 5, 0, 0, 0, 0, 1, "10,13,23"],
             [101, 1, 1, 1400, 24, 29, 67, 1.8, 120, 5, 0, 0, 0, 0, 1, "10,13,23"],
             [101, 2, 1, 1570, 24, 32, 74, 1.8, 120, 5, 0, 0, 0, 0, 1, "10,13,23"]])");
     }},
    {"monster.json: row 1: a monster's drop levels drop its piece in level.json (level 13 drops no 10001)",
     [](Content& c) {
         set(c, "monster.json", 0, "dropLevels", {0, "4,6,14"});
     }},
    {"monster.json: row 1: a ground monster shoots from no further than heroes 1 and 2 and the guardian see (reach "
     "155, sight 150)",
     [](Content& c) { set(c, "monster.json", 0, "range", {130}); }},
    {"monster.json: row 19: a ground monster shoots from no further than heroes 1 and 2 and the guardian see (reach "
     "150, sight 140)",
     [](Content& c) { set(c, "role.json", 8, "range", {140}); }},
    {"level.json: row 1: a level that drops a monster's piece is one of the monster's drop levels",
     [](Content& c) { set(c, "level.json", 0, "dropItem1", {10001}); }},
    {"hero.json: heroes 1-5 have levels 0 to 18 (no row 5, 18)",
     [](Content& c) { c.tables.at("hero.json").eraseRow(c.tables.at("hero.json").size() - 1); }},
    {"heroskill.json: row 9: the void takes under 100 percent and at least 1 from the slowest slowed monster",
     [](Content& c) { set(c, "heroskill.json", 8, "value2", {1}); }},
    {"task.json: row 1: a task's target is at least 1 and it rewards neither honour nor item ids",
     [](Content& c) { set(c, "task.json", 0, "type1", {3}); }},
    {"task.json: a task grants hero 2",
     [](Content& c) {
         // The rule speaks of the table as a whole and its message names no row, so each 7 in the
         // four type columns is replaced; one left in some row could still keep the rule.
         auto& tasks = c.tables.at("task.json");
         for (std::size_t row = 0; row < tasks.size(); ++row) {
             for (const char* column : {"type1", "type2", "type3", "type4"}) {
                 if (tasks.number(row, column) == 7) {
                     tasks.set(row, column, {6});
                 }
             }
         }
     }},
    {"signIn.json: row 2: the server's prices and rewards are above 0 (is 0)",
     [](Content& c) { set(c, "signIn.json", 1, "amount", {0}); }},
    {"wave_level_3.json: row 13: waves are numbered from 1 without gaps",
     [](Content& c) {
         // Adding 2 leaves a gap even where several rows share the last wave: if that is wave 9,
         // the row moves to 11 and 10 is missing. Adding 1 would give 10, which follows 9 without
         // a gap.
         auto& waves = c.tables.at("wave_level_3.json");
         set(c, "wave_level_3.json", waves.size() - 1, "wave", {waves.number(waves.size() - 1, "wave") + 2});
     }},
    {"wave_level_3.json: row 1: a wave row has a monster row and a way of the level's map (way 2)",
     [](Content& c) { set(c, "wave_level_3.json", 0, "way", {2}); }},
    {"wave_level_3.json: row 2: one kind, level and way keeps its lane and boss figures (lane differs from row 1)",
     [](Content& c) {
         set(c, "wave_level_3.json", 1, "monster", {2});
         set(c, "wave_level_3.json", 1, "level", {0});
         set(c, "wave_level_3.json", 1, "lane", {3});
     }},
    {"wave_level_12.json: row 1: boss 105 appears once, alone and last in level 39",
     [](Content& c) {
         set(c, "wave_level_12.json", 0, "monster", {105});
         set(c, "wave_level_12.json", 0, "level", {5});
     }},
    {"map_0_3.tmx: way1: a way has lanes 1, 2 and 3 of the same number of points, at least 4, and 25 on the arena map "
     "(points 48 49 49)",
     [](Content& c) { firstLane(c, "map_0_3.tmx").points.pop_back(); }},
    {"map_0_3.tmx: way1: a way has lanes 1, 2 and 3 of the same number of points",
     [](Content& c) { firstLane(c, "map_0_3.tmx").properties["wayType"] = "2"; }},
    {"map_0_3.tmx: way1 lane 1 point 2: a lane's points lie under 100 apart",
     [](Content& c) {
         firstLane(c, "map_0_3.tmx").points[1] += bake::Spot{0, 150};
     }},
    {"map_0_10.tmx: way1 lane 1 point 19: a lane's points lie under 100 apart, and a tunnel's exit follows its entry",
     [](Content& c) {
         // Properties go by their value and not by their key: each one of this lane that holds "2"
         // is erased. The step at point 19 then counts as an ordinary one and is too long.
         auto& properties = firstLane(c, "map_0_10.tmx").properties;
         std::erase_if(properties, [](const auto& property) { return property.second == "2"; });
     }},
    {"map_0_5.tmx: a campaign map has exactly one start point 1 and no statues (2 start points)",
     [](Content& c) { objectOf(c, 5, "teleportInfo", "summonDir", "3").properties["startPoint"] = "1"; }},
    {"map_0_10.tmx: guardian",
     [](Content& c) {
         for (MapObject& point : c.maps.at("map_0_10.tmx").groups.at("teleportInfo")) {
             if (point.has("neutralBossId")) {
                 point.properties["neutralIndex"] = "0";
             }
         }
     }},
    {"map_0_39.tmx: way 1: boss 105's way passes a point for heroes near its end",
     [](Content& c) {
         // Every point moves to the middle of the 1280 by 720 map, since a single one left near
         // the way's end would still keep the rule.
         for (MapObject& point : c.maps.at("map_0_39.tmx").groups.at("teleportInfo")) {
             point.at = {640, 360};
         }
     }},
    {"map_0_3.tmx: site 4: a sealed site names a point's neutralIndex (neutralIndex is 9)",
     [](Content& c) { objectOf(c, 3, "towerButtonInfo", "id", "4").properties["neutralIndex"] = "9"; }},
    {"map_0_3.tmx: site 1: a site lies on the screen and off the roads",
     [](Content& c) { objectOf(c, 3, "towerButtonInfo", "id", "1").at = firstLane(c, "map_0_3.tmx").points[5]; }},
    {"map_0_3.tmx: site 3: a campaign site lies clear of the HUD (at 100, 200)",
     [](Content& c) {
         // Site 3 is tried in three places, here near the left edge, then near the right one and
         // then halfway across, as the HUD covers more than one part of the screen. With one
         // place, a part dropped from the rule could go unnoticed.
         objectOf(c, 3, "towerButtonInfo", "id", "3").at = {100, 200};
     }},
    {"map_0_3.tmx: site 3: a campaign site lies clear of the HUD (at 1230, 600)",
     [](Content& c) {
         objectOf(c, 3, "towerButtonInfo", "id", "3").at = {1230, 600};
     }},
    {"map_0_3.tmx: site 3: a campaign site lies clear of the HUD (at 640, 560)",
     [](Content& c) {
         objectOf(c, 3, "towerButtonInfo", "id", "3").at = {640, 560};
     }},
    {"map_0_3.tmx: life flag: the life flag, the tunnels and the landmarks of a campaign map stand clear of the HUD, "
     "and the flag clear of the towers (at 1190, 550)",
     [](Content& c) {
         objectOf(c, 3, "shelterInfo", "id", "5000").at = {1190, 550};
     }},
    {"map_0_3.tmx: life flag: the life flag, the tunnels and the landmarks of a campaign map stand clear of the HUD, "
     "and the flag clear of the towers",
     [](Content& c) {
         // The flag goes 90 from site 5 at the same x, to break the part of the rule about towers.
         // The place depends on where site 5 stands, so the message ends before it.
         objectOf(c, 3, "shelterInfo", "id", "5000").at =
             objectOf(c, 3, "towerButtonInfo", "id", "5").at - bake::Spot{0, 90};
     }},
    {"map_0_10.tmx: tunnel: the life flag, the tunnels and the landmarks of a campaign map stand clear of the HUD, "
     "and the flag clear of the towers (at 550, 465)",
     [](Content& c) {
         objectOf(c, 10, "shelterInfo", "id", "1").at = {550, 465};
     }},
    {"map_0_3.tmx: land_cottage: the life flag, the tunnels and the landmarks of a campaign map stand clear of the HUD",
     [](Content& c) {
         // The landmark is picked by the object's name and not by a property, so objectOf() does
         // not serve here.
         for (MapObject& landmark : c.maps.at("map_0_3.tmx").groups.at("scenery")) {
             if (landmark.name == "land_cottage") {
                 landmark.at = {100, 190};
             }
         }
     }},
    {"map_0_50.tmx: site 4: an arena site lies clear of the HUD of an attack and of the defence (at 200, 585)",
     [](Content& c) {
         objectOf(c, 50, "towerButtonInfo", "id", "4").at = {200, 585};
     }},
    {"map_0_50.tmx: site 4: an arena site lies clear of the HUD of an attack and of the defence (at 1100, 585)",
     [](Content& c) {
         objectOf(c, 50, "towerButtonInfo", "id", "4").at = {1100, 585};
     }},
    // Only the mirrored picture of the defence puts this one under a button: the list of towers.
    {"map_0_50.tmx: site 4: an arena site lies clear of the HUD of an attack and of the defence (at 560, 80)",
     [](Content& c) {
         objectOf(c, 50, "towerButtonInfo", "id", "4").at = {560, 80};
     }},
    {"map_0_3.tmx: site 2: soldiers can rally on the road from every site",
     [](Content& c) {
         objectOf(c, 3, "towerButtonInfo", "id", "2").at = {1200, 700};
     }},
    {"map_0_0.tmx: site 5: the tutorial's sites and points lie under its hands",
     [](Content& c) {
         // A shift of 60 must already count as off the place, so the rule's tolerance has to stay
         // below that.
         objectOf(c, 0, "towerButtonInfo", "id", "5").at += bake::Spot{60, 0};
     }},
    {"map_0_50.tmx: site 11: the arena has statue sites 11, 12 and 13 at level 0",
     [](Content& c) { objectOf(c, 50, "towerButtonInfo", "id", "11").properties.erase("towerLevel"); }},
    {"map_0_50.tmx: point 8: the arena's points run 1-2-3-8 and 4-5-6-7",
     [](Content& c) { objectOf(c, 50, "teleportInfo", "neutralIndex", "8").properties["deleteIndex"] = "2"; }},
    {"map_0_50.tmx: way2 lane 1: an arena way runs rightwards past its points to its building (ends at",
     [](Content& c) {
         // The end shifts by 200 in y, and its coordinates come from the map, so the message
         // breaks off after "ends at".
         c.maps.at("map_0_50.tmx").groups.at("way2").at(0).points.back() += bake::Spot{0, 200};
     }},
};

// Also the ground for the next test: as the shipped content gives no messages at all, a message
// found there comes from the breakage.
TEST(ContentRules, HoldForTheShippedTablesAndMaps)
{
    EXPECT_THAT(bake::brokenRules(shippedContent()), IsEmpty());
}

// Further messages are allowed, as one edit can break several rules at once; the expected one has
// to be among them.
TEST(ContentRules, EachBrokenRuleNamesItsPlace)
{
    const Content shipped = shippedContent();
    for (const auto& [message, breaks] : kBreakages) {
        Content content = shipped;
        breaks(content);
        EXPECT_THAT(bake::brokenRules(content), Contains(HasSubstr(message)));
    }
}

} // namespace
