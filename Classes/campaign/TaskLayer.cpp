/*
 * Lists TaskSystem's active tasks and claims a finished one from its row. The rows are built once,
 * in init, and each carries its task's id as user value, so that claim needs nothing but the row
 * to send the request and then take the row out. The static deleteItemCallBack works on the
 * running home scene and touches no row.
 */
#include "campaign/TaskLayer.h"

#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "app/Screen.h"
#include "app/SoundId.h"
#include "home/MenuScene.h"

using namespace engine;

namespace {

/// From the text's left end at -320 to the receive button, which spans 330 to 470, and within the row's 84 points.
constexpr Size kTextArea{640, 76};

} // namespace

TaskLayer* TaskLayer::create()
{
    return make<TaskLayer>();
}

bool TaskLayer::init()
{
    initLayout("UI_Task.ExportJson");
    bounce(find("Image_1"));
    // Must be set before readData, which adds the rows to it.
    m_list = find<ListView>("ListView_task");
    readData();
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });
    return true;
}

void TaskLayer::readData()
{
    // Two passes over the same tasks put the finished ones first and keep the map's order within
    // each group.
    for (const bool finished : {true, false}) {
        for (const auto& [id, task] : TaskSystem::getInstance()->m_activeTasks) {
            if (task.finished == finished) {
                m_list->addItem(makeRow(task));
            }
        }
    }
}

Widget* TaskLayer::makeRow(const TaskDataInfo& task)
{
    auto* row = make<ImageView>("task_box.png");
    row->setUserValue(task.taskId);

    // A task of any kind but Daily gets the icon of a main task.
    auto* icon = make<ImageView>(task.kind == TaskKind::Daily ? "task_daily.png" : "task_main.png");
    icon->setX(-420);
    row->addChild(icon);

    auto* label = make<Label>(task.text + format("   %d/%d", task.progress, task.target), 24.0f);
    // Anchored at its left edge, so the text starts at the same x whatever its length.
    label->setAnchor({0, 0.5f});
    label->setX(-320);
    // A long task wraps, and shrinks if it must, short of the receive button.
    label->setArea(kTextArea);
    label->setCenteredVertically(true);
    label->setColor({126, 90, 44});
    row->addChild(label);

    auto* button = make<Button>("button_receive.png");
    button->setName("ReceiveButton");
    button->setX(400);
    // The button is the row's own child, so the captured row exists for as long as the button can
    // be tapped.
    onTap(button, UiSound::Click, [this, row] { claim(*row); });
    setOffered(button, task.finished);
    row->addChild(button);
    return row;
}

void TaskLayer::claim(Widget& row)
{
    // The id is read from the row before the row leaves the list, which may release it.
    TaskSystem::getInstance()->sendFinishTaskRequest(row.userValue());
    // The index is looked up at the time of the tap, because earlier claims move the rows below
    // them up.
    if (const auto index = m_list->indexOf(&row)) {
        m_list->removeItem(*index);
    }
}

void TaskLayer::deleteItemCallBack()
{
    // Does nothing if a scene other than the home base is running.
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setNewTask();
    }
}
