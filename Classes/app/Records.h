#pragma once

// The records of the battle tables and of the objects on a battle map. Distances are in points, times in seconds.

#include "engine/core/Geometry.h"

#include <array>
#include <string>

/// A row of "tower.json".
struct TowerInfo {
    int kind = 1;   // TowerType
    int level = 0;  // 4 and 5 are the two branches that follow level 3
    int attack = 0; // soldier tower: its rally radius; intercept tower: the cap on its units
    int range = 0;
    int price = 60;    // battle gold, to reach this level
    int pvpPrice = 60; // account gold, for the same on the defence map
    float attackInterval = 0;
    int sellPrice = 0;
    int upgradeTime = 0; // on the defence map
    int attackPerStatueLevel = 0;
};

/// A row of "towerSkill.json"; each tower kind has its own reading of the four parameters.
struct TowerSkillInfo {
    int skillNumber = 0;
    int towerKind = 0;
    int chance = 30; // percent
    int duration = 4;
    int value = 10;
    int count = 2;
};

/// A row of "monster.json".
struct MonsterInfo {
    int id = 0;
    int level = 0; // the star grade, for a collected monster or boss
    int attackMode = 0;
    int hp = 0;
    int speed = 0;
    int attack = 0;
    int buildingAttack = 0;
    float attackInterval = 0;
    int range = 0; // 0 when it never attacks from afar
    int seat = 0;  // lives that its escape costs, and army places that it takes
    /// No table fills these: a boss's skill values start from them.
    std::array<float, 9> bossParameters{};
    float value10 = 0;
    int mercenary = 0; // gold that an attack pays to send it
    int value12 = 0;
    int piecesToReach = 0;                     // this star grade
    int groupSize = 1;                         // monsters per send
    std::array<int, 3> dropLevels{-1, -1, -1}; // where its pieces drop
};

/// A row of "hero.json".
struct HeroInfo {
    int id = 0;
    int level = 0;
    int attackMode = 1;
    int hp = 0;
    int speed = 0;
    int attack = 0;
    float attackInterval = 0;
    int meleeRange = 0; // nearer targets are fought hand to hand
    int range = 0;
    int value9 = 0;
    int reviveTime = 0;
    int regenAmount = 0;
    float regenInterval = 0;
};

/// A row of "role.json": soldiers, summoned units and the neutral boss.
struct RoleInfo {
    int type = 0;
    int level = 1;
    int hp = 0;
    int speed = 0;
    int attack = 0;
    float attackInterval = 0;
    int meleeRange = 0;
    int range = 0;
    float reviveTime = 0;
    int regenAmount = 0;
    float regenInterval = 0;
};

/// A hero's skill ("heroskill.json"), or what it gains at one level ("hero_skillUpgrade.json").
struct HeroSkillInfo {
    int skillId = 0;
    int slot = 0;
    int heroId = 0;
    int level = 0;
    float coolDown = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0; // in an upgrade row: the cool-down reduction
    int value4 = 0;
};

/// A row of "level.json".
struct LevelInfo {
    int levelId = 0;
    int lives = 0;
    int gold = 0;      // a fifth at the start, the rest from kills
    int levelType = 1; // type 3 adds nothing to the star total
    int levelTime = 0;
    int expandPrice = 100;
    int dropItem1 = 0;
    int dropItem2 = 0;
    int stamina = 1;
};

/// A row of a wave file; the rows of one wave are consecutive.
struct WaveInfo {
    int waveNumber = 0;
    int monsterKind = 0;
    int monsterLevel = 0;
    int wayId = 0;
    int lane = 0; // 1 to 3; 0 a random one for each monster; 4 a hidden way
    int count = 0;
    float spawnInterval = 0;
    float startDelay = 0; // from the wave's start
    float waveDelay = 0;  // in a wave's first row: the pause before that wave
    int bossStarLevel = 0;
    int bossSkill1Level = 0;
    int bossSkill2Level = 0;

    // Used by a battle's own copy of the row.
    float sinceLastSpawn = 0;
    int spawned = 0;
    bool started = false;
    bool finished = false;
};

/// A tower site of the map.
struct TowerButtonInfo {
    engine::Vec2 position;
    engine::Vec2 rallyPoint;
    engine::Vec2 initialRallyPoint;
    int tower = 0; // the kind that stands there at the start; 0 for none
    int id = 0;    // the point id of the server's defence map
    int expand = -1;
    int towerLevel = 1;
    int buttonId = 0; // BaseButtonType
    int upgradeTimeLeft = 0;
    std::string towerKey;
    int neutralIndex = 0; // the teleport index of the path segment that it belongs to
    int upgradeEnd = 0;
};

/// A teleport point of the map.
struct TeleportInfo {
    int startPoint = 0;    // 1 where the heroes, or an attack, start
    engine::Vec2 position; // never mirrored
    int summonDir = 2;     // the facing of units that appear there
    int wayId = 1;
    int neutralIndex = 0; // its index along its path
    int deleteIndex = 0;  // the point that it replaces when captured
    int heroIndex = -1;   // the defence hero that stands there
};

/// Where a way enters the map.
struct EntranceInfo {
    engine::Vec2 position;
    int wayId = 0;
};
