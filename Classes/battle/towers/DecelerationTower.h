#pragma once

#include "battle/towers/Tower.h"

/// A neutral building. Once its operator is bought (TowerState::Created), he slows one monster after another.
class DecelerationTower : public Tower {
public:
    static DecelerationTower* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void loadTowerData(int level) override;
    void setTowerDamage(bool ruined) override;
    void onFrameEvent(const std::string& event);

private:
    void onCreateRole();
    void checkTargetMonster();
    void stepAttack(float dt);
    void throwShot();

    engine::Strong<engine::Armature> m_operator;
    bool m_facingDown = true;
};
