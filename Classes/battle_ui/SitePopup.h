// What the two popups that open on the map, over their site, have in common: they grow and fade in and out, and a
// click locks them for a second.
#pragma once

#include "app/SceneObject.h"
#include "battle_ui/ClickLock.h"
#include "engine/Engine.h"

#include <string_view>

class SitePopup : public SceneObject {
public:
    bool init();
    /// The popup stays visible, and so cannot be reopened, until it has faded.
    void disappear();
    void disappearCallBack();

    bool m_isShown = false;

protected:
    engine::MenuItem* addItem(const char* name, std::string_view icon, int price, std::function<void()> action);
    void openAt(engine::Vec2 position);

    ClickLock m_clickLock{1};

private:
    engine::Strong<engine::Sprite> m_background;
    engine::Strong<engine::Menu> m_menu;
};
