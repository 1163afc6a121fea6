// The popup of one novice task on the home base, from which a finished one is claimed.
#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

class TipLayer : public Popup {
public:
    /// The floating tip of a task is the scene's child with this tag plus the task's id.
    static constexpr int kFloatingTipTagBase = 99999;

    static TipLayer* create(int taskId, bool finished);
    bool init(int taskId, bool finished);

private:
    void claim() const;
    void dismiss();

    int m_taskId = 0;
};
