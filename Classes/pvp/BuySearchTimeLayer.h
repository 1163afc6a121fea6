#pragma once

#include "app/Popup.h"

/// Offers to end the search cooldown for diamonds. It is the server that checks whether they suffice.
class BuySearchTimeLayer : public Popup {
public:
    static BuySearchTimeLayer* create();
    bool init();
};
