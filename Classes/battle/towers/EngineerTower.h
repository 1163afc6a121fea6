#pragma once

#include "battle/towers/LineTower.h"

#include <vector>

class EngineerRole;

/// The soldier tower: keeps a squad at its rally point and hands it the monsters that come near.
/// Its m_attack is the radius within which the rally point may lie.
class EngineerTower : public LineTower {
public:
    static EngineerTower* create();
    bool init();

    void awake() override;
    void buildTowerComplete() override;
    void setState(int state) override;
    void loadTowerData(int level) override;
    void setDamageState(int mode) override;
    void onFrameEvent(const std::string& event);

    /// Moves the rally point, and the squad with it.
    void setRoleStartPoint(engine::Vec2 point);

    std::vector<engine::Strong<EngineerRole>> m_soldiers;

private:
    void step(float dt) override;
    int stateAfterCountdown() const override { return TowerState::Attacking; }
    void onSold() override;
    void onEndDamage() override;

    void takeRallyPoint();
    void playBody(const char* action);
    void onCreateEngineerRole();
    void setAddRoleStartPoint();
    void disbandSquad();
    void engineerUpData();
    void findCandidates();

    std::vector<Monster*> m_candidates; // valid within one step
};
