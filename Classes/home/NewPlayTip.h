#pragma once

#include "engine/Engine.h"

/// A novice task in the stack at the left of the home scene. A tap opens the task's popup.
class NewPlayTip : public engine::Node {
public:
    static NewPlayTip* create(int taskId, bool finished) { return engine::make<NewPlayTip>(taskId, finished); }
    bool init(int taskId, bool finished);

    /// The tag of a task's tip on the home scene.
    static constexpr int tagFor(int taskId) { return taskId + 99999; }

    void appear(int index);
    void moveDown();
    void moveUp();
    /// Shrinks away and leaves the stack.
    void disappear();

    int m_index = 0; // the number of older tips

private:
    void click();
    void menuCallback();

    int m_taskId = 0;
    bool m_finished = false;
};
