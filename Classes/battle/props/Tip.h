#pragma once

#include "engine/scene/Node.h"

/// A button at the screen's left edge that announces a new monster and opens its card.
class Tip : public engine::Node {
public:
    static Tip* create(int monsterId);
    bool init(int monsterId);

    /// `slot` is the number of tips that came before it.
    void appear(int slot);
    void moveDown();
    void moveUp();
    void disappear();
    void menuCallback();
    void disappearCallBack();

    int m_tipSlot = 0;
    int m_tipMonsterId = 0;

private:
    void popAfter(engine::Action action);
};
