// The list of daily and main tasks, finished ones first, each with a button to claim it.
#pragma once

#include "engine/Engine.h"

struct TaskDataInfo;

class TaskLayer : public engine::Layer {
public:
    static TaskLayer* create();
    bool init();

    /// Refreshes the home base's task mark after a claim, whether or not the list is open.
    static void deleteItemCallBack();

private:
    void readData();
    engine::Widget* makeRow(const TaskDataInfo& task);
    void touchButton(engine::Widget& button);

    engine::Strong<engine::Widget> m_uiLayer;
    engine::Strong<engine::ListView> m_list;
};
