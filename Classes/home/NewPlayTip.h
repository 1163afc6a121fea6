#pragma once

#include "engine/Engine.h"

/// A novice task in the stack at the left of the home scene. A tap opens the task's popup.
class NewPlayTip : public engine::Node {
public:
    static NewPlayTip* create(int taskId, bool finished) { return engine::make<NewPlayTip>(taskId, finished); }
    bool init(int taskId, bool finished);

    void appear(int index);
    void moveDown();
    void moveUp();
    /// Shrinks away and leaves the stack.
    void disappear();

    int m_index = 0; // the number of older tips

private:
    void shift(engine::Vec2 offset);
    void click();
    void menuCallback();

    engine::Vec2 m_place; // where it comes to rest
    int m_taskId = 0;
    bool m_finished = false;
};
