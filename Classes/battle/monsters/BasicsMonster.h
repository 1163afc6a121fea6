// Every monster but the bosses. By its id it may shoot, heal, burrow, fly, hide or rise from the ground.
#pragma once

#include "battle/monsters/Monster.h"

class BasicsMonster : public Monster {
public:
    static BasicsMonster* create();

    void awake() override;
    void initAwake() override;
    void update(float dt) override;
    void onFrameEvent(const std::string& event) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void setStealth(bool hidden) override;

private:
    void stepBlocked(float dt) override;
    void stepWalk(float dt) override;
    void stepMelee(float dt) override;
    void onDelivery() override;
    void setFlightAttackRole() override;
    std::string_view rangedAnimation() const override { return "attack2"; }
    bool holdsEngagement(const Role* target) const override { return isAlive(target); }
    bool reachFightingPlace() override;

    void loadMonsterData();
    void faceBlocker();
    void die();
    void strike();
    void onCreateBullet();
    void onCreateShout(int kind);
    void onSkillTimer(float dt);
    void onUseSkill();
    bool canHeal(const Monster& other) const;

    /// Seconds since the healer last looked for the wounded.
    float m_skillCheckTime = 0;
    /// A cast has begun and not yet struck.
    bool m_skillBusy = true;
};
