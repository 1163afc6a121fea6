#pragma once

#include "app/Popup.h"

/// Offers more arena attacks for diamonds, when a search is started with none left.
class BattleTiLilayer : public Popup {
public:
    static BattleTiLilayer* create();
    bool init();

private:
    void buy();

    int m_price = 0;
};
