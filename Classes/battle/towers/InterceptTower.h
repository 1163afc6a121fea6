#pragma once

#include "battle/towers/Tower.h"

#include <vector>

class InterceptRole;

/// A neutral building. Each purchase (TowerState::Attacking) trains one unit that blocks monsters at the site's rally
/// point.
class InterceptTower : public Tower {
public:
    static InterceptTower* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void loadTowerData(int level) override;
    void onFrameEvent(const std::string& event);

    /// Called by a unit that has died for good.
    void onDeleteRole(InterceptRole* unit);

    std::vector<engine::Strong<InterceptRole>> m_units;

private:
    void trainUnit();
    void onRoleUpData();

    std::vector<Monster*> m_candidates; // valid within one step
    engine::Vec2 m_interceptRally;
};
