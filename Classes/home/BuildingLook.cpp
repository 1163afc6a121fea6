/*
 * Maps a building kind to its fixed look and to a word. BuildingLook::of returns a row of a table,
 * animationAt turns a level into an animation name, and makeBuildingFigure joins the two into an
 * armature. Both tables are indexed by kind, so their rows must stay in the order of BuildingKind.
 */
#include "home/BuildingLook.h"

#include "app/BuildingKind.h"
#include "app/WidgetHelpers.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <array>

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. A kind outside the table makes at() throw std::out_of_range.
const BuildingLook& BuildingLook::of(int kind)
{
    constexpr const char* kLogs = "muzhuang_gongjiangxiaowu_1.png";
    constexpr const char* kPlanks = "muzhuang_gongjiangxiaowu_2.png";

    // clang-format off
    static const std::array<BuildingLook, BuildingKind::Count> looks{{
        // body and wood piles
        // worker   facing  hand      red point   bar  arrow  touch box   drop
        {"changjing_qipiao", {{"muzhuang_zhucheng_1.png", {-100, 10}}, {"muzhuang_zhucheng_2.png", {100, 10}}},
         {85, 20},   1,     {0, 100}, {-32, -2},  310, 300,   {320, 320}, 0},
        {"changjing_jitan", {{kLogs, {-70, 10}}, {kPlanks, {65, 10}}},
         {45, 70},  -1,     {0, 130}, {90, 20},   310, 300,   {200, 230}, 0},
        {"changjing_qiulong", {{kLogs, {-60, -5}}, {kPlanks, {60, -5}}},
         {0, -25},  -1,     {0, 0},   {-20, -35}, 70,  70,    {150, 90},  20},
        {"changjing_gongjiangxiaowu", {{kLogs, {-60, 10}}, {kPlanks, {60, 10}}},
         {80, 0},   -1,     {0, 30},  {-20, -26}, 110, 110,   {120, 120}, 0},
        {"changjing_shangdian", {},
         {-55, 10},  1,     {0, 0},   {-20, -26}, 200, 170,   {150, 150}, 0},
        {"changjing_jinkuang", {{kLogs, {-60, 0}}, {"muzhuang_jinkuang_2.png", {60, -5}}},
         {0, -20},   1,     {0, 0},   {0, 0},     120, 100,   {150, 150}, 0},
        {"menu_door1.png", {},
         {100, 0},   1,     {30, 30}, {0, 0},     80,  100,   {240, 240}, 120},
        {"changjing_liansai", {},
         {100, 0},   1,     {0, 0},   {0, 0},     80,  100,   {150, 150}, 0},
    }};
    // clang-format on
    return looks.at(static_cast<std::size_t>(kind));
}

std::string BuildingLook::animationAt(int level) const
{
    // With levels, 3 gives Animation3 and 0 gives Animation1; without them the result is
    // Animation1 whatever the level.
    return engine::format("Animation%d", hasLevels() ? std::max(level, 1) : 1);
}

engine::Armature* makeBuildingFigure(int kind, int level)
{
    // The body must name an armature, so a kind whose row holds a picture, such as menu_door1.png,
    // doesn't fit here.
    const BuildingLook& look = BuildingLook::of(kind);
    return makeArmature(look.body, look.animationAt(level));
}

const char* buildingWord(int kind)
{
    constexpr std::array<const char*, BuildingKind::Count> kWords{"city", "hero",     "monster", "work",
                                                                  "shop", "goldmine", "",        ""};
    // The last two kinds have no word and give an empty string.
    return kWords.at(static_cast<std::size_t>(kind));
}
