// The popup of a neutral tower: repairs a ruined one, and buys a working one another unit.
#pragma once

#include "battle_ui/SitePopup.h"

class NeutralButton : public SitePopup {
public:
    /// The `kind` of a ruin, whichever tower it was.
    static constexpr int kRuined = 99;

    static NeutralButton* create();
    bool init();
    void update(float dt) override;

    void appear(int siteIndex, int kind, engine::Vec2 position);
    void menuCallback();

private:
    /// Null for a kind that has nothing to offer.
    engine::MenuItem* offeredItem() const;
    int price() const;
    bool isAffordable() const;
    bool isAtUnitCap() const;
    void enableIfAvailable();

    engine::Strong<engine::MenuItem> m_repairItem;
    engine::Strong<engine::MenuItem> m_kind4Item;
    engine::Strong<engine::MenuItem> m_kind5Item;
    int m_siteIndex = 0;
    int m_neutralKind = 0;
    int m_repairPrice = 50;
    int m_kind4Price = 100;
    int m_kind5Price = 0;
    int m_kind4Cap = 1;
    int m_kind5Cap = 0;
};
