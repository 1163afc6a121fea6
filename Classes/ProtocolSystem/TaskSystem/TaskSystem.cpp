/*
 * Keeps the player's tasks in two maps, novice ones apart from the rest, and turns claimed ones
 * into rewards. The task definitions have to be there first, since the server's list, a newly
 * opened task and a follow-up are each copied from them. Game events then advance the held copies,
 * and an event for a task that is not held is dropped. A claim goes to the server, and its reply
 * grants the rewards, opens the follow-up and removes the task. Building upgrades also pass
 * through here and write their unlocks and gold mine figures straight into the records of other
 * services.
 */
#include "ProtocolSystem/TaskSystem/TaskSystem.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/ItemId.h"
#include "app/JsonParse.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/MonsterId.h"
#include "app/RewardType.h"
#include "app/Screen.h"
#include "app/TaskId.h"
#include "app/UserInfo.h"
#include "campaign/TaskLayer.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"

#include "proto/client_task_finishtask_response.pb.h"
#include "proto/client_task_gettask_response.pb.h"
#include "proto/client_task_updatetask_response.pb.h"
#include "proto/logic_task_finishtask_request.pb.h"
#include "proto/logic_task_gettask_request.pb.h"

namespace {

// Stands for no level. Real levels start at 0, as the goal of task 3001 shows, so the mark has to
// be negative.
constexpr int kNoLevel = -1;
/// The hero who goes into battle as soon as a reward grants him.
constexpr int kFirstCompanion = 2;

/// The levels whose first win opens a novice task, and whose win counts for it. The server hands out the first.
constexpr struct {
    int taskId;
    int openingLevel;
    int goalLevel;
} kNoviceTasks[] = {{3001, kNoLevel, 0}, {3002, 1, 2},   {3003, 3, 4},   {3004, 8, 9},
                    {3005, 11, 12},      {3006, 13, 14}, {3007, 16, 17}, {3008, 18, 19}};

// The level whose win counts for each region's task. Levels are numbered from 0, so the goals are
// 9, 19, 29 and 39.
constexpr struct {
    int taskId;
    int goalLevel;
} kRegionTasks[] = {
    {TaskId::ClearRegion1, 9}, {TaskId::ClearRegion2, 19}, {TaskId::ClearRegion3, 29}, {TaskId::ClearRegion4, 39}};

/// Whether these steps finished the task.
bool advance(TaskSystem::TaskMap& tasks, int taskId, int steps)
{
    TaskDataInfo* held = findIn(tasks, taskId);
    if (!held || held->finished) {
        return false;
    }
    held->progress += steps;
    // With a target of 3 and progress 2, one step gives 3 and returns true. The next call leaves
    // at the check above and returns false, so callers see the moment of finishing once.
    held->finished = held->progress >= held->target;
    return held->finished;
}

void grantMainHeroExperience(int amount)
{
    HeroDataInfo* hero = findIn(UpGradeSystem::getInstance()->m_heroes, HeroId::Main);
    if (!hero) {
        return;
    }
    hero->exp += amount;
    // The level is worked out afresh from the total: the thresholds rise, so the last one met
    // wins. A total of 25 meets 6 and 20 but not 44, which gives level 2. Below 6 the level stays
    // as it was.
    for (int level = 1; level <= UpGradeSystem::kMaxLevel; ++level) {
        if (hero->exp >= UpGradeSystem::experienceForLevel(level)) {
            hero->level = level;
        }
    }
}

/// Whether the hero is new.
bool grantHero(int heroId)
{
    // try_emplace leaves a hero the player already has untouched; a new one starts at level 0.
    return UpGradeSystem::getInstance()->m_heroes.try_emplace(heroId, HeroDataInfo{.heroId = heroId}).second;
}

/// `records` are the upgrade service's monsters or its bosses.
template <class Records>
void grantUnit(Records& records, int monsterId)
{
    if (auto* record = findIn(records, monsterId)) {
        // Only the ownership changes, so pieces collected earlier are kept.
        record->isObtain = true;
    } else {
        // Stores an owned record at star level 0. onSetMonsterDataInfo picks the map by the id,
        // not by `records`.
        UpGradeSystem::getInstance()->onSetMonsterDataInfo(monsterId, 0, 0, true, 0, 0, 0, 0, 0);
    }
}

const CastleUpgradeReward* unlocksOf(int buildingId, int level)
{
    // The key packs both numbers: building id 2 at level 3 would be row 23. This holds only for
    // levels of one digit.
    return findIn(Global::getInstance()->m_castleRewardMap, buildingId * 10 + level);
}

void applyHeroHallLevel(int level)
{
    const CastleUpgradeReward* unlocks = unlocksOf(BuildingId::HeroHall, level);
    // The comparison is strict, so neither Main itself nor a lower number grants a hero. The boss
    // below is tested the same way.
    if (unlocks && unlocks->unlock1 > HeroId::Main) {
        grantHero(unlocks->unlock1);
    }
    if (unlocks && unlocks->unlock2 > MonsterId::FirstBoss) {
        grantUnit(UpGradeSystem::getInstance()->m_bosses, unlocks->unlock2);
    }
}

void applyMonsterBuildingLevel(int level)
{
    const CastleUpgradeReward* unlocks = unlocksOf(BuildingId::MonsterBuilding, level);
    if (!unlocks) {
        return;
    }
    auto& monsters = UpGradeSystem::getInstance()->m_monsters;
    for (const int monsterId : {unlocks->unlock1, unlocks->unlock2}) {
        // Unlike a boss, a monster whose pieces are being collected must still be recruited with them.
        if (monsterId > MonsterId::FirstAttacker && !monsters.contains(monsterId)) {
            grantUnit(monsters, monsterId);
        }
    }
}

void applyGoldMineLevel(int level)
{
    // Without a row for the level the old figures stay. The new limit is stored before the home
    // scene is told of it.
    if (const GoldMineData* row = findIn(Global::getInstance()->m_goldMineMap, level)) {
        Global::getInstance()->m_goldLimit = row->goldLimit;
        GoldMineSystem::getInstance()->capacity = row->mineCapacity;
        GoldMineSystem::getInstance()->productSpeed = row->productSpeed;
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setCoinMax();
    }
}

} // namespace

TaskSystem* TaskSystem::getInstance()
{
    static TaskSystem instance;
    return &instance;
}

TaskSystem::TaskSystem()
{
    onReply(MessageId::TaskDataReply, &TaskSystem::onTaskData);
    onReply(MessageId::UpdateTaskReply, &TaskSystem::onProgressReply);
    onReply(MessageId::FinishTaskReply, &TaskSystem::onClaimed);
}

void TaskSystem::sendTaskDataRequest()
{
    // The table is read before the request goes out, because onTaskData skips ids that have no
    // definition.
    JsonParse::readTaskJson();
    send(MessageId::TaskDataRequest, Logictaskgettaskrequest());
}

void TaskSystem::onTaskData(const Clienttaskgettaskresponse& reply)
{
    for (const auto& listed : reply.tasks()) {
        const TaskDataInfo* definition = findIn(m_taskDefinitions, listed.taskid());
        if (!definition) {
            continue;
        }
        // The definition's kind decides the map, so daily and main tasks share one.
        TaskDataInfo& held = (definition->kind == TaskKind::Novice ? m_noviceTasks : m_activeTasks)[listed.taskid()];
        // This copy overwrites the whole entry, so the server's progress has to be written after
        // it.
        held = *definition;
        held.progress = listed.progress();
        held.finished = listed.finished();
        held.isObtain = listed.isobtain();
    }
    SingleSystem::getInstance()->sendItemDataRequestMessage();
}

void TaskSystem::onProgressReply(const Clienttaskupdatetaskresponse& /*reply*/)
{
    removeWaitOverlay();
}

// Progress

void TaskSystem::updataTask(int taskId)
{
    // advance is true only on the step that finishes the task, so the home scene is told once and
    // not on every step.
    if (!advance(m_activeTasks, taskId, 1)) {
        return;
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setNewTask();
    }
}

void TaskSystem::updataNoviceTask(int taskId, int steps)
{
    advance(m_noviceTasks, taskId, steps);
}

void TaskSystem::updataLevelTask(int level)
{
    // Both tables are searched to the end, as one win can count in each: level 9 counts for
    // ClearRegion1 and for novice task 3004.
    for (const auto& region : kRegionTasks) {
        if (region.goalLevel == level) {
            updataTask(region.taskId);
        }
    }
    for (const auto& novice : kNoviceTasks) {
        if (novice.goalLevel == level) {
            updataNoviceTask(novice.taskId, 1);
        }
    }
}

void TaskSystem::checkOpenNoviceTask(int level)
{
    for (const auto& novice : kNoviceTasks) {
        // Without the second test a level of -1 would match task 3001, which is left to the
        // server. Each goal is the level right after the opening one, so a task is held before the
        // win that counts for it.
        if (novice.openingLevel == level && level != kNoLevel) {
            openTask(m_noviceTasks, novice.taskId);
        }
    }
}

void TaskSystem::openTask(TaskMap& tasks, int taskId) const
{
    if (const TaskDataInfo* definition = findIn(m_taskDefinitions, taskId)) {
        // A task already held keeps its progress, since try_emplace does not overwrite.
        tasks.try_emplace(taskId, *definition);
    }
}

void TaskSystem::upgradCastleTask(int castleId, int level)
{
    switch (castleId) {
    case BuildingId::HeroHall:
        applyHeroHallLevel(level);
        // Each level has a task id of its own: level 3 counts for the base plus 3. The gold mine
        // below has no such task.
        updataTask(TaskId::HeroHallLevelBase + level);
        break;
    case BuildingId::MonsterBuilding:
        applyMonsterBuildingLevel(level);
        updataTask(TaskId::MonsterBuildingLevelBase + level);
        break;
    case BuildingId::WorkersLodge: updataTask(TaskId::WorkersLodgeLevelBase + level); break;
    case BuildingId::GoldMine: applyGoldMineLevel(level); break;
    default: break;
    }
}

// Claims

void TaskSystem::sendFinishTaskRequest(int taskId)
{
    Logictaskfinishtaskrequest request;
    request.set_taskid(taskId);
    send(MessageId::FinishTaskRequest, request);
}

void TaskSystem::onClaimed(const Clienttaskfinishtaskresponse& reply)
{
    removeWaitOverlay();
    // The id decides which map is searched, so isNovice has to agree with the kind by which
    // onTaskData sorted the task.
    if (TaskId::isNovice(reply.taskid())) {
        getNoviceTaskReward(reply.taskid());
    } else {
        getTaskReward(reply.taskid());
    }
    TaskLayer::deleteItemCallBack();
}

void TaskSystem::getTaskReward(int taskId)
{
    claim(m_activeTasks, taskId);
}

void TaskSystem::getNoviceTaskReward(int taskId)
{
    claim(m_noviceTasks, taskId);
}

void TaskSystem::claim(TaskMap& tasks, int taskId)
{
    const TaskDataInfo* claimed = findIn(tasks, taskId);
    if (!claimed) {
        return;
    }
    // An empty pair has type 0, which grants nothing.
    setReward(claimed->rewardType1, claimed->rewardAmount1);
    setReward(claimed->rewardType2, claimed->rewardAmount2);
    setReward(claimed->rewardType3, claimed->rewardAmount3);
    setReward(claimed->rewardType4, claimed->rewardAmount4);
    // The follow-up goes into the same map. `claimed` points into that map: a new entry leaves it
    // valid, but the erase ends it and so comes last.
    if (claimed->nextTaskId > 0) {
        openTask(tasks, claimed->nextTaskId);
    }
    tasks.erase(taskId);
}

void TaskSystem::setReward(int type, int amount)
{
    // Null outside the home scene. The figures change all the same; only the display calls are
    // skipped.
    auto* home = runningSceneAs<MenuScene>();
    switch (type) {
    case RewardType::Gold: changeGold(amount); break;
    case RewardType::Diamonds: changeDiamonds(amount); break;
    case RewardType::HeroPotion: SingleSystem::getInstance()->addItem(ItemId::FirstHeroPotion, 1); break;
    case RewardType::Experience:
        grantMainHeroExperience(amount);
        if (home) {
            home->setLevel();
        }
        break;
    case RewardType::Stamina:
        UserInfo::getInstance()->m_stamina += amount;
        if (home) {
            home->setTiLi();
        }
        break;
    case RewardType::Hero:
        // For this type the amount is a hero id. grantHero must stand first, as it has to run for
        // any hero; hero 2 then becomes the current one only if he is new.
        if (grantHero(amount) && amount == kFirstCompanion) {
            Global::getInstance()->m_heroId = amount;
        }
        break;
    default: break;
    }
}
