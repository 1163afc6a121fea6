/*
 * Shows one novice task's progress with a single button on offer, to receive the reward or merely
 * to confirm. Opening it sets the home scene's m_tipOpen, and both buttons end in dismiss, which
 * clears the flag before closing. Claiming also makes the task's floating tip disappear.
 */
#include "campaign/TipLayer.h"

#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "app/MapLookup.h"
#include "app/Screen.h"
#include "home/MenuScene.h"
#include "home/NewPlayTip.h"

using namespace engine;

namespace {

void markTipOpen(bool open)
{
    // Without the home base as the running scene there is no flag to set, and the call does
    // nothing.
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->m_tipOpen = open;
    }
}

} // namespace

TipLayer* TipLayer::create(int taskId, bool finished)
{
    return make<TipLayer>(taskId, finished);
}

bool TipLayer::init(int taskId, bool finished)
{
    m_taskId = taskId;
    initLayout("UI_Tips.ExportJson");
    bounce(find("Image_tips"));
    onTap(find("Button_confirm"), [this] { dismiss(); });
    onTap(find("Button_receive"), [this] {
        claim();
        dismiss();
    });
    // Withdraws the button that does not apply, so a finished task keeps only the one that claims
    // it.
    setOffered(find(finished ? "Button_confirm" : "Button_receive"), false);

    // The task may be absent from the map; its progress then reads 0/0.
    const TaskDataInfo* task = findIn(TaskSystem::getInstance()->m_noviceTasks, taskId);
    setText("Label_content", localized(format("task_%d", taskId)));
    setText("Label_progres", format("%d/%d", task ? task->progress : 0, task ? task->target : 0));
    markTipOpen(true);
    return true;
}

void TipLayer::claim() const
{
    TaskSystem::getInstance()->sendFinishTaskRequest(m_taskId);
    // Task 5 has its tip under tag 100004. The tip may be gone already, so it is looked up and
    // tested.
    if (auto* floatingTip = findPopup<NewPlayTip>(kFloatingTipTagBase + m_taskId)) {
        floatingTip->disappear();
    }
}

void TipLayer::dismiss()
{
    markTipOpen(false);
    close();
}
