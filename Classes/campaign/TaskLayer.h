// The list of daily and main tasks, finished ones first, each with a button to claim it.
#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

struct TaskDataInfo;

class TaskLayer : public Popup {
public:
    static TaskLayer* create();
    bool init();

    /// Refreshes the home base's task mark after a claim, whether or not the list is open.
    static void deleteItemCallBack();

private:
    void readData();
    engine::Widget* makeRow(const TaskDataInfo& task);
    void claim(engine::Widget& row);

    engine::Strong<engine::ListView> m_list;
};
