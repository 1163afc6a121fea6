#include "campaign/TaskLayer.h"

#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "app/Screen.h"
#include "app/SoundId.h"
#include "home/MenuScene.h"

using namespace engine;

namespace {

/// From the text's left end at -320 to the receive button, which spans 330 to 470, and within the row's 84 points.
constexpr Size kTextArea{640, 76};
/// The column of the receive button, where an unfinished task shows how far it has come instead.
constexpr float kButtonX = 400;
constexpr Color kTextColor{126, 90, 44};

} // namespace

TaskLayer* TaskLayer::create()
{
    return make<TaskLayer>();
}

bool TaskLayer::init()
{
    initLayout("UI_Task.ExportJson");
    bounce(find("Image_1"));
    m_list = find<ListView>("ListView_task");
    readData();
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });
    return true;
}

void TaskLayer::readData()
{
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

    auto* icon = make<ImageView>(task.kind == TaskKind::Daily ? "task_daily.png" : "task_main.png");
    icon->setX(-420);
    row->addChild(icon);

    auto* label = make<Label>(task.text, 24.0f);
    label->setAnchor({0, 0.5f});
    label->setX(-320);
    // A long task wraps, and shrinks if it must, short of the receive button.
    label->setArea(kTextArea);
    label->setCenteredVertically(true);
    label->setColor(kTextColor);
    row->addChild(label);

    // In a column of its own, so that a wrapped text cannot leave it alone on a line.
    auto* progress = make<Label>(format("%d/%d", task.progress, task.target), 26.0f);
    progress->setName("ProgressLabel");
    progress->setX(kButtonX);
    progress->setColor(kTextColor);
    progress->setVisible(!task.finished);
    row->addChild(progress);

    auto* button = make<Button>("button_receive.png");
    button->setName("ReceiveButton");
    button->setX(kButtonX);
    onTap(button, UiSound::Click, [this, row] { claim(*row); });
    setOffered(button, task.finished);
    row->addChild(button);
    return row;
}

void TaskLayer::claim(Widget& row)
{
    TaskSystem::getInstance()->sendFinishTaskRequest(row.userValue());
    if (const auto index = m_list->indexOf(&row)) {
        m_list->removeItem(*index);
    }
}

void TaskLayer::deleteItemCallBack()
{
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setNewTask();
    }
}
