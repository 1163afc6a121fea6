#pragma once

#include "battle/roles/Role.h"

class SectionHero;

/// A summoned guard that stands beside its hero, follows its teleports, and vanishes when its time is up or the hero
/// dies. Its m_facing is its place around the hero.
class WaterElementalRole : public Role {
public:
    static WaterElementalRole* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void onEndDead() override;

    float m_lifeTime = 0;
    engine::Weak<SectionHero> m_ownerHero;

private:
    using Role::setTargetMonster;
    void setTargetMonster();
    void takePlace();
    void chooseTarget();
    void stepFight(float dt);
    const char* attackMovement() const;
    void shoot();
    void leaveHero();

    bool m_ranged = false;
    float m_age = 0;
};
