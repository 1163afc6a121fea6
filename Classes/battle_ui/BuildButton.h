// The build bar: the three towers that can go on an empty site, at the bottom of the screen.
#pragma once

#include "app/SceneObject.h"
#include "battle_ui/ClickLock.h"
#include "engine/Engine.h"

#include <array>

class BuildButton : public SceneObject {
public:
    static BuildButton* create();
    bool init();
    void update(float dt) override;

    void appear(int siteId, int siteIndex, engine::Vec2 position);
    void disappear();
    /// Builds a tower on the chosen site, charges it and opens its command bar.
    void deductWood(int kind);
    static int getTowerPrice(int kind, int level);

    void menuCallback_1();
    void menuCallback_2();
    void menuCallback_3();

    bool m_isShown = false;

private:
    void choose(int kind);
    void enableAffordableItems();

    engine::Strong<engine::Sprite> m_background;
    engine::Strong<engine::Menu> m_menu;
    std::array<engine::Strong<engine::MenuItem>, 3> m_towerItems;
    engine::Vec2 m_sitePosition;
    int m_siteIndex = 0;
    int m_siteId = 0;
    ClickLock m_clickLock{0.5f};
};
