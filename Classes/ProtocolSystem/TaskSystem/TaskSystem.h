// The task service. The server lists the player's tasks once per login; from then on their progress is counted here,
// and the server hears of a task again only when it is claimed. It also grants single rewards.
#pragma once

#include "ProtocolSystem/BaseSystem.h"

#include <map>
#include <string>

class Clienttaskfinishtaskresponse;
class Clienttaskgettaskresponse;
class Clienttaskupdatetaskresponse;

/// Any other kind is a main task.
namespace TaskKind {
inline constexpr int Daily = 10;
inline constexpr int Novice = 30;
} // namespace TaskKind

/// A row of "task.json", in column order, and the player's progress in it.
struct TaskDataInfo {
    int taskId = 0;
    std::string text;
    int kind = 0;
    int target = 0;
    int rewardType1 = 0;
    int rewardAmount1 = 0;
    int rewardType2 = 0;
    int rewardAmount2 = 0;
    int rewardType3 = 0;
    int rewardAmount3 = 0;
    int rewardType4 = 0;
    int rewardAmount4 = 0;
    int nextTaskId = 0;
    int progress = 0;
    bool finished = false;
    bool isObtain = false;
};

class TaskSystem : public BaseSystem {
public:
    using TaskMap = std::map<int, TaskDataInfo>;

    static TaskSystem* getInstance();

    void sendTaskDataRequest();
    void sendFinishTaskRequest(int taskId);

    /// Counts one step of a daily or main task, if the player has it.
    void updataTask(int taskId);
    void updataNoviceTask(int taskId, int steps);
    /// Counts the steps that winning the level is worth.
    void updataLevelTask(int level);
    /// Opens the novice task that follows the first win of the level.
    void checkOpenNoviceTask(int level);
    /// Applies what a building gives on reaching `level`, and counts its task.
    void upgradCastleTask(int castleId, int level);

    /// Grants one reward of a RewardType; neither honour nor item ids.
    void setReward(int type, int amount);
    /// Grant a claimed task's rewards and replace it by its follow-up.
    void getTaskReward(int taskId);
    void getNoviceTaskReward(int taskId);

    TaskMap m_taskDefinitions;
    TaskMap m_activeTasks; // daily and main
    TaskMap m_noviceTasks;

private:
    TaskSystem();

    void onTaskData(const Clienttaskgettaskresponse& reply);
    void onProgressReply(const Clienttaskupdatetaskresponse& reply);
    void onClaimed(const Clienttaskfinishtaskresponse& reply);
    void openTask(TaskMap& tasks, int taskId) const;
    void claim(TaskMap& tasks, int taskId);
};
