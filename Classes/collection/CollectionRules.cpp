/*
 * Answers what a unit has, needs and may be raised to, by setting the player's records against the
 * upgrade tables and the item counts. The functions keep no state and change nothing, so an answer
 * holds only until the records change. The checks build on one another: the material checks
 * compare stars, pieces or stones, and the checks for raising add the limit set by the unit's
 * level.
 */
#include "collection/CollectionRules.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/ItemId.h"
#include "app/MapLookup.h"
#include "app/UserInfo.h"

#include <algorithm>
#include <numeric>

const HeroDataInfo* heroRecord(int heroId)
{
    return findIn(UpGradeSystem::getInstance()->m_heroes, heroId);
}

const BossDataInfo* bossRecord(int bossId)
{
    return findIn(UpGradeSystem::getInstance()->m_bosses, bossId);
}

MonsetDataInfo* monsterRecord(int monsterId)
{
    return findIn(UpGradeSystem::getInstance()->m_monsters, monsterId);
}

HeroDataInfo heroOrBlank(int heroId)
{
    const HeroDataInfo* hero = heroRecord(heroId);
    return hero ? *hero : HeroDataInfo();
}

BossDataInfo bossOrBlank(int bossId)
{
    const BossDataInfo* boss = bossRecord(bossId);
    return boss ? *boss : BossDataInfo();
}

int upgradePrice(int kind, int level)
{
    return Global::getInstance()->getUpgradePirce(kind, level).price;
}

int highestOpenLevel()
{
    // With 4 stages on record, level 5 is the highest open one; with none, level 1 is.
    return static_cast<int>(LoginSystem::getInstance()->m_stages.size()) + 1;
}

LevelProgress levelProgress(int level, int totalExp)
{
    const auto stepFrom = [](int from) {
        return UpGradeSystem::experienceForLevel(from + 1) - UpGradeSystem::experienceForLevel(from);
    };
    // The top level has no next step to measure, so the last step is returned as both numbers and
    // a bar drawn from them is full.
    if (level == UpGradeSystem::kMaxLevel) {
        return {stepFrom(level - 1), stepFrom(level - 1)};
    }
    const int need = stepFrom(level);
    // If a level starts at 100 and the next at 250, a total of 180 gives 80 of 150. A total of 270
    // gives 170, which is past the step, so 20 is returned.
    const int within = totalExp - UpGradeSystem::experienceForLevel(level);
    // A battle raises a hero by one level at most, so the level can trail the experience.
    return {within >= need ? within - need : within, need};
}

std::vector<int> skillLevelsOf(const HeroDataInfo& hero)
{
    return {hero.skill1, hero.skill2, hero.skill3};
}

std::vector<int> skillLevelsOf(const BossDataInfo& boss)
{
    return {boss.skill1, boss.skill2};
}

int freeSkillPoints(int level, const std::vector<int>& skillLevels)
{
    const int spent = std::accumulate(skillLevels.begin(), skillLevels.end(), 0);
    const int capacity = MaxSkillLevel * static_cast<int>(skillLevels.size());
    // A boss with two skills can take 10 points, so at level 12 with 8 spent it has 2 left, not 4.
    // Full skills are handled apart, because a unit at level 8 with 10 spent would otherwise come
    // out at -2.
    return spent == capacity ? 0 : std::min(level, capacity) - spent;
}

int starsForNextWeapon(int weaponLevel)
{
    constexpr int StarsPerLevel = 12;
    // A weapon at level 0 needs 12 stars for level 1, and one at level 3 needs 48 for level 4.
    return StarsPerLevel * (weaponLevel + 1);
}

std::optional<std::vector<PieceNeed>> piecesForNextWeapon(const HeroDataInfo& hero)
{
    // The key joins the hero and the level to be reached: hero 2 with a weapon at level 3 looks up
    // 204.
    const HeroUpgradeItem* row =
        findIn(UpGradeSystem::getInstance()->m_heroEquipItems, hero.heroId * 100 + hero.equip + 1);
    if (!row) {
        return std::nullopt;
    }
    std::vector<PieceNeed> pieces;
    int itemId = ItemId::FirstWeaponPiece;
    for (const int needed : row->pieceCounts) {
        if (needed > 0) {
            pieces.push_back({itemId, SingleSystem::getInstance()->itemCount(itemId), needed});
        }
        // The place in pieceCounts decides which item is meant, so the id moves on even past a
        // piece that is not needed.
        ++itemId;
    }
    return pieces;
}

bool hasWeaponMaterials(const HeroDataInfo& hero)
{
    if (hero.heroId == HeroId::Main) {
        return UserInfo::getInstance()->m_star >= starsForNextWeapon(hero.equip);
    }
    const auto pieces = piecesForNextWeapon(hero);
    // Without a row for the next level there is no list, and the answer is false.
    return pieces && std::ranges::all_of(*pieces, [](const PieceNeed& piece) { return piece.held >= piece.needed; });
}

bool canRaiseWeapon(const HeroDataInfo& hero)
{
    return hero.equip < hero.level && hasWeaponMaterials(hero);
}

BossStarUpgradeInfo nextGradeOf(const BossDataInfo& boss)
{
    const BossStarUpgradeInfo* row = findIn(Global::getInstance()->m_bossStarUpgradeMap, boss.starLevel + 1);
    return row ? *row : BossStarUpgradeInfo();
}

int stonesHeldFor(const BossStarUpgradeInfo& grade)
{
    // Item 0 marks a grade that takes no stones, so the bag is not searched for it.
    return grade.stoneItem == 0 ? 0 : SingleSystem::getInstance()->itemCount(grade.stoneItem);
}

bool hasGradeMaterials(const BossDataInfo& boss)
{
    const BossStarUpgradeInfo next = nextGradeOf(boss);
    return boss.piece >= next.pieces && stonesHeldFor(next) >= next.stoneCount;
}

bool canRaiseGrade(const BossDataInfo& boss)
{
    return boss.starLevel < boss.level && hasGradeMaterials(boss);
}

int piecesForNextStar(const MonsetDataInfo& monster)
{
    const MonsterInfo* next = Global::getInstance()->getMonsterInfo(monster.monsterId, monster.starLevel + 1);
    return next ? next->piecesToReach : 0;
}

const char* speedGradeKey(int speed)
{
    constexpr int SlowUpTo = 30;
    constexpr int MediumUpTo = 45;
    // Both limits are inclusive: 30 is still the first degree, 31 to 45 the second, and 46 the
    // third.
    if (speed <= SlowUpTo) {
        return "degree_1";
    }
    return speed <= MediumUpTo ? "degree_2" : "degree_3";
}
