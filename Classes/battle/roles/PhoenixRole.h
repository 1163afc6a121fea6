#pragma once

#include "battle/roles/Role.h"

/// A summoned fire bird that stays where it appeared. When its time is up it becomes an egg, which blocks a monster,
/// and hatches into a bird that stays until it is killed.
class PhoenixRole : public Role {
public:
    static PhoenixRole* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void onEndDead() override;

    int m_lifeTime = 10; // seconds that the present form lasts
    int m_eggTime = 10;

private:
    using Role::setTargetMonster;
    void setTargetMonster();
    void stepLifeTime(float dt);
    void stepStand(float dt);
    void stepFight(float dt);
    void stepEgg();
    void burnTarget();
    void becomeEgg();

    float m_age = 0;
    bool m_isEgg = false; // stays set after the hatching
    bool m_hatched = false;
    int m_savedRange = 0;
};
