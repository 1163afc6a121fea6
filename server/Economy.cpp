/*
 * Changes a player's record by the game's rules, with the numbers taken from the loaded tables.
 * Time is not counted by a timer: catchUp works out from stored start times what stamina and mine
 * gold have accrued, so it has to run before those values are relied on. Rewards, victories and
 * finished buildings pass through the small helpers for gold, items and tasks, which keep the
 * limits in one place. A task's progress is a count in the player's record, and a task that is not
 * held there is not counted.
 */
#include "server/Economy.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

/// The attack tutorial needs monster 2 and the first boss.
constexpr int StartingUnits[] = {1, 2, FirstBoss};

struct LevelTask {
    int level;
    int task;
};

// Each task is opened one level before the win that counts it: a first win on level 1 opens 3002,
// and a win on level 2 counts it. Task 3001 has no entry here because newPlayer opens it.
constexpr LevelTask OpenedByFirstWin[] = {{1, 3002},  {3, 3003},  {8, 3004}, {11, 3005},
                                          {13, 3006}, {16, 3007}, {18, 3008}};
constexpr LevelTask CountedByWin[] = {{0, 3001},  {2, 3002},  {4, 3003},  {9, 2011},  {9, 3004},  {12, 3005},
                                      {14, 3006}, {17, 3007}, {19, 2012}, {19, 3008}, {29, 2013}, {39, 2014}};

bool isFollowUp(const Tables& tables, int task)
{
    return std::ranges::any_of(tables.tasks, [&](const auto& entry) { return entry.second.followUp == task; });
}

// Only whole steps pay, and the rest of the time stays in `lastStep`. With steps of 60 seconds,
// 150 seconds pay 2 steps and move `lastStep` by 120, leaving 30 for next time. A full mine sets
// it to `now`, so no time is saved up while it is full. The sum is made in 64 bits because a long
// absence could overflow an int before the capacity cuts it.
void runMine(Player& player, const Tables& tables, Millis now)
{
    const MineRow& row = mineOf(player, tables);
    const Millis step = seconds(tables.rules.mineStepSeconds);
    Mine& mine = player.mine;
    const std::int64_t steps = std::max<Millis>(now - mine.lastStep, 0) / step;
    const std::int64_t gold = mine.gold + steps * row.goldPerStep * (player.goldWorkers + 1);
    mine.gold = static_cast<int>(std::min<std::int64_t>(gold, row.capacity));
    mine.lastStep = mine.gold < row.capacity ? std::min(mine.lastStep + steps * step, now) : now;
}

// An id of 0 or less unlocks nothing. The first id names a hero if the building is the hero hall,
// otherwise a monster or boss; the second is never a hero.
void unlock(Player& player, int building, const std::array<int, 2>& ids)
{
    const auto [first, second] = ids;
    if (first > 0 && building == BuildingId::HeroHall) {
        player.heroes.try_emplace(first);
    } else if (first > 0) {
        player.units[first].isObtained = true;
    }
    if (second > 0) {
        player.units[second].isObtained = true;
    }
}

} // namespace

Player newPlayer(int id, const Tables& tables, Millis now)
{
    const Rules& rules = tables.rules;
    Player player{.id = id, .name = "Warden " + std::to_string(id)};
    player.gold = rules.startGold;
    player.diamonds = rules.startDiamonds;
    player.stamina = {.points = rules.staminaMax, .since = now};
    player.items[ItemId::SweepTicket] = rules.startSweepTickets;
    player.mine = {.gold = rules.startMineGold, .lastStep = now};
    player.arena.season = seasonOf(tables, now);
    player.heroes.try_emplace(MainHero);
    for (const int unit : StartingUnits) {
        player.units[unit].isObtained = true;
    }
    // Relies on the building ids being consecutive from Castle to Arena.
    for (int building = BuildingId::Castle; building <= BuildingId::Arena; ++building) {
        player.buildings.try_emplace(building);
    }
    for (const auto& [task, row] : tables.tasks) {
        // Of the novice tasks only the first opens now. Of the others, those that no task names as
        // its follow-up open, which are the starts of their chains.
        if (row.kind == TaskKind::Novice ? task == TaskId::FirstNovice : !isFollowUp(tables, task)) {
            openTask(player, tables, task);
        }
    }
    player.taskDay = dayOf(now);
    return player;
}

void catchUp(Player& player, const Tables& tables, Millis now)
{
    refill(player.stamina, tables.rules.staminaMax, tables.rules.staminaSeconds, now);
    runMine(player, tables, now);
}

// With `max` 10, a period of 300 seconds and 1000 seconds gone, 5 points become 8 and `since`
// moves by 900, so 100 seconds still count. From 8 points only 2 are added and `since` becomes
// `now`.
void refill(Gauge& gauge, int max, int periodSeconds, Millis now)
{
    const Millis period = seconds(periodSeconds);
    const std::int64_t periods = std::max<Millis>(now - gauge.since, 0) / period;
    gauge.points += static_cast<int>(std::min<std::int64_t>(periods, std::max(max - gauge.points, 0)));
    // The wait never begins in the future, not even after the machine's clock was set back.
    gauge.since = gauge.points < max ? std::min(gauge.since + periods * period, now) : now;
}

const MineRow& mineOf(const Player& player, const Tables& tables)
{
    return tables.mines.at(player.levelOf(BuildingId::GoldMine));
}

const CastleRow& castleOf(const Player& player, const Tables& tables)
{
    return tables.castles.at(player.levelOf(BuildingId::Castle));
}

// Clamps instead of refusing: with 900 gold and a limit of 1000, a change of 200 gives 1000 and
// one of -1200 gives 0. Use pay where a price must be covered in full.
void changeGold(Player& player, const Tables& tables, int change)
{
    const std::int64_t gold = std::int64_t{player.gold} + change;
    player.gold = static_cast<int>(std::clamp<std::int64_t>(gold, 0, mineOf(player, tables).goldLimit));
}

void changeHonour(Player& player, int change)
{
    player.honour = std::max(player.honour + change, 0);
}

bool pay(int& balance, int price)
{
    if (balance < price) {
        return false;
    }
    balance -= price;
    return true;
}

void grantItem(Player& player, int item, int count)
{
    // Item 10101 is a piece of unit 101. The pieces add up even for a unit that the player has not
    // obtained.
    if (item > ItemId::PieceBase) {
        player.units[item - ItemId::PieceBase].pieces += count;
    } else {
        player.items[item] += count;
    }
}

void grantReward(Player& player, const Tables& tables, Reward reward)
{
    switch (reward.type) {
    case RewardType::Gold: changeGold(player, tables, reward.amount); break;
    case RewardType::Experience: gainExperience(player.heroes.at(MainHero), reward.amount); break;
    case RewardType::Honour: changeHonour(player, reward.amount); break;
    case RewardType::Diamonds: player.diamonds += reward.amount; break;
    case RewardType::HeroPotion: grantItem(player, ItemId::FirstHeroPotion, 1); break;
    case RewardType::Stamina: player.stamina.points += reward.amount; break;
    case RewardType::Hero:
        // For this type the amount is the hero's id. A hero already owned is left as it is, and
        // only a newly won second hero is put in the `secondHero` place.
        if (player.heroes.try_emplace(reward.amount).second && reward.amount == SecondHero) {
            player.secondHero = SecondHero;
        }
        break;
    default:
        // Here the type itself is the item id. Codes below FirstItem that have no case above give
        // nothing.
        if (reward.type >= RewardType::FirstItem) {
            grantItem(player, reward.type, reward.amount);
        }
    }
}

void openTask(Player& player, const Tables& tables, int task)
{
    if (tables.tasks.contains(task)) {
        player.tasks.try_emplace(task);
    }
}

// Progress stops at the target: with a target of 3, a fourth step changes nothing.
void countTask(Player& player, const Tables& tables, int task)
{
    int* progress = find(player.tasks, task);
    const TaskRow* row = find(tables.tasks, task);
    if (progress && row && *progress < row->target) {
        ++*progress;
    }
}

void resetDailyTasks(Player& player, const Tables& tables)
{
    for (const auto& [task, row] : tables.tasks) {
        if (row.kind == TaskKind::Daily) {
            // Erasing first makes the reopened task start again at 0. Follow-ups are erased too
            // but not reopened here.
            player.tasks.erase(task);
            if (!isFollowUp(tables, task)) {
                openTask(player, tables, task);
            }
        }
    }
}

void countVictoryTasks(Player& player, const Tables& tables, int level)
{
    // Levels count from 0, and `levelStars` has an entry for each level won so far. With 3
    // entries, level 3 is a first win and level 2 a repeat.
    const bool isFirstWin = level >= std::ssize(player.levelStars);
    for (const LevelTask& entry : OpenedByFirstWin) {
        if (isFirstWin && entry.level == level) {
            openTask(player, tables, entry.task);
        }
    }
    for (const LevelTask& entry : CountedByWin) {
        if (entry.level == level) {
            countTask(player, tables, entry.task);
        }
    }
    countTask(player, tables, TaskId::WinLevel);
}

void raiseBuilding(Player& player, const Tables& tables, int building)
{
    Building& record = player.buildings.at(building);
    record.upgradeEnd = 0;
    // The level is raised before the lookups, so unlocks and tasks go by the level just reached: a
    // hero hall that reaches level 3 counts task 2022.
    const int level = ++record.level;
    if (const auto* ids = find(tables.unlocks, {building, level})) {
        unlock(player, building, *ids);
    }
    countTask(player, tables, TaskId::FinishBuilding);
    if (building == BuildingId::HeroHall) {
        countTask(player, tables, TaskId::HeroHallLevelBase + level);
    } else if (building == BuildingId::MonsterBuilding) {
        countTask(player, tables, TaskId::MonsterBuildingLevelBase + level);
    } else if (building == BuildingId::WorkersLodge) {
        countTask(player, tables, TaskId::WorkersLodgeLevelBase + level);
    }
}

// The last row that fits wins, so the ranks must be stored by rising level with rising honour.
// With thresholds of 100 and 300 for levels 1 and 2, an honour of 250 gives 1.
int rankLevelFor(const Tables& tables, int honour)
{
    int reached = 0;
    for (const auto& [level, row] : tables.ranks) {
        if (honour >= row.honour) {
            reached = level;
        }
    }
    return reached;
}

// Seasons are numbered by whole season lengths since time 0: with seasons of 7 days, day 15 falls
// in season 2.
int seasonOf(const Tables& tables, Millis time)
{
    return static_cast<int>(time / seconds(tables.rules.seasonSeconds));
}

} // namespace server
