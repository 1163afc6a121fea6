#pragma once

#include "battle/roles/Role.h"

class Tower;

/// A soldier of the soldier tower. It fights the monsters that its tower hands it, and revives at the tower's door.
class EngineerRole : public Role {
public:
    static EngineerRole* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void setTargetMonster(Monster* monster, int index) override;
    void touchBeganResponse() override;
    void touchEndResponse() override;
    void onEndDead() override;

    /// The tower has been upgraded: new figures and full life.
    void onUpLevel(int level);
    void onSkillUpLevel(int /*index*/, int /*value*/) {}

    engine::Weak<Tower> m_tower;
    int m_dodgeChance = 0;
    int m_damageReduction = 0;
    engine::Vec2 m_stationOffset; // from the rally point
    float m_attackPenalty = 0;    // the share taken off each blow while the tower is weakened
    bool m_reviveBlocked = false;
    bool m_regrouping = false; // on its way to a new rally point

private:
    void loadFigures();
    void loadTowerSkillData();
    std::string movement(const char* action) const;
    void stepReviveGuard(float dt);
    void stepFight(float dt);
    void stepDead(float dt);
    void hideIce();

    float m_attackWatch = 0; // how long the attack animation has run
    float m_guardTime = 0;
};
