// The rules that several services share. The game works the same sums out for itself and rereads them only at login,
// so a change here needs the same change there.
#pragma once

#include "server/Ids.h"
#include "server/Tables.h"

namespace server {

Player newPlayer(int id, const Tables& tables, Millis now);
/// Adds the stamina and the mine's gold that time has brought.
void catchUp(Player& player, const Tables& tables, Millis now);
/// Adds a point for every period that has passed. A surplus above `max` is kept.
void refill(Gauge& gauge, int max, int periodSeconds, Millis now);

const MineRow& mineOf(const Player& player, const Tables& tables);
const CastleRow& castleOf(const Player& player, const Tables& tables);

/// These keep gold within 0 and the capacity, and honour at 0 or more.
void changeGold(Player& player, const Tables& tables, int change);
void changeHonour(Player& player, int change);
/// Takes `price` from `balance` if it is there.
[[nodiscard]] bool pay(int& balance, int price);

/// Pieces go to their monster or boss, anything else among the items.
void grantItem(Player& player, int item, int count);
void grantReward(Player& player, const Tables& tables, Reward reward);

/// The total experience at which a hero or boss reaches `level`.
constexpr int experienceFor(int level)
{
    return level * (level + 1) * (level + 8) / 3;
}

template <class HeroOrBoss>
void gainExperience(HeroOrBoss& unit, int gain)
{
    unit.exp += gain;
    while (unit.level < TopUnitLevel && unit.exp >= experienceFor(unit.level + 1)) {
        ++unit.level;
    }
}

/// Gives the player the task, unless it is held already or not defined.
void openTask(Player& player, const Tables& tables, int task);
/// Counts one step if the task is held and not finished.
void countTask(Player& player, const Tables& tables, int task);
/// Starts the daily tasks afresh.
void resetDailyTasks(Player& player, const Tables& tables);
/// Opens and counts the tasks of a victory. Call it before the level is recorded as won.
void countVictoryTasks(Player& player, const Tables& tables, int level);

/// Raises the building by a level, with the unlocks and tasks that go with it.
void raiseBuilding(Player& player, const Tables& tables, int building);

/// The highest honour level that `honour` reaches, 0 below the first.
int rankLevelFor(const Tables& tables, int honour);
int seasonOf(const Tables& tables, Millis time);

} // namespace server
