#pragma once

#include "app/Popup.h"

/// Lists the rewards of a redeemed code.
class AwardLayer : public Popup {
public:
    static AwardLayer* create() { return engine::make<AwardLayer>(); }
    bool init();

    void addListViewItem(int type, int count, int index);
};
