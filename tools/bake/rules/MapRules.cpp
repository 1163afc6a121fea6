// The rules of the finished maps, and of the waves that walk them. Coordinates are the game's: y up.
#include "bake/maps/MapSource.h"
#include "bake/rules/RuleKit.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace bake {

namespace {

// Equals kLastBoss of RuleKit.h, and both rules about this boss look it up in the "monster" column
// of the wave tables. Their wording spells out 105, so a change here has to reach the messages
// too.
constexpr int kFinalBoss = 105;
// Compared with a site's "tower" property. From this number up a campaign site counts as a statue,
// and the rally rule lets such sites off; on the arena the range ends at kLastStatue.
constexpr int kFirstStatue = 11;
constexpr int kLastStatue = 13;
// A site with this "tower" number is faulted when it also has an "expand" of 0 or more; without
// "expand", or with a negative one, it passes.
constexpr int kInterceptTower = 5;
constexpr int kLeastCampaignPoints = 4;
/// Gold piles lie on waypoints 5 to 24.
constexpr int kLeastArenaPoints = 25;
/// A summon looks for a waypoint within 70.
constexpr double kWidestPointGap = 100;
// Compared with a lane's "shelterIdN" properties, where N counts the points from 1. A point marked
// as the entry lets the next stretch be of any length.
constexpr int kTunnelEntry = 1;
constexpr int kTunnelExit = 2;
/// How far a tutorial's place may lie from where its hand points.
constexpr double kHandReach = 30;
/// A hero reaches a lane from a point this close.
constexpr double kPointReach = 45;
/// An arena way ends at its building.
constexpr double kBuildingReach = 80;
/// The last stretch of a way that counts as its end, as a share of its points.
constexpr double kEndShare = 0.3;
// A site's point may lie exactly this far from a side of the screen but no nearer, so x runs from
// 10 to kMapWidth - 10 with both ends allowed.
constexpr double kEdge = 10;
// The highest id that still passes: 1000 is fine and 1001 is faulted.
constexpr int kMostArenaSiteId = 1000;
/// An arena way runs on this far past each of its points, so that its monsters pass them.
constexpr double kPassBy = 60;

/// Left, bottom, right and top.
struct Box {
    // Since y points up, bottom is the smaller of the two heights. The HUD tables fill these four
    // by position, so reordering the fields would silently change every box below.
    double left;
    double bottom;
    double right;
    double top;
};

/// Where the campaign's HUD stands: lives, gold and waves; the clock, with the button that calls the first wave below
/// it; the level; the pause button, which hangs lower; the hero and its skills.
constexpr Box kCampaignHud[] = {{10, 655, 490, 720},    {555, 655, 725, 720},   {550, 600, 730, 670},
                                {1035, 655, 1180, 720}, {1190, 630, 1272, 720}, {0, 0, 240, 235}};
/// The HUD of an attack on the arena map, which shows the map as its file has it: the two players' boards, the
/// clock, the hero and its skills, the retreat button, the army and its count.
constexpr Box kAttackHud[] = {{8, 610, 360, 714}, {920, 610, 1272, 714}, {560, 667, 720, 713},
                              {0, 0, 366, 140},   {736, 14, 876, 74},    {900, 10, 1272, 90}};
/// The HUD of the own defence, which shows the arena map mirrored: gold and diamonds, the finish button and the
/// list of towers to place.
constexpr Box kDefenceHud[] = {{25, 662, 475, 708}, {1085, 15, 1260, 85}, {465, 2, 755, 92}};
/// A site's pad reaches this far about its point, and its flag rises above.
constexpr double kPadHalfWidth = 45;
// A distance, not a coordinate: padOf() negates it. A site at 600, 300 gets a pad from 555 to 645
// across and from 275 to 360 upwards.
constexpr double kPadBelow = 25;
// The default height of padOf(). The life flag's rule passes kTowerAbove instead, because a
// finished tower hides more than an empty pad does.
constexpr double kPadAbove = 60;
/// The life flag rises from its foot, with its cloth to the right of the pole.
constexpr Box kLifeFlag{-12, 0, 52, 112};
/// The body of a landmark of the scenery, about its foot: what must show of it.
constexpr Box kLandmark{-35, 0, 35, 60};
/// The hill over a tunnel, from the bottom left corner of its picture.
constexpr Box kHill{16, 13, 284, 187};
// The "id" by which the HUD rule picks the tunnel hills out of the "shelterInfo" group.
constexpr int kHillId = 1;
/// How high a finished tower rises above its site's point.
constexpr double kTowerAbove = 90;
// The "id" of the life flag in the "shelterInfo" group, which it shares with the hills and the
// arena's buildings.
constexpr int kLifeFlagId = 5000;

// The comparisons are strict, so boxes that merely share an edge do not overlap. A box that starts
// at x 240 stands clear of one that ends at 240.
bool overlap(const Box& one, const Box& other)
{
    return one.left < other.right && other.left < one.right && one.bottom < other.top && other.bottom < one.top;
}

// Turns a box measured from an object's foot into one in map coordinates. The life flag at 100,
// 200 becomes 88, 200, 152, 312.
Box placed(const Box& box, Spot at)
{
    return {at.real() + box.left, at.imag() + box.bottom, at.real() + box.right, at.imag() + box.top};
}

// Reflection makes the old right side the new left one, so the two trade places. That keeps left
// below right, without which overlap() would give wrong answers. With a width W, 100 to 190
// becomes W - 190 to W - 100.
Box mirrored(const Box& box)
{
    return {kMapWidth - box.right, box.bottom, kMapWidth - box.left, box.top};
}

// Gives the space a site takes up on the map; `above` changes the height alone, while the width
// and the part below the point stay the same.
Box padOf(const MapObject& site, double above = kPadAbove)
{
    return placed({-kPadHalfWidth, -kPadBelow, kPadHalfWidth, above}, site.at);
}

// Both sides must be in the same coordinates. For the defence's HUD, which is laid out on the
// mirrored screen, the caller mirrors the box first.
bool underAny(std::span<const Box> hud, const Box& box)
{
    return std::ranges::any_of(hud, [&](const Box& each) { return overlap(box, each); });
}

// Faults::at() appends the rule's wording to this, so a message reads from the map's file name to
// the object and on to the rule.
std::string placeOf(const GameMap& map, const std::string& what)
{
    return map.name + ": " + what;
}

// Takes the id as the map writes it. A site without one still gets a message, and then the
// position in the detail, where the rule gives it, is what tells it apart.
std::string siteName(const MapObject& site)
{
    return site.has("id") ? "site " + site.properties.at("id") : "a site";
}

// Rounded to whole units, so 564.6 is reported as 565. The checks themselves compare the unrounded
// position, and a fault right at a limit may therefore look as if it kept it.
std::string spotText(Spot spot)
{
    return "at " + shown(std::round(spot.real())) + ", " + shown(std::round(spot.imag()));
}

// Goes by the number in the map's file name: "map_0_50.tmx" gives 50. A name that levelOf() cannot
// read gives -1 and so counts as a campaign map.
bool isArena(const GameMap& map)
{
    return levelOf(map.name) == kDefenceMap;
}

/// The campaign maps, or all of them.
template <class Visit>
void eachMap(const Content& content, bool campaignOnly, Visit&& visit)
{
    for (const auto& [name, map] : content.maps) {
        // With campaignOnly false the arena map is visited as well, so such a rule has to hold for
        // its layout too.
        if (!campaignOnly || !isArena(map)) {
            visit(map);
        }
    }
}

// Throws when the map is missing, so the rules that call this need no null check. What a rule has
// recorded before the throw is kept by brokenRules().
const GameMap& arenaOf(const Content& content)
{
    const GameMap* arena = content.map(kDefenceMap);
    if (!arena) {
        throw Error("no map_0_50.tmx");
    }
    return *arena;
}

// Returns the first match as a pointer into `objects`, so it is good only as long as that vector
// lives unchanged; null means that nothing matched. The key may be any numeric property: the rules
// pass "id" for sites and buildings and "neutralIndex" for points.
const MapObject* findById(const std::vector<MapObject>& objects, const char* key, int id)
{
    // has() is asked first, so an object that lacks the key cannot match, whatever number() gives
    // for it.
    const auto found = std::ranges::find_if(
        objects, [&](const MapObject& object) { return object.has(key) && object.number(key) == id; });
    return found == objects.end() ? nullptr : &*found;
}

// Measures to the points themselves and not to the stretches between them. For points at 0, 0 and
// 80, 0 a spot at 40, 0 is 40 away, although it lies on the line.
double distanceToPoints(const Line& line, Spot spot)
{
    // A line without points keeps this value and so fails every test against a reach.
    double nearest = std::numeric_limits<double>::infinity();
    for (const Spot point : line) {
        nearest = std::min(nearest, std::abs(point - spot));
    }
    return nearest;
}

/// The number of "way12", or 0 for other groups.
int wayNumberOf(const std::string& group)
{
    // substr() throws when it starts beyond the end of the text, so the start is cut to the size:
    // a group named "wa" leaves an empty text instead.
    const std::string digits = group.substr(std::min<std::size_t>(3, group.size()));
    // "wayPolygon" also starts with "way", hence the look at each character. The test for empty is
    // needed because all_of() is true for an empty text, which std::stoi could not read.
    const bool numbered = group.starts_with("way") && !digits.empty() &&
                          std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    return numbered ? std::stoi(digits) : 0;
}

// Gives lane 2 of each way, which stands for the middle of the road when distances to it are
// measured.
std::vector<Line> middlesOf(const GameMap& map)
{
    std::vector<Line> middles;
    for (const auto& way : map.ways()) {
        // Keeps way[1] within bounds. A way with another number of lanes is left out here and
        // reported by the rule on lanes.
        if (way.size() == 3) {
            middles.push_back(way[1].points);
        }
    }
    return middles;
}

// A null object is reported as absent, so the result of findById() can be passed straight in. A
// distance of exactly `reach` passes, and otherwise the detail tells where the object really lies.
void expectNear(const GameMap& map, const MapObject* object, const std::string& what, Spot spot, double reach,
                Faults& faults)
{
    if (!object) {
        faults.at(placeOf(map, what), "absent");
    } else if (std::abs(object->at - spot) > reach) {
        faults.at(placeOf(map, what), spotText(object->at));
    }
}

/// The wave rows of each level, with the level's map.
template <class Visit>
void eachWave(const Content& content, Visit&& visit)
{
    // Picks the tables by the start of their names, so a wave table is checked even when its level
    // has no map. The rules that need the map look it up and deal with null themselves.
    for (const auto& [name, table] : content.tables) {
        if (name.starts_with("wave_level_")) {
            visit(levelOf(name), table);
        }
    }
}

// Each lambda captures nothing, which is what lets it turn into the plain function pointer in
// Rule. A check gets a Faults of its own and leaves nothing behind for the next, so the order here
// decides only the order of the messages.
const Rule kRules[] = {
    {"every level has its map and waves, and the arena has its map",
     [](const Content& content, Faults& faults) {
         for (int level = kFirstLevel; level <= kLastLevel; ++level) {
             // One fault covers a level whether its map, its waves or both are missing.
             if (!content.map(level) || !content.tables.contains("wave_level_" + std::to_string(level) + ".json")) {
                 faults.at("level " + std::to_string(level));
             }
         }
         // Called for its throw alone. It stands after the loop so that the faults of the levels
         // are recorded before the rule ends.
         arenaOf(content);
     }},
    {"waves are numbered from 1 without gaps, and each row sends at least one",
     [](const Content& content, Faults& faults) {
         eachWave(content, [&](int, const Table& waves) {
             double last = 0;
             for (std::size_t row = 0; row < waves.size(); ++row) {
                 const double wave = waves.number(row, "wave");
                 // Several rows may belong to one wave, so the number may repeat or grow by one:
                 // 1, 1, 2, 3 passes, and in 1, 3 the second row is faulted.
                 faults.expectRow((wave == last || wave == last + 1) && waves.number(row, "count") >= 1, waves, row,
                                  "wave " + is(wave));
                 // Goes on from the number found, even a wrong one, so that a gap is reported
                 // once: in 1, 3, 4 only the 3 is faulted.
                 last = wave;
             }
             // The loop has no row to fault in an empty table, so this case needs a message of its
             // own.
             if (waves.size() == 0) {
                 faults.at(waves.name(), "no waves");
             }
         });
     }},
    {"a wave row has a monster row and a way of the level's map",
     [](const Content& content, Faults& faults) {
         const Table& monsters = content.table("monster.json");
         eachWave(content, [&](int level, const Table& waves) {
             const GameMap* map = content.map(level);
             // Without a map the count is 0 and no way number can pass, so each wave row of that
             // level is faulted.
             const std::size_t ways = map ? map->ways().size() : 0;
             for (std::size_t row = 0; row < waves.size(); ++row) {
                 const double monster = waves.number(row, "monster");
                 const double way = waves.number(row, "way");
                 // The monster's id and level must meet in the same row of monster.json; having
                 // the id at some other level is not enough.
                 faults.expectRow(monsters.find({{"id", monster}, {"level", waves.number(row, "level")}}).has_value(),
                                  waves, row,
                                  "monster " + shown(monster) + " level " + shown(waves.number(row, "level")));
                 // Ways count from 1, as in the group names, while lanes run from 0 to 4 with both
                 // ends allowed.
                 faults.expectRow(way >= 1 && way <= double(ways) && waves.number(row, "lane") >= 0 &&
                                      waves.number(row, "lane") <= 4,
                                  waves, row, "way " + shown(way));
             }
         });
     }},
    {"one kind, level and way keeps its lane and boss figures",
     [](const Content& content, Faults& faults) {
         eachWave(content, [&](int, const Table& waves) {
             // Remembers, for each monster, level and way, the first row that sent it. The map is
             // made anew for each wave table, so different levels may differ.
             std::map<std::tuple<double, double, double>, std::size_t> first;
             for (std::size_t row = 0; row < waves.size(); ++row) {
                 const auto key =
                     std::tuple(waves.number(row, "monster"), waves.number(row, "level"), waves.number(row, "way"));
                 // emplace() leaves an existing entry alone, so this is the first row with the
                 // key. For a new key it is the present row, which then agrees with itself.
                 const std::size_t earlier = first.emplace(key, row).first->second;
                 for (const char* column : {"lane", "bossStar", "bossSkill1", "bossSkill2"}) {
                     faults.expectRow(waves.number(row, column) == waves.number(earlier, column), waves, row,
                                      std::string(column) + " differs from row " + std::to_string(earlier + 1));
                 }
             }
         });
     }},
    {"boss 105 appears once, alone and last in level 39",
     [](const Content& content, Faults& faults) {
         // Counts over all levels, since a table without the boss gives the loop below nothing to
         // check.
         int seen = 0;
         eachWave(content, [&](int level, const Table& waves) {
             for (const std::size_t row : waves.rowsWith("monster", kFinalBoss)) {
                 ++seen;
                 // Being last also makes the boss unique: of two rows in level 39 only one can be
                 // the last, so the other is faulted. The 1 is added because rows are counted from
                 // 0.
                 faults.expectRow(level == kLastLevel && row + 1 == waves.size() && waves.number(row, "count") == 1,
                                  waves, row);
             }
         });
         if (seen == 0) {
             faults.at("wave_level_39.json", "absent");
         }
     }},
    {"boss 105's way passes a point for heroes near its end",
     [](const Content& content, Faults& faults) {
         const Table& waves = content.table("wave_level_39.json");
         const GameMap* map = content.map(kLastLevel);
         const auto rows = waves.rowsWith("monster", kFinalBoss);
         // A missing map or boss has been reported by other rules, so this one ends without a
         // message.
         if (!map || rows.empty()) {
             return;
         }
         const int way = static_cast<int>(waves.number(rows.back(), "way"));
         const auto ways = map->ways();
         // Must come before ways[way - 1] is used, as the number is straight from the wave table.
         // A wrong way or lane count is left to the rules that check those.
         if (way < 1 || way > int(ways.size()) || ways[way - 1].size() != 3) {
             return;
         }
         const Line& middle = ways[way - 1][1].points;
         // The share is cut down to whole points: a lane of 25 gives 7.5, so its last 7 points
         // count as the end.
         const Line end(middle.end() - static_cast<std::ptrdiff_t>(double(middle.size()) * kEndShare), middle.end());
         const auto& points = map->group("teleportInfo");
         // One point within reach is enough. The distance runs to the nearest spot on the end
         // stretch, and 45 itself still counts.
         if (std::ranges::none_of(points, [&](const MapObject& point) {
                 return std::abs(nearestOn({end}, point.at) - point.at) <= kPointReach;
             })) {
             faults.at(placeOf(*map, "way " + std::to_string(way)));
         }
     }},
    {"ways are way1, way2 ... without gaps",
     [](const Content& content, Faults& faults) {
         eachMap(content, false, [&](const GameMap& map) {
             const std::size_t ways = map.ways().size();
             for (const auto& [group, objects] : map.groups) {
                 // A gap shows as a number above the count: if ways() finds two ways, a group
                 // "way3" cannot belong to an unbroken row. Groups that are not ways have number 0
                 // and pass.
                 if (wayNumberOf(group) > int(ways)) {
                     faults.at(placeOf(map, group));
                 }
             }
             if (ways == 0) {
                 faults.at(map.name, "no ways");
             }
         });
     }},
    {"a way has lanes 1, 2 and 3 of the same number of points, at least 4, and 25 on the arena map",
     [](const Content& content, Faults& faults) {
         eachMap(content, false, [&](const GameMap& map) {
             const std::size_t least = isArena(map) ? kLeastArenaPoints : kLeastCampaignPoints;
             const auto ways = map.ways();
             for (std::size_t way = 0; way < ways.size(); ++way) {
                 const auto& lanes = ways[way];
                 // With a lane count other than 3 the loop below does not start, so lanes[0] is
                 // not touched when there are no lanes at all.
                 bool even = lanes.size() == 3;
                 for (std::size_t lane = 0; even && lane < lanes.size(); ++lane) {
                     // Each lane is measured against the first. Its properties must also agree
                     // with its place, counted from 1: the second lane of the first way needs
                     // wayType 2 and wayId 1.
                     even = lanes[lane].points.size() == lanes[0].points.size() && lanes[lane].points.size() >= least &&
                            lanes[lane].number("wayType") == double(lane + 1) &&
                            lanes[lane].number("wayId") == double(way + 1);
                 }
                 if (!even) {
                     // Lists the points of each lane, such as "12 12 11". When the counts look
                     // right, the fault lies in wayType or wayId.
                     std::string counts;
                     for (const MapObject& lane : lanes) {
                         counts += (counts.empty() ? "" : " ") + std::to_string(lane.points.size());
                     }
                     faults.at(placeOf(map, "way" + std::to_string(way + 1)), "points " + counts);
                 }
             }
         });
     }},
    {"a lane's points lie under 100 apart, and a tunnel's exit follows its entry",
     [](const Content& content, Faults& faults) {
         eachMap(content, false, [&](const GameMap& map) {
             const auto ways = map.ways();
             for (std::size_t way = 0; way < ways.size(); ++way) {
                 for (std::size_t lane = 0; lane < ways[way].size(); ++lane) {
                     const MapObject& object = ways[way][lane];
                     const std::string place =
                         "way" + std::to_string(way + 1) + " lane " + std::to_string(lane + 1) + " point ";
                     // Starts at the second point, because each step looks at a point together
                     // with the one before it.
                     for (std::size_t point = 1; point < object.points.size(); ++point) {
                         // The properties count points from 1 and the vector from 0, so index 0
                         // reads "shelterId1".
                         const auto shelter = [&](std::size_t index) {
                             return object.number("shelterId" + std::to_string(index + 1));
                         };
                         const bool underground = shelter(point - 1) == kTunnelEntry;
                         // Exactly 100 is already too far.
                         const bool apart =
                             std::abs(object.points[point] - object.points[point - 1]) >= kWidestPointGap;
                         // The second half compares two truths and so works both ways: an entry
                         // whose next point is no exit is faulted, and so is an exit whose point
                         // before is no entry. The fault names the later point of the pair.
                         if ((apart && !underground) || (shelter(point) == kTunnelExit) != underground) {
                             faults.at(placeOf(map, place + std::to_string(point + 1)));
                         }
                     }
                 }
             }
         });
     }},
    {"a campaign map has exactly one start point 1 and no statues",
     [](const Content& content, Faults& faults) {
         eachMap(content, true, [&](const GameMap& map) {
             // The value must be 1 and not merely be there, as the arena marks its second start
             // with 2.
             const auto starts = std::ranges::count_if(
                 map.group("teleportInfo"), [](const MapObject& point) { return point.number("startPoint") == 1; });
             const bool statues = std::ranges::any_of(map.group("towerButtonInfo"), [](const MapObject& site) {
                 return site.number("tower") >= kFirstStatue;
             });
             if (starts != 1 || statues) {
                 faults.at(map.name, std::to_string(starts) + " start points" + (statues ? ", statues" : ""));
             }
         });
     }},
    {"each guardian has a neutralIndex of its own above 0",
     [](const Content& content, Faults& faults) {
         eachMap(content, true, [&](const GameMap& map) {
             std::set<double> seen;
             for (const MapObject& point : map.group("teleportInfo")) {
                 // Points without a neutralBossId are no guardians here, so their indexes are
                 // neither checked nor remembered.
                 if (point.has("neutralBossId")) {
                     const double index = point.number("neutralIndex");
                     // insert() reports false for an index already in the set, so of two guardians
                     // with the same one the later is named. The set is new for each map, so
                     // indexes may recur between maps.
                     if (index <= 0 || !seen.insert(index).second) {
                         faults.at(placeOf(map, "guardian " + point.properties.at("neutralBossId")),
                                   "neutralIndex " + is(index));
                     }
                 }
             }
         });
     }},
    {"a sealed site names a point's neutralIndex",
     [](const Content& content, Faults& faults) {
         eachMap(content, false, [&](const GameMap& map) {
             for (const MapObject& site : map.group("towerButtonInfo")) {
                 const double index = site.number("neutralIndex");
                 // Only a site that has the property counts as sealed; the others are passed over.
                 if (site.has("neutralIndex") && !findById(map.group("teleportInfo"), "neutralIndex", int(index))) {
                     faults.at(placeOf(map, siteName(site)), "neutralIndex " + is(index));
                 }
             }
         });
     }},
    {"a neutral building that can be ruined is of kind 4",
     [](const Content& content, Faults& faults) {
         eachMap(content, false, [&](const GameMap& map) {
             for (const MapObject& site : map.group("towerButtonInfo")) {
                 if (site.number("tower") == kInterceptTower && site.has("expand") && site.number("expand") >= 0) {
                     faults.at(placeOf(map, siteName(site)));
                 }
             }
         });
     }},
    {"a site lies on the screen and off the roads",
     [](const Content& content, Faults& faults) {
         eachMap(content, false, [&](const GameMap& map) {
             const std::vector<Line> roads = middlesOf(map);
             for (const MapObject& site : map.group("towerButtonInfo")) {
                 const Spot at = site.at;
                 const bool onScreen = at.real() >= kEdge && at.real() <= kMapWidth - kEdge && at.imag() >= kEdge &&
                                       at.imag() <= kMapHeight - kEdge;
                 // Without a complete way there is no road to measure from, so only the screen
                 // test applies. A site exactly kRoadHalfWidth from the middle line passes.
                 if (!onScreen || (!roads.empty() && std::abs(nearestOn(roads, at) - at) < kRoadHalfWidth)) {
                     faults.at(placeOf(map, siteName(site)), spotText(at));
                 }
             }
         });
     }},
    {"a campaign site lies clear of the HUD",
     [](const Content& content, Faults& faults) {
         eachMap(content, true, [&](const GameMap& map) {
             for (const MapObject& site : map.group("towerButtonInfo")) {
                 // Near the hero's corner, which ends at x 240, a site needs x 285 or more: its
                 // pad then starts at 240 and just touches the box.
                 if (underAny(kCampaignHud, padOf(site))) {
                     faults.at(placeOf(map, siteName(site)), spotText(site.at));
                 }
             }
         });
     }},
    {"the life flag, the tunnels and the landmarks of a campaign map stand clear of the HUD, and the flag clear of "
     "the towers",
     [](const Content& content, Faults& faults) {
         eachMap(content, true, [&](const GameMap& map) {
             for (const MapObject& shelter : map.group("shelterInfo")) {
                 if (shelter.number("id") == kHillId && underAny(kCampaignHud, placed(kHill, shelter.at))) {
                     faults.at(placeOf(map, "tunnel"), spotText(shelter.at));
                 }
                 // Only the flag goes on from here; hills have had their test above, and other
                 // shelters need none.
                 if (shelter.number("id") != kLifeFlagId) {
                     continue;
                 }
                 const Box flag = placed(kLifeFlag, shelter.at);
                 // The box reaches to the top of a finished tower, so a flag that clears the empty
                 // pads may still be faulted.
                 const bool underTower = std::ranges::any_of(map.group("towerButtonInfo"), [&](const MapObject& site) {
                     return overlap(flag, padOf(site, kTowerAbove));
                 });
                 if (underTower || underAny(kCampaignHud, flag)) {
                     faults.at(placeOf(map, "life flag"), spotText(shelter.at));
                 }
             }
             for (const MapObject& landmark : map.group("scenery")) {
                 // Scenery without a name is no landmark and may lie under the HUD.
                 if (!landmark.name.empty() && underAny(kCampaignHud, placed(kLandmark, landmark.at))) {
                     faults.at(placeOf(map, landmark.name), spotText(landmark.at));
                 }
             }
         });
     }},
    {"an arena site lies clear of the HUD of an attack and of the defence",
     [](const Content& content, Faults& faults) {
         const GameMap& arena = arenaOf(content);
         for (const MapObject& site : arena.group("towerButtonInfo")) {
             const Box pad = padOf(site);
             // The same pad is tested twice, as it stands for the attack and mirrored for the
             // defence. The message gives the position of the map file in both cases.
             if (underAny(kAttackHud, pad) || underAny(kDefenceHud, mirrored(pad))) {
                 faults.at(placeOf(arena, siteName(site)), spotText(site.at));
             }
         }
     }},
    {"soldiers can rally on the road from every site",
     [](const Content& content, Faults& faults) {
         const Table& towers = content.table("tower.json");
         // The radius is taken from the "attack" cell of tower kind 2 at level 1. If that row is
         // missing the radius is 0, and any ordinary site off the road's outline is faulted.
         const auto first = towers.find({{"kind", 2}, {"level", 1}});
         const double radius = first ? towers.number(*first, "attack") : 0;
         eachMap(content, false, [&](const GameMap& map) {
             const auto& polygons = map.group("wayPolygon");
             // Guards polygons[0] below. The return leaves only this map's visit, so the remaining
             // maps are still checked.
             if (polygons.empty()) {
                 faults.at(map.name, "no wayPolygon");
                 return;
             }
             for (const MapObject& site : map.group("towerButtonInfo")) {
                 const double distance = std::abs(nearestOn({polygons[0].points}, site.at) - site.at);
                 // Statues are let off, and a distance equal to the radius passes.
                 if (site.number("tower") < kFirstStatue && distance > radius) {
                     faults.at(placeOf(map, siteName(site)), shown(std::round(distance)) + " from the road");
                 }
             }
         });
     }},
    {"the tutorial's sites and points lie under its hands",
     [](const Content& content, Faults& faults) {
         // Without this map only its one site is passed over, and the arena's places are still
         // checked.
         if (const GameMap* first = content.map(kFirstLevel)) {
             // The last spot is where the hand points. A site at 585, 490 is about 28 away and
             // passes; one at 590, 490 is about 32 away and fails.
             expectNear(*first, findById(first->group("towerButtonInfo"), "id", 5), "site 5", {565, 470}, kHandReach,
                        faults);
         }
         const GameMap& arena = arenaOf(content);
         const auto& sites = arena.group("towerButtonInfo");
         expectNear(arena, findById(sites, "id", 6), "site 6", {610, 370}, kHandReach, faults);
         expectNear(arena, findById(sites, "id", 19), "site 19", {705, 370}, kHandReach, faults);
         const auto& points = arena.group("teleportInfo");
         expectNear(arena, findById(points, "neutralIndex", 4), "point 4", {60, 200}, kHandReach, faults);
         expectNear(arena, findById(points, "neutralIndex", 2), "point 2", {410, 435}, kHandReach, faults);
     }},
    {"the arena has statue sites 11, 12 and 13 at level 0, sites 2 and 7, and no locked or neutral sites",
     [](const Content& content, Faults& faults) {
         const GameMap& arena = arenaOf(content);
         const auto& sites = arena.group("towerButtonInfo");
         for (const int id : {2, 7}) {
             if (!findById(sites, "id", id)) {
                 faults.at(placeOf(arena, "site " + std::to_string(id)), "absent");
             }
         }
         int statues = 0;
         for (const MapObject& site : sites) {
             if (site.number("id") > kMostArenaSiteId) {
                 faults.at(placeOf(arena, siteName(site)), "id above 1000");
             }
             const double tower = site.number("tower");
             const bool statue = tower >= kFirstStatue && tower <= kLastStatue;
             statues += statue;
             // A statue's id must repeat its tower number, so tower 12 stands on site 12, and its
             // towerLevel must be written out as 0. An ordinary site must lack "tower" and
             // "expand" altogether, whatever their value would be.
             const bool fits =
                 statue ? site.number("id") == tower && site.has("towerLevel") && site.number("towerLevel") == 0
                        : !site.has("tower") && !site.has("expand");
             if (!fits) {
                 faults.at(placeOf(arena, siteName(site)));
             }
         }
         if (statues != 3) {
             faults.at(arena.name, std::to_string(statues) + " statues");
         }
     }},
    {"the arena's points run 1-2-3-8 and 4-5-6-7, and only 1 and 4 are start points",
     [](const Content& content, Faults& faults) {
         const GameMap& arena = arenaOf(content);
         const auto& points = arena.group("teleportInfo");
         // Pairs of a point's neutralIndex and the deleteIndex it must have, which names the point
         // before it. 0 marks the head of each run.
         const std::pair<int, int> links[] = {{1, 0}, {2, 1}, {3, 2}, {8, 3}, {4, 0}, {5, 4}, {6, 5}, {7, 6}};
         for (const auto& [index, before] : links) {
             const MapObject* point = findById(points, "neutralIndex", index);
             const double start = index == 1 ? 1 : index == 4 ? 2 : 0;
             // A point that is no start must lack startPoint, not just have it at 0. Points 1, 2,
             // 3 and 8 belong to way 1 and points 4 to 7 to way 2. The null test comes first, as
             // the rest reads the point.
             if (!point || point->number("deleteIndex") != before || point->number("startPoint") != start ||
                 point->has("startPoint") != (start != 0) ||
                 point->number("wayId") != (index <= 3 || index == 8 ? 1 : 2)) {
                 faults.at(placeOf(arena, "point " + std::to_string(index)));
             }
         }
         // The loop looks up the eight known points alone, so a ninth shows only in the count.
         if (points.size() != std::size(links)) {
             faults.at(arena.name, std::to_string(points.size()) + " points");
         }
     }},
    {"an arena way runs rightwards past its points to its building",
     [](const Content& content, Faults& faults) {
         const GameMap& arena = arenaOf(content);
         const auto ways = arena.ways();
         const int buildings[] = {2000, 2001};
         // The limit of 2 keeps buildings[way] within bounds; a wrong number of ways is reported
         // after the loop.
         for (std::size_t way = 0; way < ways.size() && way < 2; ++way) {
             const MapObject* building = findById(arena.group("shelterInfo"), "id", buildings[way]);
             for (std::size_t lane = 0; lane < ways[way].size(); ++lane) {
                 const Line& line = ways[way][lane].points;
                 const std::string place = "way" + std::to_string(way + 1) + " lane " + std::to_string(lane + 1);
                 // The order matters: the test for empty guards back() and front(), and the test
                 // for a building guards the reading of posX and posY.
                 if (line.empty() || line.back().real() <= line.front().real() || !building ||
                     std::abs(line.back() - Spot{building->number("posX"), building->number("posY")}) >
                         kBuildingReach) {
                     faults.at(placeOf(arena, place), "ends " + (line.empty() ? "nowhere" : spotText(line.back())));
                 }
                 for (const MapObject& point : arena.group("teleportInfo")) {
                     if (point.number("wayId") != double(way + 1)) {
                         continue;
                     }
                     const std::string index = point.has("neutralIndex") ? point.properties.at("neutralIndex") : "";
                     // An empty line is infinitely far from the point, so it ends in this branch
                     // and the next one may call back().
                     if (distanceToPoints(line, point.at) > kPointReach) {
                         faults.at(placeOf(arena, place), "far from point " + index);
                     } else if (line.back().real() <= point.at.real() + kPassBy) {
                         // For a point at x 500 the lane must end beyond 560; at 560 it is still
                         // faulted.
                         faults.at(placeOf(arena, place), "ends beside point " + index);
                     }
                 }
             }
         }
         if (ways.size() != 2) {
             faults.at(arena.name, std::to_string(ways.size()) + " ways");
         }
     }},
};

} // namespace

// The span points into an array that lives as long as the program, so the caller may keep it.
std::span<const Rule> mapRules()
{
    return kRules;
}

} // namespace bake
