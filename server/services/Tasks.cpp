// The task list and claims. The game never reports progress: each service counts its own events with countTask.
#include "proto/client_task_finishtask_response.pb.h"
#include "proto/client_task_gettask_response.pb.h"
#include "proto/logic_task_finishtask_request.pb.h"
#include "proto/logic_task_gettask_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

namespace server {
namespace {

Clienttaskgettaskresponse listTasks(Context& context, const Logictaskgettaskrequest&)
{
    Player& player = context.player;
    // The daily reset happens when the list is asked for, not at midnight. Since the test is `<`,
    // a clock that is set back doesn't reset the tasks a second time.
    if (player.taskDay < dayOf(context.now)) {
        player.taskDay = dayOf(context.now);
        resetDailyTasks(player, context.tables);
    }
    Clienttaskgettaskresponse reply;
    for (const auto& [id, progress] : player.tasks) {
        // A saved task whose id is no longer in the table is left out of the reply but stays in
        // the player.
        if (const TaskRow* row = find(context.tables.tasks, id)) {
            auto* entry = reply.add_tasks();
            entry->set_taskid(id);
            entry->set_progress(progress);
            entry->set_finished(progress >= row->target);
            // claimTask erases a task once it is claimed, so whatever is still listed has not been
            // obtained.
            entry->set_isobtain(false);
        }
    }
    return reply;
}

Clienttaskfinishtaskresponse claimTask(Context& context, const Logictaskfinishtaskrequest& request)
{
    Player& player = context.player;
    const int* progress = find(player.tasks, request.taskid());
    const TaskRow* row = find(context.tables.tasks, request.taskid());
    Clienttaskfinishtaskresponse reply;
    // The pointers are tested before they are read: an unknown or already claimed id has no
    // progress, and an id without a row has no target.
    if (!progress || !row || *progress < row->target) {
        // The reply has no result; the game grants whatever task it names.
        reply.set_taskid(0);
        return reply;
    }
    for (const Reward reward : row->rewards) {
        grantReward(player, context.tables, reward);
    }
    openTask(player, context.tables, row->followUp);
    // Erasing the task is what prevents a second claim. `progress` points into this map and must
    // not be read afterwards, while `row` belongs to the tables and stays usable.
    player.tasks.erase(request.taskid());
    reply.set_taskid(request.taskid());
    reply.set_type(row->kind);
    return reply;
}

} // namespace

void addTaskRoutes(Routes& routes)
{
    routes.add(21801, 11801, listTasks);
    routes.add(21803, 11803, claimTask);
}

} // namespace server
