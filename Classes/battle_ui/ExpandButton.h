// The popup that unlocks a locked tower site for battle gold.
#pragma once

#include "battle_ui/SitePopup.h"

class ExpandButton : public SitePopup {
public:
    static ExpandButton* create();
    bool init();
    void update(float dt) override;

    void appear(int siteIndex, engine::Vec2 position);
    void menuCallback();

private:
    void enableIfAffordable();

    engine::Strong<engine::MenuItem> m_unlockItem;
    int m_baseID = 0;
    int m_unlockPrice = 0;
};
