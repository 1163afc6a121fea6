#pragma once

#include "battle/towers/Tower.h"

/// A statue. It never fights; its level unlocks the skills of its line. The creator sets m_towerType.
class UpgradeTower : public Tower {
public:
    static UpgradeTower* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void setChooseState() override;
    void cancleChooseState() override;
    void upgradeTowerFinsh() override;
    void onFrameEvent(const std::string& event);

    /// Raises a bare pedestal to level 1 once two finished towers of its line stand.
    void checkTowerUpgrade();

    engine::Strong<engine::Sprite> m_statuePicture;

private:
    int line() const;
    void showStatue(bool shown);
    void recordLevel() const;
};
