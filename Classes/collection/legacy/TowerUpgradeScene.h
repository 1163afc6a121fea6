#pragma once

#include "collection/legacy/LayoutScene.h"

/// Trains the three tower attack bonuses, which are kept in the settings of the device.
class TowerUpgradeScene : public LayoutScene {
public:
    static TowerUpgradeScene* scene() { return engine::make<TowerUpgradeScene>(); }
    bool init();

private:
    /// `bonus` counts from 1.
    void train(int bonus);
    void setTowerATK();
};
