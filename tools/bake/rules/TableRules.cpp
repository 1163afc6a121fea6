// The rules of single tables and of tables that must agree with each other. Waves and maps meet in MapRules.cpp.
#include "bake/rules/RuleKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace bake {

namespace {

/// The tutorial has the first towers built and raised with a fifth of the first level's gold.
constexpr double kTutorialGoldShare = 0.2;
// The limit itself passes, so 480 is the longest time a level may have.
constexpr int kTimeLimitSeconds = 480;
constexpr int kUnlockPrice = 100;
// A value of the "type" column of level.json; only the number of levels that have it is checked.
constexpr int kNoStarsType = 3;
constexpr int kMostNoStarsLevels = 4;
// Serves heroes and bosses alike. Their levels start at 0, so each of them needs 19 rows.
constexpr int kTopHeroLevel = 18;
// Monster levels run from 0 to this, which makes six rows for each of monsters 1 to 9.
constexpr int kTopStar = 5;
/// A soldier's fall lasts this long, and the revival timer is set 3 s beyond it.
constexpr double kSoldierFallSeconds = 1;
// Added to kSoldierFallSeconds, so a soldier's reviveTime has to be above 4.
constexpr double kReviveMargin = 3;
/// The units' attack timers are set up for intervals below this.
constexpr double kLongestAttackInterval = 3;
// A piece's item number is this plus the monster's id: 10003 is the piece of monster 3.
constexpr int kMonsterPieceBase = 10000;
/// The deceleration tower halves a monster's speed.
constexpr int kSlowPercent = 50;
/// An ordinary monster's range is drawn up to this much further or nearer, so that shooters stop apart.
constexpr double kRangeSpread = 25;
/// Fliers close in on their target rather than stop on the road to shoot.
constexpr int kFlyingMonster = 9;
// A boss that is let off the range rule along with kFlyingMonster.
constexpr int kFlyingBoss = 104;
// The "type" of the guardian's rows in role.json.
constexpr int kGuardianRole = 5;

// Zero and negative whole numbers pass too, so a rule that needs a positive number has to ask for
// that itself.
bool whole(double number)
{
    return number == std::floor(number);
}

// "3,12,25" gives 3, 12 and 25, and an empty text gives no numbers. A piece that is no number
// becomes 0 through atoi, which the drop level rules treat as out of range or as none.
std::vector<int> numbersIn(const std::string& list)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < list.size()) {
        // After the last comma find() gives npos, which is cut to the size. substr() then takes
        // the rest, and the next start lies beyond the end, so the loop stops.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        numbers.push_back(std::atoi(list.substr(start, comma - start).c_str()));
        start = comma + 1;
    }
    return numbers;
}

/// Each of `from` to `to` has a row.
void expectKeys(const Table& table, const char* column, int from, int to, Faults& faults)
{
    // Both ends are included. Each missing key gets a message of its own, and further rows beyond
    // the range are not looked at.
    for (int key = from; key <= to; ++key) {
        if (!table.find({{column, key}})) {
            faults.at(table.name(), "no row " + std::to_string(key));
        }
    }
}

/// Each of `keys` × `levels` has a row.
void expectRows(const Table& table, const char* keyColumn, std::initializer_list<int> keys, int firstLevel,
                int lastLevel, const char* levelColumn, Faults& faults)
{
    // Asks for each pair of key and level, both ends included, so keys 4 and 5 with levels 1 to 1
    // need two rows. The message gives the missing pair in that order.
    for (const int key : keys) {
        for (int level = firstLevel; level <= lastLevel; ++level) {
            if (!table.find({{keyColumn, key}, {levelColumn, level}})) {
                faults.at(table.name(), "no row " + std::to_string(key) + ", " + std::to_string(level));
            }
        }
    }
}

// `holds` gets the row's index and answers whether the row keeps the rule. `column` only chooses
// the cell quoted in the message and may be null, as it is where a rule looks at several columns
// at once.
void expectEachRow(const Table& table, const std::function<bool(std::size_t)>& holds, const char* column,
                   Faults& faults)
{
    for (std::size_t row = 0; row < table.size(); ++row) {
        faults.expectRow(holds(row), table, row, column ? is(table.number(row, column)) : "");
    }
}

// Takes a double because the tables hand out their cells as such; both ends of the range are
// bosses.
bool isBoss(double monster)
{
    return monster >= kFirstBoss && monster <= kLastBoss;
}

// Gives the lowest speed that any monster row has once it is slowed, in the whole numbers that the
// void's rule goes on to use.
int slowestSlowedSpeed(const Table& monsters)
{
    int slowest = std::numeric_limits<int>::max();
    for (std::size_t row = 0; row < monsters.size(); ++row) {
        const int speed = static_cast<int>(monsters.number(row, "speed"));
        // The division drops its fraction before the subtraction, so odd speeds round up: 45 loses
        // 22 and keeps 23.
        slowest = std::min(slowest, speed - speed * kSlowPercent / 100);
    }
    return slowest;
}

/// The highest value of `column` among the upgrade rows of a hero skill.
double mostAdded(const Content& content, int skill, const char* column)
{
    const Table& upgrades = content.table("hero_skillUpgrade.json");
    // Starts at 0, so a skill without upgrade rows adds nothing.
    double most = 0;
    for (const std::size_t row : upgrades.rowsWith("skillId", skill)) {
        most = std::max(most, upgrades.number(row, column));
    }
    return most;
}

/// How near heroes 1 and 2 and the guardian must come to a monster to fight it at their lowest level.
double shortestSight(const Content& content)
{
    // Takes the least range over all rows of heroes 1 and 2 and of the guardian. If none of them
    // has a row the result is the largest double, and the rule that uses it then finds no fault.
    const Table& heroes = content.table("hero.json");
    const Table& roles = content.table("role.json");
    double sight = std::numeric_limits<double>::max();
    // The tables keep their key in different columns, "id" for heroes and "type" for roles, so
    // each entry carries its own. Tables are held by pointer, which spares copying them into the
    // tuples.
    for (const auto& [table, column, key] :
         {std::tuple{&heroes, "id", 1}, std::tuple{&heroes, "id", 2}, std::tuple{&roles, "type", kGuardianRole}}) {
        for (const std::size_t row : table->rowsWith(column, key)) {
            sight = std::min(sight, table->number(row, "range"));
        }
    }
    return sight;
}

// Empty when the skill has no row. The callers then skip their check, as the rule on hero skills 1
// to 15 reports the gap.
std::optional<std::size_t> skillRow(const Content& content, int skill)
{
    return content.table("heroskill.json").find({{"skillId", skill}});
}

// Rules that ask for rows stand beside rules that judge the cells. Several of the latter pass in
// silence when their row is missing, so that one gap does not set off a string of messages; a rule
// that asks for the row has to stay in place for that.
const Rule kRules[] = {
    {"every row has a cell for each column",
     [](const Content& content, Faults& faults) {
         for (const auto& [name, table] : content.tables) {
             for (std::size_t row = 0; row < table.size(); ++row) {
                 // A row with too many cells is faulted just like one with too few. This covers
                 // all the tables read, the waves among them.
                 faults.expectRow(table.cellsIn(row) == table.width(), table, row,
                                  std::to_string(table.cellsIn(row)) + " cells");
             }
         }
     }},
    {"level ids are 0 to 39 in order",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         // A level's number must equal the index of its row, so the first row is level 0.
         expectEachRow(
             levels, [&](std::size_t row) { return levels.number(row, "level") == double(row); }, "level", faults);
         // Needed beside the order: a table that stops after level 30 has each row in its place
         // and would pass the test above.
         if (levels.size() != kLastLevel + 1) {
             faults.at(levels.name(), std::to_string(levels.size()) + " rows");
         }
     }},
    {"at most four levels are of type 3",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         const auto count = levels.rowsWith("type", kNoStarsType).size();
         if (count > kMostNoStarsLevels) {
             faults.at(levels.name(), std::to_string(count) + " levels");
         }
     }},
    {"every unlock price is 100",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         expectEachRow(
             levels, [&](std::size_t row) { return levels.number(row, "expandPrice") == kUnlockPrice; }, "expandPrice",
             faults);
     }},
    {"a time limit is above 0 and at most 480 s",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         // 0 is faulted and 480 passes.
         expectEachRow(
             levels,
             [&](std::size_t row) {
                 const double limit = levels.number(row, "timeLimit");
                 return limit > 0 && limit <= kTimeLimitSeconds;
             },
             "timeLimit", faults);
     }},
    {"lives and gold are above 0",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         // Two columns are judged together, so no single cell is quoted.
         expectEachRow(
             levels, [&](std::size_t row) { return levels.number(row, "lives") > 0 && levels.number(row, "gold") > 0; },
             nullptr, faults);
     }},
    {"a fifth of level 0's gold pays for levels 1 and 2 of every tower",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         const Table& towers = content.table("tower.json");
         // With 500 gold the share is 100. An empty table gives 0, so that any tower with a price
         // is faulted instead of the rule reading a row that is not there.
         const double share = levels.size() > 0 ? levels.number(0, "gold") * kTutorialGoldShare : 0;
         // Each kind is measured against the whole share by itself; the costs of the three are not
         // added up.
         for (const int kind : {1, 2, 3}) {
             const auto first = towers.find({{"kind", kind}, {"level", 1}});
             const auto second = towers.find({{"kind", kind}, {"level", 2}});
             // A missing row counts as free here, and the rule on tower levels reports it.
             const double cost =
                 (first ? towers.number(*first, "price") : 0) + (second ? towers.number(*second, "price") : 0);
             if (cost > share) {
                 faults.atRow(levels, 0, "tower " + std::to_string(kind) + " costs " + shown(cost));
             }
         }
     }},
    {"a level drops items of item_info.json, monster pieces or nothing",
     [](const Content& content, Faults& faults) {
         const Table& levels = content.table("level.json");
         const Table& items = content.table("item_info.json");
         const Table& monsters = content.table("monster.json");
         for (std::size_t row = 0; row < levels.size(); ++row) {
             for (const char* column : {"dropItem1", "dropItem2"}) {
                 const double item = levels.number(row, column);
                 // The three cases in turn: 0 drops nothing, a number from item_info.json is an
                 // item, and 10003 less the base is monster 3, which must have a row.
                 const bool known =
                     item == 0 || items.find({{"item", item}}) || monsters.find({{"id", item - kMonsterPieceBase}});
                 faults.expectRow(known, levels, row, std::string(column) + " " + is(item));
             }
         }
     }},
    {"monsters 1-8 and the bosses name three drop levels from 1 to 40",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         for (std::size_t row = 0; row < monsters.size(); ++row) {
             const double id = monsters.number(row, "id");
             // Monsters outside these ranges, such as 9, 10 and 11, may leave the column empty.
             if ((id >= 1 && id <= 8) || isBoss(id)) {
                 const auto drops = numbersIn(monsters.text(row, "dropLevels"));
                 // Drop levels count from 1 while level ids count from 0, so both limits are
                 // raised by one. There must be exactly three, but they need not differ.
                 faults.expectRow(drops.size() == 3 && std::ranges::all_of(drops,
                                                                           [](int level) {
                                                                               return level >= kFirstLevel + 1 &&
                                                                                      level <= kLastLevel + 1;
                                                                           }),
                                  monsters, row, "\"" + monsters.text(row, "dropLevels") + "\"");
             }
         }
     }},
    {"a monster's drop levels drop its piece in level.json",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         const Table& levels = content.table("level.json");
         for (std::size_t row = 0; row < monsters.size(); ++row) {
             const double piece = monsters.number(row, "id") + kMonsterPieceBase;
             // Goes through the monsters of every id, so a list on a monster that needs none is
             // checked as well.
             for (const int level : numbersIn(monsters.text(row, "dropLevels"))) {
                 // 0 stands for no level. It also keeps the lookup below from asking for level -1.
                 if (level <= kFirstLevel) {
                     continue; // none
                 }
                 // Drop level 5 is the row with level 4, as the two tables count from different
                 // numbers.
                 const auto levelRow = levels.find({{"level", level - 1}});
                 // Either of the two drop columns may hold the piece. A level without a row counts
                 // as not dropping it.
                 const bool drops = levelRow && (levels.number(*levelRow, "dropItem1") == piece ||
                                                 levels.number(*levelRow, "dropItem2") == piece);
                 faults.expectRow(drops, monsters, row,
                                  "level " + std::to_string(level - 1) + " drops no " + shown(piece));
             }
         }
     }},
    {"a level that drops a monster's piece is one of the monster's drop levels",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         const Table& levels = content.table("level.json");
         for (std::size_t row = 0; row < levels.size(); ++row) {
             for (const char* column : {"dropItem1", "dropItem2"}) {
                 // The way back from item to monster: 10003 gives 3. An ordinary item such as 5001
                 // gives -4999, which no monster has, so the inner loop finds no rows.
                 const double monster = levels.number(row, column) - kMonsterPieceBase;
                 // A monster has one row for each star, and the level must be listed in all of
                 // them.
                 for (const std::size_t monsterRow : monsters.rowsWith("id", monster)) {
                     const auto drops = numbersIn(monsters.text(monsterRow, "dropLevels"));
                     // The level's id is raised by one to match the way drop levels are counted.
                     if (std::ranges::find(drops, levels.number(row, "level") + 1) == drops.end()) {
                         faults.atRow(levels, row, "not in monster.json row " + std::to_string(monsterRow + 1));
                         // One message for each drop column is enough, even if several star rows
                         // of the monster lack the level.
                         break;
                     }
                 }
             }
         }
     }},
    {"monsters 1-9 have rows for stars 0 to 5",
     [](const Content& content, Faults& faults) {
         expectRows(content.table("monster.json"), "id", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, kTopStar, "level", faults);
     }},
    {"monsters 1-9 strike at star 5 and are sent at whole intervals above 0",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         for (std::size_t row = 0; row < monsters.size(); ++row) {
             const double level = monsters.number(row, "level");
             // Only the rows for levels 1 and 5 are judged; those between them are passed over.
             if (monsters.number(row, "id") <= 9 && (level == 1 || level == kTopStar)) {
                 const double interval = monsters.number(row, "sendInterval");
                 // Both rows need an attack above 0 as well as the interval. An interval of 2
                 // passes, while 0 and 1.5 are faulted.
                 faults.expectRow(interval > 0 && whole(interval) && monsters.number(row, "attack") > 0, monsters, row,
                                  "sendInterval " + is(interval));
             }
         }
     }},
    {"the bosses have rows for levels 0 to 18",
     [](const Content& content, Faults& faults) {
         // Five bosses with 19 levels each make 95 rows.
         expectRows(content.table("monster.json"), "id", {101, 102, 103, 104, 105}, 0, kTopHeroLevel, "level", faults);
     }},
    // The upgrade screen shows what the next level adds.
    {"each level of a boss has more hit points than the level before",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         for (std::size_t row = 0; row < monsters.size(); ++row) {
             const double id = monsters.number(row, "id");
             const double level = monsters.number(row, "level");
             // Level 0 finds no row before it and passes, and so does a level after a gap, which
             // the rule on boss rows reports. Monsters that are no bosses are not looked up at
             // all.
             const auto before = isBoss(id) ? monsters.find({{"id", id}, {"level", level - 1}}) : std::nullopt;
             if (before) {
                 const double hp = monsters.number(row, "hp");
                 const double previous = monsters.number(*before, "hp");
                 // The hit points must truly rise; the same figure twice is a fault.
                 faults.expectRow(hp > previous, monsters, row,
                                  "hp " + shown(hp) + ", level " + shown(level - 1) + " has " + shown(previous));
             }
         }
     }},
    {"the summoned monsters 10 and 11 have a row for every boss skill level from 0",
     [](const Content& content, Faults& faults) {
         const Table& upgrades = content.table("boss_skillUpgrade.json");
         double top = 0;
         for (std::size_t row = 0; row < upgrades.size(); ++row) {
             // The top is read from the upgrade table, so a new skill level there calls for new
             // rows of monsters 10 and 11. With no upgrades only level 0 is asked for.
             top = std::max(top, upgrades.number(row, "level"));
         }
         expectRows(content.table("monster.json"), "id", {10, 11}, 0, static_cast<int>(top), "level", faults);
     }},
    {"hit points are above 0",
     [](const Content& content, Faults& faults) {
         // All three tables name the column "hp", so one check serves them.
         for (const char* name : {"monster.json", "hero.json", "role.json"}) {
             const Table& table = content.table(name);
             expectEachRow(
                 table, [&](std::size_t row) { return table.number(row, "hp") > 0; }, "hp", faults);
         }
     }},
    {"a monster's speed is at most 100",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         // A speed of exactly 100 passes.
         expectEachRow(
             monsters, [&](std::size_t row) { return monsters.number(row, "speed") <= 100; }, "speed", faults);
     }},
    {"a monster's range is 0 or above 25",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         expectEachRow(
             monsters,
             [&](std::size_t row) {
                 const double range = monsters.number(row, "range");
                 // A range between the two would be smaller than the spread: 20 less 25 is below
                 // 0. The 25 repeats kRangeSpread and has to change along with it.
                 return range == 0 || range > 25;
             },
             "range", faults);
     }},
    // A ground shooter stops for whatever it can reach; one that reaches further than its target sees is never fought,
    // and the wave stands still until the time runs out.
    {"a ground monster shoots from no further than heroes 1 and 2 and the guardian see",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         // Worked out once, as it does not depend on the monster's row.
         const double sight = shortestSight(content);
         for (std::size_t row = 0; row < monsters.size(); ++row) {
             const double id = monsters.number(row, "id");
             const double range = monsters.number(row, "range");
             // A range of 0 means that the monster does not shoot, so there is nothing to compare.
             if (range <= 0 || id == kFlyingMonster || id == kFlyingBoss) {
                 continue;
             }
             // With a range of 100 an ordinary monster may reach 125, so a sight of 120 is too
             // short for it, while a boss with the same range passes.
             const double reach = range + (isBoss(id) ? 0 : kRangeSpread);
             faults.expectRow(reach <= sight, monsters, row, "reach " + shown(reach) + ", sight " + shown(sight));
         }
     }},
    {"a monster takes at least one seat",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         // No upper limit is set; 1 is the least that passes.
         expectEachRow(
             monsters, [&](std::size_t row) { return monsters.number(row, "seat") >= 1; }, "seat", faults);
     }},
    {"groupSize is 1",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         expectEachRow(
             monsters, [&](std::size_t row) { return monsters.number(row, "groupSize") == 1; }, "groupSize", faults);
     }},
    {"a monster's send cost and kill goal are above 0",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         for (std::size_t row = 0; row < monsters.size(); ++row) {
             // Star 0 rows and the ids above 9 are let off.
             if (monsters.number(row, "id") <= 9 && monsters.number(row, "level") >= 1) {
                 faults.expectRow(monsters.number(row, "sendCost") > 0 && monsters.number(row, "killGoal") > 0,
                                  monsters, row);
             }
         }
     }},
    // The den shows the cost of the monster's star row while an attack charges its level-1 row, so each row is
    // measured against that one.
    {"monsters 1-9 cost the same to send at every star",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         for (int monster = 1; monster <= 9; ++monster) {
             const auto rows = monsters.rowsWith("id", monster);
             // A monster with no rows is reported by the rule on stars 0 to 5. The test must stand
             // before rows.front(), which value_or() evaluates even when it is not needed.
             if (rows.empty()) {
                 continue;
             }
             // Falls back to the monster's first row when level 1 is missing, so the other rows
             // are still compared with each other.
             const std::size_t charged = monsters.find({{"id", monster}, {"level", 1}}).value_or(rows.front());
             const auto costAt = [&](std::size_t row) {
                 return shown(monsters.number(row, "sendCost")) + " at star " + shown(monsters.number(row, "level"));
             };
             for (const std::size_t row : rows) {
                 // The row that serves as the measure is compared with itself too, and passes. For
                 // the others the message names both costs and both stars.
                 faults.expectRow(monsters.number(row, "sendCost") == monsters.number(charged, "sendCost"), monsters,
                                  row,
                                  "monster " + std::to_string(monster) + " costs " + costAt(row) + " and " +
                                      costAt(charged) + " in row " + std::to_string(charged + 1));
             }
         }
     }},
    {"monster 7's skill takes a fraction of life and has a cooldown",
     [](const Content& content, Faults& faults) {
         const Table& skills = content.table("monsterSkill.json");
         // The row is found by monster, level and skill together; rows for other levels are not
         // judged.
         const auto row = skills.find({{"monster", 7}, {"level", 1}, {"skill", 1}});
         if (!row) {
             faults.at(skills.name(), "no row 7, 1, 1");
             // The checks below read *row, so the rule has to end here.
             return;
         }
         const double amount = skills.number(*row, "amount");
         // An amount of 1, the whole of a life, still passes.
         faults.expectRow(amount > 0 && amount <= 1 && skills.number(*row, "coolDown") != 0, skills, *row,
                          "amount " + is(amount));
     }},
    {"every boss has both skills at level 1",
     [](const Content& content, Faults& faults) {
         const Table& skills = content.table("monsterSkill.json");
         for (int boss = kFirstBoss; boss <= kLastBoss; ++boss) {
             for (const int skill : {1, 2}) {
                 // Asks for ten rows, two for each boss. Higher levels are not asked for.
                 if (!skills.find({{"monster", boss}, {"level", 1}, {"skill", skill}})) {
                     faults.at(skills.name(), "no row " + std::to_string(boss) + ", 1, " + std::to_string(skill));
                 }
             }
         }
     }},
    {"boss 103's weakening is a ratio",
     [](const Content& content, Faults& faults) {
         const Table& skills = content.table("monsterSkill.json");
         for (const std::size_t row : skills.rowsWith("monster", 103)) {
             // rowsWith() picks by one column only, so the skill is sorted out here.
             if (skills.number(row, "skill") == 2) {
                 // 1 is already too much, so 0.9 passes and a figure meant as a percentage, such
                 // as 30, is caught.
                 faults.expectRow(skills.number(row, "amount") < 1, skills, row, is(skills.number(row, "amount")));
             }
         }
     }},
    {"the plague lasts a whole number of at least 1 s and hits by whole numbers",
     [](const Content& content, Faults& faults) {
         const Table& skills = content.table("monsterSkill.json");
         for (const std::size_t row : skills.rowsWith("monster", 101)) {
             if (skills.number(row, "skill") == 2) {
                 const double duration = skills.number(row, "duration");
                 // 1 and 2 pass, 1.5 is faulted, and so is 0 although it is whole. The detail
                 // shows the duration even when it is the amount that is broken.
                 faults.expectRow(duration >= 1 && whole(duration) && whole(skills.number(row, "amount")), skills, row,
                                  "duration " + is(duration));
             }
         }
         const Table& upgrades = content.table("boss_skillUpgrade.json");
         for (const std::size_t row : upgrades.rowsWith("boss", 101)) {
             // These two cells need only be whole, so 0 passes.
             faults.expectRow(whole(upgrades.number(row, "value5")) && whole(upgrades.number(row, "value6")), upgrades,
                              row);
         }
     }},
    {"towers 1-3 and statues 11-13 have levels 1 to 5, and towers 4 and 5 level 1",
     [](const Content& content, Faults& faults) {
         const Table& towers = content.table("tower.json");
         // The two calls differ in their last level, since kinds 4 and 5 need their first level
         // alone.
         expectRows(towers, "kind", {1, 2, 3, 11, 12, 13}, 1, 5, "level", faults);
         expectRows(towers, "kind", {4, 5}, 1, 1, "level", faults);
     }},
    {"a tower's price is above 0",
     [](const Content& content, Faults& faults) {
         const Table& towers = content.table("tower.json");
         for (std::size_t row = 0; row < towers.size(); ++row) {
             // Statues have higher kinds and are let off, so their price may be 0.
             if (towers.number(row, "kind") <= 5) {
                 faults.expectRow(towers.number(row, "price") > 0, towers, row, is(towers.number(row, "price")));
             }
         }
     }},
    {"the intercept tower holds at most 3 units",
     [](const Content& content, Faults& faults) {
         const Table& towers = content.table("tower.json");
         for (const std::size_t row : towers.rowsWith("kind", 5)) {
             // For this kind the "attack" cell is held to a number of units, and at each level
             // that has a row.
             faults.expectRow(towers.number(row, "attack") <= 3, towers, row, is(towers.number(row, "attack")));
         }
     }},
    {"towers 1-3 have skills 1 to 5",
     [](const Content& content, Faults& faults) {
         // The second key is the skill's number and not a level, which expectRows() does not mind:
         // it takes the column by name.
         expectRows(content.table("towerSkill.json"), "towerKind", {1, 2, 3}, 1, 5, "skillNumber", faults);
     }},
    {"the soldiers' skill 4 brings at most 3",
     [](const Content& content, Faults& faults) {
         const Table& skills = content.table("towerSkill.json");
         // Without the row there is nothing to judge, and the rule before this one has reported
         // it.
         if (const auto row = skills.find({{"towerKind", 2}, {"skillNumber", 4}})) {
             faults.expectRow(skills.number(*row, "count") <= 3, skills, *row, is(skills.number(*row, "count")));
         }
     }},
    {"roles are soldiers 1 to 5 and units 2 to 5 at level 0",
     [](const Content& content, Faults& faults) {
         const Table& roles = content.table("role.json");
         // Soldiers start at level 1 while the other units have level 0 alone, hence two calls.
         expectRows(roles, "type", {1}, 1, 5, "level", faults);
         expectRows(roles, "type", {2, 3, 4, 5}, 0, 0, "level", faults);
     }},
    {"a soldier revives over 3 s after its fall",
     [](const Content& content, Faults& faults) {
         const Table& roles = content.table("role.json");
         for (const std::size_t row : roles.rowsWith("type", 1)) {
             const double revive = roles.number(row, "reviveTime");
             // The sum is 4 and must be exceeded: 4 is faulted and 4.5 passes.
             faults.expectRow(revive > kSoldierFallSeconds + kReviveMargin, roles, row, is(revive));
         }
     }},
    {"a unit attacks at intervals below 3 s",
     [](const Content& content, Faults& faults) {
         for (const char* name : {"role.json", "hero.json"}) {
             const Table& table = content.table(name);
             // The limit is not included, so an interval of exactly 3 is a fault.
             expectEachRow(
                 table, [&](std::size_t row) { return table.number(row, "attackInterval") < kLongestAttackInterval; },
                 "attackInterval", faults);
         }
     }},
    {"heroes 1-5 have levels 0 to 18",
     [](const Content& content, Faults& faults) {
         expectRows(content.table("hero.json"), "id", {1, 2, 3, 4, 5}, 0, kTopHeroLevel, "level", faults);
     }},
    {"heroes 1 and 2 fight in melee and 3-5 from a distance",
     [](const Content& content, Faults& faults) {
         const Table& heroes = content.table("hero.json");
         // Two truths must agree: a meleeRange above 0 goes with heroes 3 and up. Hero 4 with 50
         // passes, and hero 1 with 50 or hero 4 with 0 is faulted.
         expectEachRow(
             heroes,
             [&](std::size_t row) { return (heroes.number(row, "meleeRange") > 0) == (heroes.number(row, "id") >= 3); },
             "meleeRange", faults);
     }},
    {"a hero's hit points and attack do not fall, and level 18 has level 17's hit points",
     [](const Content& content, Faults& faults) {
         const Table& heroes = content.table("hero.json");
         // Compares each row with the one above it in the table, so it relies on a hero's rows
         // standing together in the order of their levels.
         for (std::size_t row = 1; row < heroes.size(); ++row) {
             // The first row of each hero has the last row of another above it, and those two must
             // not be compared.
             if (heroes.number(row, "id") != heroes.number(row - 1, "id")) {
                 continue;
             }
             const bool top = heroes.number(row, "level") == kTopHeroLevel;
             const double hp = heroes.number(row, "hp");
             const double before = heroes.number(row - 1, "hp");
             // At the top level the hit points must be equal and not just no lower, while the
             // attack may still rise there.
             faults.expectRow((top ? hp == before : hp >= before) &&
                                  heroes.number(row, "attack") >= heroes.number(row - 1, "attack"),
                              heroes, row);
         }
     }},
    {"hero skills are 1 to 15",
     [](const Content& content, Faults& faults) {
         const Table& skills = content.table("heroskill.json");
         for (int skill = 1; skill <= 15; ++skill) {
             // Exactly one row is wanted, so a missing skill and one listed twice both end here.
             if (skills.rowsWith("skillId", skill).size() != 1) {
                 faults.at(skills.name(), "skill " + std::to_string(skill));
             }
         }
     }},
    {"hero skills 1-15 have upgrades 1 to 5",
     [](const Content& content, Faults& faults) {
         // Fifteen skills with five levels each make 75 rows.
         expectRows(content.table("hero_skillUpgrade.json"), "skillId",
                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1, 5, "level", faults);
     }},
    {"the transformation cools down for longer than it lasts",
     [](const Content& content, Faults& faults) {
         if (const auto row = skillRow(content, 3)) {
             const Table& skills = content.table("heroskill.json");
             // The longest it can last is its base plus the greatest upgrade. A base of 10 with an
             // upgrade of 5 gives 15 s, so coolDownMs must be above 15000.
             const double lasts = skills.number(*row, "value1") + mostAdded(content, 3, "value1");
             faults.expectRow(skills.number(*row, "coolDownMs") / 1000 > lasts, skills, *row,
                              "lasts " + shown(lasts) + " s");
         }
     }},
    {"the void takes under 100 percent and at least 1 from the slowest slowed monster",
     [](const Content& content, Faults& faults) {
         if (const auto row = skillRow(content, 9)) {
             const Table& skills = content.table("heroskill.json");
             const int percent = static_cast<int>(skills.number(*row, "value2"));
             const int slowest = slowestSlowedSpeed(content.table("monster.json"));
             // Worked out in whole numbers, as dropping the fraction is what can leave nothing:
             // with a slowest speed of 3 and 30 percent, 90 / 100 gives 0 and is faulted. A speed
             // of 23 gives 690 / 100, which is 6.
             faults.expectRow(percent < 100 && slowest * percent / 100 >= 1, skills, *row,
                              "value2 " + is(percent) + ", slowest speed " + std::to_string(slowest));
         }
     }},
    {"the elementals are at most 7",
     [](const Content& content, Faults& faults) {
         if (const auto row = skillRow(content, 13)) {
             const Table& skills = content.table("heroskill.json");
             // The base count and its upgrades lie in columns of different names, value1 in one
             // table and value4 in the other.
             const double count = skills.number(*row, "value1") + mostAdded(content, 13, "value4");
             faults.expectRow(count <= 7, skills, *row, shown(count) + " elementals");
         }
     }},
    {"the snowstorm strikes at least twice",
     [](const Content& content, Faults& faults) {
         if (const auto row = skillRow(content, 14)) {
             const Table& skills = content.table("heroskill.json");
             // Judges the base row alone; upgrades are not counted in.
             faults.expectRow(skills.number(*row, "value2") >= 2, skills, *row, is(skills.number(*row, "value2")));
         }
     }},
    {"value3 falls with the level for skills 2, 9 and 15",
     [](const Content& content, Faults& faults) {
         const Table& upgrades = content.table("hero_skillUpgrade.json");
         for (const int skill : {2, 9, 15}) {
             const auto rows = upgrades.rowsWith("skillId", skill);
             // Starts at the second row and compares neighbours in the order of the table, so the
             // rows of a skill must stand by rising level. Two equal values are a fault.
             for (std::size_t index = 1; index < rows.size(); ++index) {
                 faults.expectRow(upgrades.number(rows[index], "value3") < upgrades.number(rows[index - 1], "value3"),
                                  upgrades, rows[index], is(upgrades.number(rows[index], "value3")));
             }
         }
     }},
    {"castle levels 1 to 5 each allow a tower and a main hero of level 18 or below",
     [](const Content& content, Faults& faults) {
         const Table& limits = content.table("castle_upgrade_limit.json");
         // Asks only that the rows exist; the cells are judged below, for any further castle
         // levels as well.
         expectKeys(limits, "castleLevel", 1, 5, faults);
         expectEachRow(
             limits,
             [&](std::size_t row) {
                 return limits.number(row, "towerLimit") >= 1 && limits.number(row, "heroLevel") <= kTopHeroLevel;
             },
             nullptr, faults);
     }},
    {"the gold mine has levels 1 to 5, each with a gold capacity",
     [](const Content& content, Faults& faults) {
         const Table& mines = content.table("goldMine.json");
         expectKeys(mines, "level", 1, 5, faults);
         expectEachRow(
             mines,
             [&](std::size_t row) {
                 // All three must be above 0, and with no single column to quote the message names
                 // just the row.
                 return mines.number(row, "goldLimit") > 0 && mines.number(row, "mineCapacity") > 0 &&
                        mines.number(row, "productSpeed") > 0;
             },
             nullptr, faults);
     }},
    {"the first gold capacity is at least 10000 and pays for castle level 2",
     [](const Content& content, Faults& faults) {
         const Table& mines = content.table("goldMine.json");
         const Table& buildings = content.table("castleUpgradeTime.json");
         const auto first = mines.find({{"level", 1}});
         const auto castle = buildings.find({{"building", 1}, {"level", 2}});
         // A missing row on either side is reported by the rules on the mine's and the buildings'
         // levels.
         if (first && castle) {
             const double capacity = mines.number(*first, "goldLimit");
             // The capacity may equal the price: 12000 pays for a castle level that costs 12000.
             // With a price of 15000 it fails although it is above 10000.
             faults.expectRow(capacity >= 10000 && buildings.number(*castle, "priceToReach") <= capacity, mines, *first,
                              is(capacity));
         }
     }},
    {"buildings 1, 2, 3, 4 and 6 have levels 1 to 5, and their prices and times are above 0",
     [](const Content& content, Faults& faults) {
         const Table& buildings = content.table("castleUpgradeTime.json");
         expectRows(buildings, "building", {1, 2, 3, 4, 6}, 1, 5, "level", faults);
         expectEachRow(
             buildings,
             [&](std::size_t row) {
                 // Level 5 is the last that is asked for, so its time to the next level is not
                 // judged, but its price is.
                 return buildings.number(row, "priceToReach") > 0 &&
                        (buildings.number(row, "level") == 5 || buildings.number(row, "secondsToNext") > 0);
             },
             nullptr, faults);
     }},
    {"upgrade prices are there and above 0",
     [](const Content& content, Faults& faults) {
         const Table& prices = content.table("upgradePirce.json");
         // The kinds end at different levels, 5, 9 and 10, which is why they are asked for in
         // three calls.
         expectRows(prices, "kind", {1, 3, 5}, 1, 5, "level", faults);
         expectRows(prices, "kind", {2}, 1, 9, "level", faults);
         expectRows(prices, "kind", {4}, 1, 10, "level", faults);
         expectEachRow(
             prices, [&](std::size_t row) { return prices.number(row, "price") > 0; }, "price", faults);
     }},
    {"heroes 2-5 have weapon levels 1 to 9, hero 1 none, with at most nine kinds of pieces",
     [](const Content& content, Faults& faults) {
         const Table& weapons = content.table("hero_upgrade_item.json");
         expectRows(weapons, "hero", {2, 3, 4, 5}, 1, 9, "weaponLevel", faults);
         for (std::size_t row = 0; row < weapons.size(); ++row) {
             // Counts kinds and not pieces: a cell of 20 adds one, just as a cell of 1 does.
             int kinds = 0;
             for (int piece = 4001; piece <= 4012; ++piece) {
                 // The columns are named after the pieces themselves, "4001" to "4012", so the
                 // name is built from the number.
                 kinds += weapons.number(row, std::to_string(piece)) > 0;
             }
             // Any row for hero 1 is a fault, whatever its cells hold.
             faults.expectRow(weapons.number(row, "hero") != 1 && kinds <= 9, weapons, row);
         }
     }},
    {"boss grades are 1 to 10, and no stone asks for no stones",
     [](const Content& content, Faults& faults) {
         const Table& grades = content.table("boss_upgradeStar_item.json");
         expectKeys(grades, "grade", 1, 10, faults);
         expectEachRow(
             grades,
             [&](std::size_t row) { return grades.number(row, "stone") != 0 || grades.number(row, "stones") == 0; },
             "stones", faults);
     }},
    {"the six potions are items",
     [](const Content& content, Faults& faults) {
         const Table& items = content.table("item_info.json");
         for (const int potion : {5001, 5002, 5003, 5011, 5012, 5013}) {
             const auto row = items.find({{"item", potion}});
             // The test for the row comes first, because the value cannot be read without it.
             if (!row || items.number(*row, "value") <= 0) {
                 faults.at(items.name(), "potion " + std::to_string(potion));
             }
         }
     }},
    {"the hall unlocks nothing or heroes 2-5 and bosses 102-105, the lodge nothing or monsters 2-9",
     [](const Content& content, Faults& faults) {
         const Table& rewards = content.table("castle_upgrade_reward.json");
         // 0 means that nothing is unlocked and passes for any range.
         const auto within = [](double id, double low, double high) { return id == 0 || (id >= low && id <= high); };
         for (std::size_t row = 0; row < rewards.size(); ++row) {
             const double building = rewards.number(row, "building");
             const double first = rewards.number(row, "unlock1");
             const double second = rewards.number(row, "unlock2");
             // Building 2 is held to heroes in the first cell and bosses in the second, building 3
             // to monsters in both. A row for any other building is faulted whatever it unlocks.
             // Boss 101 lies outside the range, which starts one above kFirstBoss.
             faults.expectRow(building == 2   ? within(first, 2, 5) && within(second, kFirstBoss + 1, kLastBoss)
                              : building == 3 ? within(first, 2, 9) && within(second, 2, 9)
                                              : false,
                              rewards, row);
         }
     }},
    {"honour ranks are 1 to 5 and pay gold",
     [](const Content& content, Faults& faults) {
         const Table& ranks = content.table("rank.json");
         expectEachRow(
             ranks,
             [&](std::size_t row) {
                 // Ranks count from 1 and rows from 0, so the first row must be level 1. The
                 // detail quotes the level, even when it is one of the gold cells that is broken.
                 return ranks.number(row, "level") == double(row + 1) && ranks.number(row, "victoryGold") > 0 &&
                        ranks.number(row, "seasonGold") > 0;
             },
             "level", faults);
     }},
    {"the server's prices and rewards are above 0",
     [](const Content& content, Faults& faults) {
         // The stores are judged by their price and the gifts by their amount, so each table comes
         // with its own column.
         for (const auto& [name, column] : {std::pair{"coinStore.json", "price"},
                                            {"diamondStore.json", "price"},
                                            {"signIn.json", "amount"},
                                            {"rewardCodes.json", "amount"}}) {
             const Table& table = content.table(name);
             // Captured by name: not every compiler lets a lambda capture a structured binding.
             expectEachRow(
                 table, [&table, column = column](std::size_t row) { return table.number(row, column) > 0; }, column,
                 faults);
         }
     }},
    {"tasks are of ids that can progress, novice tasks exactly of kind 30",
     [](const Content& content, Faults& faults) {
         const Table& tasks = content.table("task.json");
         // In the middle range the last digit must be 1 to 4: 2011 to 2014, 2021 to 2024 and so on
         // pass, while 2015 and 2020 do not.
         const auto progresses = [](int id) {
             return (id >= 1001 && id <= 1008) || (id >= 3001 && id <= 3008) ||
                    (id >= 2011 && id <= 2044 && id % 10 >= 1 && id % 10 <= 4);
         };
         expectEachRow(
             tasks,
             [&](std::size_t row) {
                 const int id = static_cast<int>(tasks.number(row, "task"));
                 // The second half works both ways: kind 30 outside the novice ids is a fault, and
                 // so is a novice id of another kind. Since progresses() must hold as well, the
                 // novice ids that can pass are 3001 to 3008.
                 return progresses(id) && (tasks.number(row, "kind") == 30) == (id >= 3001 && id <= 3999);
             },
             "task", faults);
     }},
    {"a task grants hero 2",
     [](const Content& content, Faults& faults) {
         const Table& tasks = content.table("task.json");
         for (std::size_t row = 0; row < tasks.size(); ++row) {
             for (int pair = 1; pair <= 4; ++pair) {
                 // Rewards come in four pairs of type and amount. For type 7 the amount is read as
                 // the hero's number, so a 7 with a 2 is the grant sought.
                 if (tasks.number(row, "type" + std::to_string(pair)) == 7 &&
                     tasks.number(row, "amount" + std::to_string(pair)) == 2) {
                     // One grant anywhere is enough and ends the whole rule; the fault below is
                     // reached when no row has it.
                     return;
                 }
             }
         }
         faults.at(tasks.name());
     }},
    {"a task's target is at least 1 and it rewards neither honour nor item ids",
     [](const Content& content, Faults& faults) {
         const Table& tasks = content.table("task.json");
         // Type 3 is missing from the set, so a task that gives it is faulted, as is one with a
         // type above 7.
         static const std::set<int> kGranted{1, 2, 4, 5, 6, 7};
         for (std::size_t row = 0; row < tasks.size(); ++row) {
             bool fair = tasks.number(row, "target") >= 1;
             for (int pair = 1; pair <= 4; ++pair) {
                 const int type = static_cast<int>(tasks.number(row, "type" + std::to_string(pair)));
                 const double amount = tasks.number(row, "amount" + std::to_string(pair));
                 // A pair of type 0 is unused, and its amount is not looked at. One bad pair
                 // spoils the row, since &= cannot turn false back into true.
                 fair &= type == 0 || (kGranted.contains(type) && amount > 0);
             }
             faults.expectRow(fair, tasks, row);
         }
     }},
};

} // namespace

// Both rule files call their table kRules; each stands in an unnamed namespace, so the names do
// not clash, and this function is the way to it from outside.
std::span<const Rule> tableRules()
{
    return kRules;
}

} // namespace bake
