#pragma once

#include "collection/legacy/LayoutScene.h"

/// The bestiary: a wall of locked monster buttons, and a window on one monster.
class MonsterIllustrateScene : public LayoutScene {
public:
    static MonsterIllustrateScene* scene() { return engine::make<MonsterIllustrateScene>(); }
    bool init();

    /// 0 shows the unknown monster.
    void setMonsterWindow(int monsterId);
    /// Writes the figures of the first six monsters into their panels.
    void setMonsterInfo();

private:
    void showDetails(bool shown);

    int m_window = 0;
};
