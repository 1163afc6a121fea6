// The popup of one novice task on the home base, from which a finished one is claimed.
#pragma once

#include "engine/Engine.h"

class TipLayer : public engine::Layer {
public:
    /// The floating tip of a task is the scene's child with this tag plus the task's id.
    static constexpr int kFloatingTipTagBase = 99999;

    static TipLayer* create(int taskId, bool finished);
    bool init(int taskId, bool finished);

private:
    void touchButton(engine::Widget& button);

    engine::Strong<engine::Widget> m_uiLayer;
    int m_taskId = 0;
};
