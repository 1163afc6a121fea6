// What the records and the tables say about raising a hero, a boss or a monster.
#pragma once

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"

#include <optional>
#include <vector>

inline constexpr int MaxSkillLevel = 5;
inline constexpr int MaxWeaponLevel = 9;
inline constexpr int MaxBossGrade = 10;
inline constexpr int MaxMonsterStar = 5;
inline constexpr int HeroSkillCount = 3;
inline constexpr int BossSkillCount = 2;

/// Null for a unit that the player has no record of.
const HeroDataInfo* heroRecord(int heroId);
const BossDataInfo* bossRecord(int bossId);
MonsetDataInfo* monsterRecord(int monsterId);
/// The record, or else a blank one.
HeroDataInfo heroOrBlank(int heroId);
BossDataInfo bossOrBlank(int bossId);

/// The gold that it costs to reach a level; `kind` is an UpgradeKind.
int upgradePrice(int kind, int level);
/// The highest campaign level that can be played, counted from 1.
int highestOpenLevel();

/// The experience gathered within a level, out of what the next one needs.
struct LevelProgress {
    int within = 0;
    int need = 0;
};
LevelProgress levelProgress(int level, int totalExp);

std::vector<int> skillLevelsOf(const HeroDataInfo& hero);
std::vector<int> skillLevelsOf(const BossDataInfo& boss);
/// A point per level, less those spent, and never more than the skills can still take.
int freeSkillPoints(int level, const std::vector<int>& skillLevels);

/// The main hero's weapon needs campaign stars, which are not spent.
int starsForNextWeapon(int weaponLevel);

struct PieceNeed {
    int itemId = 0;
    int held = 0;
    int needed = 0;
};
/// The pieces that another hero's next weapon level needs; nothing when the table has no such level.
std::optional<std::vector<PieceNeed>> piecesForNextWeapon(const HeroDataInfo& hero);
/// Whether the stars or the pieces suffice for the next weapon level. The hero's level and the gold are not looked at.
bool hasWeaponMaterials(const HeroDataInfo& hero);
/// The same, and the weapon is behind the hero's level.
bool canRaiseWeapon(const HeroDataInfo& hero);

/// A grade that the table lacks asks for nothing.
BossStarUpgradeInfo nextGradeOf(const BossDataInfo& boss);
int stonesHeldFor(const BossStarUpgradeInfo& grade);
/// Whether the pieces and stones suffice for the next grade.
bool hasGradeMaterials(const BossDataInfo& boss);
/// The same, and the grade is behind the boss's level.
bool canRaiseGrade(const BossDataInfo& boss);

/// 0 at the top star.
int piecesForNextStar(const MonsetDataInfo& monster);
/// The string key that describes a walking speed.
const char* speedGradeKey(int speed);
