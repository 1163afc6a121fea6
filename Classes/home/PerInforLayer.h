#pragma once

#include "app/Popup.h"

/// The player's profile, where reward codes are redeemed too.
class PerInforLayer : public Popup {
public:
    static PerInforLayer* create() { return engine::make<PerInforLayer>(); }
    bool init();

    // These show what is stored.
    void changeHead();
    void setName();
    void setPerExp();

private:
    void setBuildInfo();
    void setHeroLevel();
    void showUnitLevel(const char* unit, int place, int level);
    void setRankLevel();
    void redeemCode();
};
