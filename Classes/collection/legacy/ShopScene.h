#pragma once

#include "collection/legacy/LayoutScene.h"

/// A shop window with a gold counter. Its three offers cannot be bought.
class ShopScene : public LayoutScene {
public:
    static ShopScene* scene() { return engine::make<ShopScene>(); }
    bool init();

    void changeCoinLabel(int delta);
    void removePopups(int tag) { removeChildByTag(tag); }

private:
    int m_coinTotal = 0;
};
