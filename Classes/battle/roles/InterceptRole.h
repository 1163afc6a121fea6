#pragma once

#include "battle/roles/Role.h"

class InterceptTower;

/// A unit of the intercept tower. It fights the monsters that its tower hands it, and dies for good.
class InterceptRole : public Role {
public:
    static InterceptRole* create();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void setTargetMonster(Monster* monster, int index) override;
    void onEndDead() override;

    engine::Weak<InterceptTower> m_tower;

private:
    void stepFight(float dt);
};
